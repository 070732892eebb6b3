#include "heatsink/octemp_text.h"

#include <cmath>
#include <iterator>

#include "heatsink/cpu_temperature.h"
#include "heatsink/heatsink_table.h"
#include "model/joined_text.h"
#include "numbers/number_text.h"

namespace torvik::heatsink {
namespace {

constexpr Refusal kNoBrand{"Pilih merk Heatsink Fan terlebih dahulu", "Merk Heatsink Fan Error"};
constexpr Refusal kCustomNotANumber{"Masukkan hanya nilai angka pada konstanta C/W Heatsink Fan custom",
                                    "Konstanta C/W Error"};
constexpr Refusal kCustomNotPositive{
    "Heatsink Fan bukan generator daya Seebeck untuk pendingin subzero! Masukkan nilai positif pada konstanta C/W",
    "Konstanta C/W Error"};
constexpr Refusal kDefaultNotANumber{"Masukkan hanya nilai angka pada temperatur CPU (default)",
                                     "Temperatur CPU Default Error"};
constexpr Refusal kDefaultBelowCase{
    "Heatsink Fan bukan pendingin subzero/evaporatif yang memungkinkan temperatur CPU lebih rendah dari temperatur "
    "ruang/case",
    "Temperatur CPU Default Error"};
constexpr Refusal kCaseNotANumber{"Masukkan hanya nilai angka pada temperatur ruang/case",
                                  "Temperatur Ruang/Case Error"};
constexpr Refusal kTooLarge{"Nilai temperatur atau konstanta C/W terlalu besar, temperatur CPU tidak dapat dihitung",
                            "Temperatur CPU Error"};

Cooling Refused(const Refusal& refusal) { return {refusal, 0, 0, {}}; }

}  // namespace

Cooling ResolveCooling(const CoolerInputs& in) {
    const bool caseIsNumber = IsNumericText(in.caseTemperature);
    Cooling cooling;
    cooling.caseTemperature = caseIsNumber ? TextToNumber(in.caseTemperature) : 0;

    if (in.mode == HeatsinkMode::ByBrand) {
        if (in.cooler < 0 || in.cooler >= static_cast<int>(std::size(kHeatsinks))) return Refused(kNoBrand);
        const HeatsinkSpec& row = kHeatsinks[static_cast<std::size_t>(in.cooler)];
        cooling.thermalResistance = row.ThermalResistance;
        cooling.source = Joined("C/W ", row.Name, ": ", NumberPiece(row.ThermalResistance), " \u00B0C/W");
    }

    if (in.mode == HeatsinkMode::Custom) {
        if (!IsNumericText(in.custom)) return Refused(kCustomNotANumber);
        cooling.thermalResistance = TextToNumber(in.custom);
        if (cooling.thermalResistance <= 0) return Refused(kCustomNotPositive);
    }

    if (in.mode == HeatsinkMode::FromDefaultTemperature) {
        if (!IsNumericText(in.defaultTemperature)) return Refused(kDefaultNotANumber);
        // Kept: this mode checks the case temperature before its own comparison, the
        // others only after their step.
        if (!caseIsNumber) return Refused(kCaseNotANumber);
        const double defaultTemperature = TextToNumber(in.defaultTemperature);
        if (defaultTemperature < cooling.caseTemperature) return Refused(kDefaultBelowCase);
        const double defaultWatts = TextToNumber(in.defaultWatts);
        cooling.thermalResistance =
            ThermalResistanceFromDefault(defaultTemperature, cooling.caseTemperature, defaultWatts);
        cooling.source = Joined("C/W = (", NumberPiece(defaultTemperature), " \u00B0C - ",
                                NumberPiece(cooling.caseTemperature), " \u00B0C) / ", NumberPiece(defaultWatts),
                                " W \u2248 ", DecimalPiece(cooling.thermalResistance, 4), " \u00B0C/W");
    }

    if (!caseIsNumber) return Refused(kCaseNotANumber);
    return cooling;
}

TemperatureShown CpuTemperatureText(double watts, const Cooling& cooling) {
    const double temperature = CpuTemperature(watts, cooling.thermalResistance, cooling.caseTemperature);
    // A temperature beyond a double's range, or not a number at all, is refused.
    if (!std::isfinite(temperature)) return {kTooLarge, {}, {}};
    TemperatureShown shown;
    // Kept: the one-decimal form of the temperature's 15-digit text, as WattOC is written.
    shown.text = FormatPattern(RoundTo15Digits(temperature), "####.#");
    // A derived C/W is given in its own line, to four decimals; the product uses it whole.
    const bool derived = cooling.source.starts_with("C/W =");
    if (!cooling.source.empty()) shown.explanation = cooling.source + "\n";
    std::string& out = shown.explanation;
    // The derived C/W as its line above gives it (the product uses it whole).
    AppendJoined(out, NumberPiece(watts), " W \u00D7 ",
                 derived ? DecimalText(cooling.thermalResistance, 4) : NumberToText(cooling.thermalResistance),
                 " \u00B0C/W + ", NumberPiece(cooling.caseTemperature), " \u00B0C = ", SentencePiece(shown.text),
                 " \u00B0C");
    return shown;
}

}  // namespace torvik::heatsink
