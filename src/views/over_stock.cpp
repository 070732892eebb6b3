#include "views/over_stock.h"

#include <cmath>

#include "heatsink/heatsink_mode.h"
#include "model/joined_text.h"
#include "numbers/number_text.h"

namespace torvik {
namespace {

// "+28.1", "-3.2", "+0": the sign always written.
std::string Signed(double value, int decimals) {
    const std::string text = DecimalText(value, decimals);
    return text.starts_with('-') ? text : Joined('+', text);
}

// "+28.1 W". A wattage also gets its per cent of the default ("+28.1 W (+41.1%)"); a
// temperature does not, as a per cent of a temperature in °C means nothing.
std::string Increase(double value, double base, const char* unit, bool percentOfBase) {
    std::string text = Joined(Signed(value - base, 1), " ", unit);
    const double percent = (value - base) / base * 100;
    if (percentOfBase && base > 0 && std::isfinite(percent)) AppendJoined(text, " (", Signed(percent, 1), "%)");
    return text;
}

std::optional<double> Shown(const Label& label) {
    if (!IsNumericText(label.caption())) return std::nullopt;
    return TextToNumber(label.caption());
}

}  // namespace

std::optional<double> ExtraWatts(const Form1& form) {
    const std::optional<double> oc = Shown(form.WattOC), stock = Shown(form.WattDef);
    if (!oc || !stock) return std::nullopt;
    return *oc - *stock;
}

std::string WattageIncrease(const Form1& form) {
    const std::optional<double> oc = Shown(form.WattOC), stock = Shown(form.WattDef);
    return oc && stock ? WattageIncreaseOf(*oc, *stock) : std::string();
}

std::string WattageIncreaseOf(double watts, double stockWatts) { return Increase(watts, stockWatts, "W", true); }

std::optional<double> StockTemperature(const Form1& form) {
    const std::optional<double> stockWatts = Shown(form.WattDef);
    if (!Shown(form.OCTemp) || !stockWatts) return std::nullopt;
    const heatsink::CoolerInputs inputs = form.heatsinkInputs();
    const heatsink::Cooling cooling = heatsink::ResolveCooling(inputs);
    if (cooling.refusal) return std::nullopt;
    if (inputs.mode == HeatsinkMode::FromDefaultTemperature) return TextToNumber(inputs.defaultTemperature);
    const heatsink::TemperatureShown stock = heatsink::CpuTemperatureText(*stockWatts, cooling);
    if (stock.refusal || !IsNumericText(stock.text)) return std::nullopt;
    return TextToNumber(stock.text);
}

std::string TemperatureIncrease(const Form1& form) {
    const std::optional<double> stock = StockTemperature(form);
    return stock ? Increase(TextToNumber(form.OCTemp.caption()), *stock, "\u00B0C", false) : std::string();
}

std::string WattageIncreaseLine(const Form1& form) {
    const std::string increase = WattageIncrease(form);
    return increase.empty() ? increase : Joined(kExtraPowerCaption, ": ", increase);
}

std::string TemperatureIncreaseLine(const Form1& form) {
    const std::string increase = TemperatureIncrease(form);
    if (increase.empty()) return increase;
    return Joined(kTemperatureIncreaseCaption, " (dari ", DecimalPiece(*StockTemperature(form), 1), " \u00B0C pada ",
                  SentencePiece(form.WattDef.caption()), " W): ", increase);
}

}  // namespace torvik
