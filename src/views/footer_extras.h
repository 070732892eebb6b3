#pragma once
// The footer's windows as the bindings knew them before the window models (Form1's
// Grafik, grafikWindow(), ... and views/window_views.h): kept only until both bindings
// bind those, then removed.

#include <functional>
#include <string>

#include "model/controls.h"
#include "views/chart_series.h"
#include "views/compare_table.h"
#include "views/cooler_ranking.h"
#include "views/electricity_cost.h"
#include "window/form1.h"
#include "window/window_tables.h"

namespace torvik {

// Puts a text on the clipboard.
using CopyTextFn = std::function<void(const std::string& text)>;

class FooterExtras {
public:
    FooterExtras(Form1& form, CopyTextFn copyText);
    FooterExtras(const FooterExtras&) = delete;
    FooterExtras& operator=(const FooterExtras&) = delete;

    // In the footer row between the version label (to 4500) and "?" (from 7200), in its style.
    // Each a few pixels wider than its caption, two pixels apart.
    PushButton Grafik{{"Grafik", Parent::Form1, {4530, 4560, 420, 180}, "Grafik", Font::SerifTiny}};
    PushButton Bandingkan{{"Bandingkan", Parent::Form1, {4980, 4560, 690, 180}, "Bandingkan", Font::SerifTiny}};
    PushButton PilihPendingin{{"PilihPendingin", Parent::Form1, {5700, 4560, 585, 180}, "Pendingin", Font::SerifTiny}};
    PushButton SalinRingkasan{
        {"SalinRingkasan", Parent::Form1, {6315, 4560, 855, 180}, "Salin ringkasan", Font::SerifTiny}};

    // The three windows, hidden until their button is pressed.
    Window GrafikWindow{{"GrafikWindow"}};
    Window BandingkanWindow{{"BandingkanWindow"}};
    Window PilihPendinginWindow{{"PilihPendinginWindow"}};

    // The increase over stock, a line under each page's result (its tool tip is the
    // result's own explanation); written by showIncreases().
    Label SelisihWattage{{"SelisihWattage", Parent::PageCpu, {120, 3720, 6975, 195}, "", Font::Sans, Align::Right}};
    Label SelisihTemperatur{
        {"SelisihTemperatur", Parent::PageHeatsink, {120, 3720, 6975, 195}, "", Font::Sans, Align::Right}};
    // After any change of the main window.
    void showIncreases();

    // "Batas temperatur" of the chart, in °C, as typed.
    TextBox BatasTemperatur{{"BatasTemperatur"}, kDefaultTemperatureLimit};

    // The electricity figures of the chart window: hours a day and rupiah per kWh, as typed.
    TextBox JamPerHari{{"JamPerHari"}, kDefaultHoursPerDay};
    TextBox HargaListrik{{"HargaListrik"}, kDefaultPricePerKwh};

    ChartData chart() const { return ComputeChart(form_, BatasTemperatur.text()); }
    CompareTable comparison() const { return CompareRefrigerants(form_); }
    // The table's coolers and the user's kept ones ranked against the chart's limit; a
    // pick puts one on the page.
    CoolerRanking ranking() const;
    void pickCooler(const CoolerSource& source) { PickCooler(form_, source); }
    ElectricityCost electricity() const {
        return ComputeElectricityCost(form_, JamPerHari.text(), HargaListrik.text());
    }
    std::string summary() const;

private:
    Form1& form_;
    CopyTextFn copyText_;
};

// Each button with its keyboard shortcut and its tool tip, in the footer's order.
struct ExtraButton {
    PushButton FooterExtras::*button;
    const char* shortcut;  // as a key sequence text: "Ctrl+G"
    const char* toolTip;
};
inline constexpr ExtraButton kExtraButtons[] = {
    {&FooterExtras::Grafik, kShortcutButtons[1].shortcut, kShortcutButtons[1].toolTip},
    {&FooterExtras::Bandingkan, kShortcutButtons[2].shortcut, kShortcutButtons[2].toolTip},
    {&FooterExtras::PilihPendingin, kShortcutButtons[3].shortcut, kShortcutButtons[3].toolTip},
    {&FooterExtras::SalinRingkasan, kShortcutButtons[4].shortcut, kShortcutButtons[4].toolTip},
};

// The titles and the texts of the windows, for the bindings that do not bind the
// window models yet.
inline constexpr const char* kChartTitle = GrafikWindow::kTitle;
inline constexpr const char* kCompareTitle = BandingkanWindow::kTitle;
inline constexpr const char* kRankingTitle = PilihPendinginWindow::kTitle;
inline constexpr const char* kSaveImageFilter = "Gambar SVG (*.svg);;Gambar PNG (*.png)";
inline constexpr const char* kSaveDataFilter = "Data CSV (*.csv)";

}  // namespace torvik
