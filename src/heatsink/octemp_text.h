#pragma once
// What a press of Hitung2 checks and writes, as plain functions: the page's handler and
// every view that asks "what would Hitung2 show here" (the chart, the ranking of the
// coolers, the increase over stock) use these, so that they cannot disagree.

#include <optional>
#include <string>
#include <string_view>

#include "heatsink/heatsink_mode.h"
#include "model/message.h"

namespace torvik::heatsink {

// The page's inputs as shown, everything but the overclock wattage.
struct CoolerInputs {
    HeatsinkMode mode;
    int cooler;  // MerkHSF's selection, -1 for none
    std::string_view custom;
    std::string_view defaultTemperature;
    std::string_view caseTemperature;
    std::string_view defaultWatts;  // WattDef
};

// The cooler's °C/W and the room/case temperature, or the first refusal in Hitung2's
// order (after its wattage check): the mode's own input, then the room/case temperature.
struct Cooling {
    std::optional<Refusal> refusal;
    double thermalResistance = 0;
    double caseTemperature = 0;
    std::string source;  // where the °C/W comes from, one line, empty for a typed one
};
Cooling ResolveCooling(const CoolerInputs& inputs);

// What OCTemp shows for the wattage as shown, and how it came about.
struct TemperatureShown {
    std::optional<Refusal> refusal;  // a temperature beyond a double's range
    std::string text;                // "####.#"
    std::string explanation;
};
TemperatureShown CpuTemperatureText(double watts, const Cooling& cooling);

}  // namespace torvik::heatsink
