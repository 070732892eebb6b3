#include "views/electricity_cost.h"

#include <cmath>
#include <optional>

#include "model/joined_text.h"
#include "numbers/number_text.h"
#include "views/chart_series.h"
#include "views/over_stock.h"

namespace torvik {
namespace {

constexpr const char* kNoWattage = "Hitung wattage CPU (overclock) terlebih dahulu di tab CPU";
constexpr double kHoursPerDayMost = 24;
// Above this a cost or an energy would need more digits than a number text holds.
constexpr double kLargestFigure = 1e15;
constexpr const char* kTooLargeToShow = "Biaya per bulan terlalu besar untuk ditampilkan";
constexpr const char* kThinSpace = "\u202F";

struct Checked {
    std::optional<double> value;
    std::string refusal;
};

// A number, positive and finite, each refused with its own text.
Checked CheckPositive(std::string_view text, const char* notANumber, const char* notPositive, const char* tooLarge) {
    if (!IsNumericText(text)) return {std::nullopt, notANumber};
    const double value = TextToNumber(text);
    // A value that is not finite is refused as too large before its sign is looked at; zero is
    // then refused along with the negatives.
    if (!std::isfinite(value)) return {std::nullopt, tooLarge};
    if (!(value > 0)) return {std::nullopt, notPositive};
    return {value, {}};
}

// The whole part of a number text in groups of three digits, split by a narrow no-break
// space (U+202F), never by a point, which is the decimal sign: "6744000" -> "6 744 000".
std::string Grouped(std::string text) {
    std::size_t end = 0;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    if (end < text.size() && text[end] != '.') return text;  // "1E-300" stays as it is
    for (std::size_t at = end; at > 3; at -= 3) text.insert(at - 3, kThinSpace);
    return text;
}

// "Rp9 739"; a saving "-Rp120 (lebih hemat)".
std::string Rupiah(double amount) {
    const std::string text = Grouped(DecimalText(amount < 0 ? -amount : amount, 0));
    return amount < 0 && text != "0" ? Joined("-Rp", text, " (lebih hemat)") : Joined("Rp", text);
}

}  // namespace

ElectricityCost ComputeElectricityCost(const Form1& form, std::string_view hoursPerDay, std::string_view pricePerKwh) {
    ElectricityCost cost;
    Checked hours = CheckPositive(hoursPerDay, "Masukkan hanya nilai angka pada pemakaian per hari",
                                  "Masukkan hanya nilai positif pada pemakaian per hari",
                                  "Pemakaian per hari paling banyak 24 jam");
    if (hours.value && *hours.value > kHoursPerDayMost)
        hours = {std::nullopt, "Pemakaian per hari paling banyak 24 jam"};
    const Checked price = CheckPositive(pricePerKwh, "Masukkan hanya nilai angka pada harga listrik per kWh",
                                        "Masukkan hanya nilai positif pada harga listrik per kWh",
                                        "Harga listrik per kWh terlalu besar, biaya tidak dapat dihitung");
    cost.hoursRefusal = hours.refusal;
    cost.priceRefusal = price.refusal;

    // The wattage the chart marks: typed inputs count before Hitung is pressed, as on the chart.
    const TypedWattage typed = ComputeTypedWattage(form);
    std::optional<double> watts;
    if (typed.watts && IsNumericText(form.WattDef.caption())) {
        const double stock = TextToNumber(form.WattDef.caption());
        watts = *typed.watts - stock;
        cost.extraPower = WattageIncreaseOf(*typed.watts, stock);
    }
    if (!typed.refusal.empty())
        cost.refusal = typed.refusal;
    else if (!watts)
        cost.refusal = kNoWattage;
    else if (!hours.value)
        cost.refusal = hours.refusal;
    else if (!price.value)
        cost.refusal = price.refusal;
    if (!cost.refusal.empty()) return cost;

    const double kwh = *watts * *hours.value * kDaysPerMonth / 1000;
    const double rupiah = kwh * *price.value;
    if (!std::isfinite(rupiah)) {
        cost.refusal = cost.priceRefusal = "Harga listrik per kWh terlalu besar, biaya tidak dapat dihitung";
        return cost;
    }
    if (std::fabs(rupiah) >= kLargestFigure || std::fabs(kwh) >= kLargestFigure) {
        cost.refusal = kTooLargeToShow;
        return cost;
    }
    cost.extraEnergy = Joined(DecimalPiece(kwh, 2), " kWh");
    // A clock set lower saves.
    cost.extraCost = Rupiah(rupiah);
    cost.explanation = Joined(DecimalPiece(*watts, 1), " W \u00D7 ", NumberPiece(*hours.value), " jam \u00D7 ",
                              Digits(kDaysPerMonth), " hari / 1000 = ", cost.extraEnergy, "\n", cost.extraEnergy,
                              " \u00D7 Rp", Grouped(NumberToText(*price.value)), " = ", cost.extraCost);
    return cost;
}

}  // namespace torvik
