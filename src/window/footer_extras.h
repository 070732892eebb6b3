#pragma once
// The buttons in the footer row, left of "?", and what they open: "Grafik",
// "Bandingkan" and "Pilih pendingin", each a window of its own, and "Salin ringkasan",
// which copies the page in front as text. They are not controls of the main window's own set: a binding
// makes them next to it, and nothing of the windows exists before it is opened. Beside
// them, the two lines that say how much the overclock adds over stock.

#include <functional>
#include <string>

#include "model/controls.h"
#include "window/chart_series.h"
#include "window/compare_table.h"
#include "window/cooler_ranking.h"
#include "window/electricity_cost.h"
#include "window/form1.h"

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

    // The two windows, hidden until their button is pressed.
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
    {&FooterExtras::Grafik, "Ctrl+G", "Grafik wattage dan temperatur terhadap voltase dan frekuensi (Ctrl+G)"},
    {&FooterExtras::Bandingkan, "Ctrl+B", "Bandingkan semua refrigeran dan diameter kapiler (Ctrl+B)"},
    {&FooterExtras::PilihPendingin, "Ctrl+P",
     "Pilih pendingin: semua Heatsink Fan diurutkan menurut temperatur CPU pada wattage ini (Ctrl+P)"},
    {&FooterExtras::SalinRingkasan, "Ctrl+Shift+C", "Salin ringkasan halaman ini ke clipboard (Ctrl+Shift+C)"},
};

// The titles and the texts of the windows.
inline constexpr const char* kChartTitle = "Grafik - Torvik Kalkulator";
inline constexpr const char* kCompareTitle = "Bandingkan - Torvik Kalkulator";
inline constexpr const char* kLimitCaption = "Batas temperatur";
inline constexpr const char* kSaveImageCaption = "Simpan gambar";
inline constexpr const char* kSaveDataCaption = "Simpan data";
inline constexpr const char* kCloseCaption = "Tutup";
inline constexpr const char* kSaveImageFilter = "Gambar SVG (*.svg);;Gambar PNG (*.png)";
inline constexpr const char* kSaveDataFilter = "Data CSV (*.csv)";
inline constexpr const char* kSaveFailedText = "Berkas tidak dapat disimpan di tempat itu, pilih tempat lain";
inline constexpr const char* kSaveFailedTitle = "Simpan Error";

}  // namespace torvik
