#pragma once
// How much the overclock adds over stock: the wattage shown in WattOC over WattDef, and
// the temperature shown in OCTemp over the same cooler's temperature at stock, each in
// its unit (the wattage in per cent too). Written under the results on their pages and under their
// explanations in the summary; empty while a result is not shown.

#include <optional>
#include <string>

#include "window/form1.h"

namespace torvik {

// WattOC minus WattDef, both as shown, in watts; none unless both hold numbers.
std::optional<double> ExtraWatts(const Form1& form);

// "+28.1 W (+41.1%)"; empty without ExtraWatts.
std::string WattageIncrease(const Form1& form);
// The same for a wattage `watts` over stock `stockWatts`.
std::string WattageIncreaseOf(double watts, double stockWatts);

// The temperature at stock that OCTemp is compared with: the typed DefTemp in mode
// Cek3 (measured at WattDef by its meaning), otherwise what Hitung2 would show for the
// page's own cooler at WattDef. None while OCTemp shows no number.
std::optional<double> StockTemperature(const Form1& form);

// "+5.1 °C"; empty without StockTemperature.
std::string TemperatureIncrease(const Form1& form);

// The same increase as Grafik names it: "Tambahan daya overclock: +28.1 W (+41.1%)" for
// WattOC, "Tambahan temperatur overclock (dari 53 °C pada 48 W): +5.1 °C" for OCTemp.
inline constexpr const char* kTemperatureIncreaseCaption = "Tambahan temperatur overclock";
std::string WattageIncreaseLine(const Form1& form);
std::string TemperatureIncreaseLine(const Form1& form);

}  // namespace torvik
