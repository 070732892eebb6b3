#include "views/chart_series.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "cpu/overclock_watts.h"
#include "cpu/wattoc_text.h"
#include "heatsink/cpu_temperature.h"
#include "heatsink/heatsink_page.h"
#include "model/joined_text.h"
#include "numbers/number_text.h"

namespace torvik {
namespace {

// 61 points make 60 equal intervals, so the voltage sweep advances by 0.5 % of the default voltage
// per point.
constexpr int kGridPoints = 61;
constexpr double kVoltageSpan = 0.3;    // default voltage to 30 % above it
constexpr double kFrequencySpan = 0.5;  // default frequency to 50 % above it
constexpr const char* kNoModel = "Pilih tipe CPU terlebih dahulu";
constexpr const char* kLimitNotANumber = "Masukkan hanya nilai angka pada batas temperatur";
constexpr const char* kNoneUnderLimit = "tidak ada, semua di atas batas";
constexpr const char* kNoLimitReached = "tidak terbatas";
// The search for a maximum stops here (2^40 steps), far beyond any processor.
constexpr std::int64_t kLargestStep = std::int64_t{1} << 40;

// Built only once the three default captions are known to be non-empty.
struct Defaults {
    double frequency, voltage, watts;
};

// What Hitung and Hitung2 would show at frequency f and voltage v.
ChartPoint PointAt(const Defaults& d, double f, double v, double x, const std::optional<heatsink::Cooling>& cooling) {
    // x is passed apart from f and v because it equals one or the other depending on the sweep. On
    // a refusal the point is returned with its x and empty texts.
    ChartPoint point{x, {}, {}, false, {}, {}};
    const cpu::WattageShown watts = cpu::OverclockWattsText(f, v, d.frequency, d.voltage, d.watts);
    if (watts.refusal) return point;
    point.watts = watts.text;
    // The unrounded wattage is kept beside the shown text so that the curve can be drawn without
    // the steps of rounding. It stays unset when the text is no number or the result overflows.
    const double exactWatts = OverclockWatts(f, v, d.frequency, d.voltage, d.watts);
    if (IsNumericText(watts.text) && std::isfinite(exactWatts)) point.exactWatts = exactWatts;
    // The later page reads the wattage as shown; "." is no wattage there.
    if (cooling && IsNumericText(watts.text)) {
        // The shown temperature comes from the shown wattage, the exact one below from the
        // unrounded wattage, so the two may differ slightly.
        const heatsink::TemperatureShown t = heatsink::CpuTemperatureText(TextToNumber(watts.text), *cooling);
        if (!t.refusal) point.temperature = t.text;
        const double exact = CpuTemperature(exactWatts, cooling->thermalResistance, cooling->caseTemperature);
        if (IsNumericText(point.temperature) && std::isfinite(exact)) point.exactTemperature = exact;
    }
    return point;
}

// The largest whole number of steps k >= 1 whose temperature stays at or under the
// limit, the temperature rising with k. xOf(k) is the x of step k, temperatureAt(x)
// the temperature there, if any.
template <class XOf, class TemperatureAt>
std::string FindMaximum(const XOf& xOf, const TemperatureAt& temperatureAt, double limit, int decimals,
                        const char* unit, std::optional<double>& maximumX) {
    auto under = [&](std::int64_t k) {
        const std::optional<double> t = temperatureAt(xOf(k));
        return t && *t <= limit;
    };
    // Below some step the wattage shows as "." and Hitung2 gives no temperature: the
    // search starts at the first step that has one.
    std::int64_t low = 1;
    while (low <= kLargestStep && !temperatureAt(xOf(low))) low *= 2;
    if (low > kLargestStep || !under(low)) return kNoneUnderLimit;
    std::int64_t high = low * 2;
    while (high <= kLargestStep && under(high)) low = high, high *= 2;
    if (high > kLargestStep) return kNoLimitReached;
    while (high - low > 1) {
        const std::int64_t mid = low + (high - low) / 2;
        (under(mid) ? low : high) = mid;
    }
    maximumX = xOf(low);
    return Joined(DecimalPiece(*maximumX, decimals), " ", unit);
}

// Reads the shown text, not exactTemperature, so the limit is compared with the number the user
// would see.
std::optional<double> TemperatureOf(const ChartPoint& point) {
    if (!IsNumericText(point.temperature)) return std::nullopt;
    return TextToNumber(point.temperature);
}

// Evenly from `from` to `to`, with the typed value among them (marked): in place of the
// points equal to it, before the first one above it. Made in one pass, room for every
// point reserved first: no search, erase or insert of the library's in the module.
std::vector<double> Grid(double from, double to, std::optional<double> typed) {
    if (typed) from = std::min(from, *typed), to = std::max(to, *typed);
    std::vector<double> xs;
    xs.reserve(kGridPoints + 1);
    bool placed = !typed;
    for (int i = 0; i < kGridPoints; ++i) {
        const double x = from + (to - from) * i / (kGridPoints - 1);
        if (!placed && x > *typed) {
            xs.push_back(*typed);
            placed = true;
        }
        if (!typed || x != *typed) xs.push_back(x);
    }
    if (!placed) xs.push_back(*typed);
    return xs;
}

}  // namespace

// Stops at the first obstacle, so the result carries a single refusal: missing model first, then
// the typed texts, then the calculation itself.
TypedWattage ComputeTypedWattage(const Form1& form) {
    TypedWattage typed;
    if (form.FrekDef.caption().empty() || form.VoltDef.caption().empty() || form.WattDef.caption().empty()) {
        typed.refusal = kNoModel;
        return typed;
    }
    const std::string& frequencyText = form.TextBoxFrek.text();
    const std::string& voltageText = form.TextBoxVolt.text();
    std::optional<Refusal> refused = cpu::CheckFrequencyText(frequencyText);
    // The voltage is checked only when the frequency passed; with both wrong, the frequency's
    // message is the one returned.
    if (!refused) refused = cpu::CheckVoltageText(voltageText);
    if (refused) {
        typed.refusal = refused->text;
        return typed;
    }
    const cpu::WattageShown shown =
        cpu::OverclockWattsText(TextToNumber(frequencyText), TextToNumber(voltageText),
                                TextToNumber(form.FrekDef.caption()), TextToNumber(form.VoltDef.caption()),
                                TextToNumber(form.WattDef.caption()));
    if (shown.refusal) {
        typed.refusal = shown.refusal->text;
        return typed;
    }
    typed.text = shown.text;
    // The text can be "." for a wattage that is not shown as a number; then text is set but watts
    // stays empty.
    if (IsNumericText(shown.text)) typed.watts = TextToNumber(shown.text);
    return typed;
}

TemperatureLimit ReadTemperatureLimit(std::string_view text) {
    if (IsNumericText(text)) return {TextToNumber(text), {}};
    return {std::nullopt, kLimitNotANumber};
}

ChartData ComputeChart(const Form1& form, std::string_view limitText) {
    ChartData chart;
    TemperatureLimit limit = ReadTemperatureLimit(limitText);
    chart.limit = limit.value;
    chart.limitRefusal = std::move(limit.refusal);

    const std::string& frequencyText = form.TextBoxFrek.text();
    const std::string& voltageText = form.TextBoxVolt.text();
    const std::optional<Refusal> frequencyRefusal = cpu::CheckFrequencyText(frequencyText);
    const std::optional<Refusal> voltageRefusal = cpu::CheckVoltageText(voltageText);
    const std::optional<double> f = frequencyRefusal ? std::nullopt : std::optional(TextToNumber(frequencyText));
    const std::optional<double> v = voltageRefusal ? std::nullopt : std::optional(TextToNumber(voltageText));

    ChartCurve& byVoltage = chart.voltage;
    ChartCurve& byFrequency = chart.frequency;
    byVoltage.axis = "Voltase (V)", byVoltage.unit = "V", byVoltage.maximumCaption = "Voltase maksimum";
    byFrequency.axis = "Frekuensi (MHz)", byFrequency.unit = "MHz", byFrequency.maximumCaption = "Frekuensi maksimum";
    byVoltage.title = "terhadap voltase";
    if (f) AppendJoined(byVoltage.title, " (pada ", NumberPiece(*f), " MHz)");
    byFrequency.title = "terhadap frekuensi";
    if (v) AppendJoined(byFrequency.title, " (pada ", NumberPiece(*v), " V)");
    byVoltage.at = f, byFrequency.at = v;

    if (form.FrekDef.caption().empty() || form.VoltDef.caption().empty() || form.WattDef.caption().empty()) {
        byVoltage.refusal = byFrequency.refusal = kNoModel;
        byVoltage.maximum = byFrequency.maximum = kNoModel;
        return chart;
    }
    const Defaults d{TextToNumber(form.FrekDef.caption()), TextToNumber(form.VoltDef.caption()),
                     TextToNumber(form.WattDef.caption())};

    // The cooler as Hitung2 would take it, the same for every point.
    const heatsink::Cooling resolved = heatsink::ResolveCooling(form.heatsinkInputs());
    std::optional<heatsink::Cooling> cooling;
    if (resolved.refusal)
        byVoltage.coolingRefusal = byFrequency.coolingRefusal = resolved.refusal->text;
    else
        cooling = resolved;

    // Against the voltage, at the typed frequency.
    if (frequencyRefusal) {
        byVoltage.refusal = frequencyRefusal->text;
    } else {
        for (double x : Grid(d.voltage, d.voltage * (1 + kVoltageSpan), v)) {
            byVoltage.points.push_back(PointAt(d, *f, x, x, cooling));
            byVoltage.points.back().typed = v && x == *v;
        }
    }
    // Against the frequency, at the typed voltage.
    if (voltageRefusal) {
        byFrequency.refusal = voltageRefusal->text;
    } else {
        for (double x : Grid(d.frequency, d.frequency * (1 + kFrequencySpan), f)) {
            byFrequency.points.push_back(PointAt(d, x, *v, x, cooling));
            byFrequency.points.back().typed = f && x == *f;
        }
    }

    // The highest voltage (in steps of 0.001 V) and frequency (1 MHz) at or under the limit.
    auto maximumOf = [&](ChartCurve& curve, const std::optional<Refusal>& otherInput, bool voltageSweep) {
        if (otherInput) return void(curve.maximum = otherInput->text);
        if (!cooling) return void(curve.maximum = resolved.refusal->text);
        if (!chart.limit) return void(curve.maximum = kLimitNotANumber);
        // Millivolts divided, not steps of 0.001 added: k / 1000 is the double that "1.812" reads as.
        auto xOf = [voltageSweep](std::int64_t k) {
            return voltageSweep ? static_cast<double>(k) / 1000 : static_cast<double>(k);
        };
        auto at = [&](double x) {
            return TemperatureOf(voltageSweep ? PointAt(d, *f, x, x, cooling) : PointAt(d, x, *v, x, cooling));
        };
        curve.maximum =
            FindMaximum(xOf, at, *chart.limit, voltageSweep ? 3 : 0, voltageSweep ? "V" : "MHz", curve.maximumX);
    };
    maximumOf(byVoltage, frequencyRefusal, true);
    maximumOf(byFrequency, voltageRefusal, false);
    return chart;
}

std::string ChartInputs(const Form1& form, std::string_view limitText) {
    const heatsink::CoolerInputs cooler = form.heatsinkInputs();
    return Joined(limitText, '\n', form.TextBoxFrek.text(), '\n', form.TextBoxVolt.text(), '\n', form.FrekDef.caption(),
                  '\n', form.VoltDef.caption(), '\n', form.WattDef.caption(), '\n', cooler.custom, '\n',
                  cooler.defaultTemperature, '\n', cooler.caseTemperature, '\n', cooler.defaultWatts, '\n',
                  Digits(static_cast<int>(cooler.mode)), ' ', Digits(cooler.cooler));
}

std::string ChartCsv(const ChartData& chart) {
    std::string csv = "kurva,voltase_V,frekuensi_MHz,wattage_W,temperatur_C,masukan\n";
    // Both sweeps share the same columns: the swept value goes into its own column and the fixed
    // one into the other. A value that is no number leaves an empty cell, so the column count
    // holds.
    auto rows = [&csv](const ChartCurve& curve, const char* name, bool voltageSweep, const std::string& other) {
        for (const ChartPoint& p : curve.points) {
            const std::string x = NumberToText(p.x);
            AppendJoined(csv, name, ',', voltageSweep ? x : other, ',', voltageSweep ? other : x, ',',
                         IsNumericText(p.watts) ? DecimalText(TextToNumber(p.watts), 1) : std::string(), ',',
                         IsNumericText(p.temperature) ? DecimalText(TextToNumber(p.temperature), 1) : std::string(),
                         ',', p.typed ? "ya" : "", '\n');
        }
    };
    // When the fixed value is missing, ComputeChart left the curve without points, so the empty
    // text here reaches no row.
    rows(chart.voltage, "voltase", true, chart.voltage.at ? NumberToText(*chart.voltage.at) : std::string());
    rows(chart.frequency, "frekuensi", false, chart.frequency.at ? NumberToText(*chart.frequency.at) : std::string());
    return csv;
}

}  // namespace torvik
