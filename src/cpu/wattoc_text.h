#pragma once
// What a press of Hitung checks and writes, as plain functions: the page's handler and
// every view that asks "what would Hitung show here" (the chart) use these, so that
// they cannot disagree. The formula itself is OverclockWatts (cpu/overclock_watts.h).

#include <optional>
#include <string>
#include <string_view>

#include "model/message.h"

namespace torvik::cpu {

// The checks of the typed frequency and voltage, each in Hitung's order: a number,
// then a positive one.
std::optional<Refusal> CheckFrequencyText(std::string_view text);
std::optional<Refusal> CheckVoltageText(std::string_view text);

// What WattOC shows for these numbers, and how it came about.
struct WattageShown {
    std::optional<Refusal> refusal;  // a power beyond a double's range
    std::string text;                // "####.#"
    std::string explanation;
};

// The overclock wattage as WattOC shows it: frequency f (MHz) and voltage v (V) over
// the model's defaults F, V and W.
WattageShown OverclockWattsText(double f, double v, double defaultF, double defaultV, double defaultW);

}  // namespace torvik::cpu
