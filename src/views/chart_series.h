#pragma once
// "Grafik": the wattage and the CPU temperature that Hitung and Hitung2 would show at
// other core voltages (the typed frequency kept) and at other frequencies (the typed
// voltage kept), a temperature limit, and the highest voltage and frequency that stay
// at or under it. Every point is computed by the pages' own functions, as a press
// would: a point at the typed inputs is exactly what the window shows.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "window/form1.h"
#include "window/grafik_window.h"

namespace torvik {

struct ChartPoint {
    double x;                 // V or MHz
    std::string watts;        // as WattOC would show it
    std::string temperature;  // as OCTemp would show it; empty without a cooler
    bool typed = false;       // the inputs on screen
    // The same values unrounded, for a smooth curve: the texts step by their last digit.
    std::optional<double> exactWatts;
    std::optional<double> exactTemperature;
};

struct ChartCurve {
    std::string title;               // "terhadap voltase (pada 2300 MHz)"
    std::string axis;                // "Voltase (V)"
    std::string unit;                // "V"
    std::optional<double> at;        // the other input, kept: MHz for the voltage curve, V for the other
    std::string refusal;             // why there is no curve at all
    std::string coolingRefusal;      // why there is no temperature curve
    std::vector<ChartPoint> points;  // by rising x
    std::string maximumCaption;      // "Voltase maksimum"
    std::string maximum;             // "1.812 V", or why there is none
    std::optional<double> maximumX;
};

struct ChartData {
    ChartCurve voltage;
    ChartCurve frequency;
    std::string limitRefusal;     // the limit is not a number
    std::optional<double> limit;  // °C
};

// "Batas temperatur" as typed: its value in °C, or why there is none. The chart and the
// ranking of the coolers read it alike.
struct TemperatureLimit {
    std::optional<double> value;
    std::string refusal;
};
TemperatureLimit ReadTemperatureLimit(std::string_view text);

// The wattage that Hitung would show for the inputs on screen, the chart's marked point:
// the chart and the electricity part of its window show their figures for it, so they have
// something to show for the same inputs, pressed or only typed. Its text, or why there is none.
struct TypedWattage {
    std::optional<double> watts;  // the text as shown, read back; none for "."
    std::string text;
    std::string refusal;
};
TypedWattage ComputeTypedWattage(const Form1& form);

// The two curves for the inputs on screen and the typed limit text.
ChartData ComputeChart(const Form1& form, std::string_view limitText);

// Everything ComputeChart reads, as one text: equal texts give equal charts, so a view
// draws again only when this changes.
std::string ChartInputs(const Form1& form, std::string_view limitText);

// The points of both curves as CSV, a header row first.
std::string ChartCsv(const ChartData& chart);

}  // namespace torvik
