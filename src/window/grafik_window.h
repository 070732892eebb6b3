#pragma once
// "Grafik": the wattage and the CPU temperature against the voltage and the frequency,
// a temperature limit with the highest voltage and frequency under it, and what the
// overclock adds to the electricity bill. Made when "Grafik" is first pressed and
// destroyed when closed; what it shows is written by the views (views/window_views.h).

#include "model/controls.h"
#include "window/closable_window.h"
#include "window/save_request.h"

namespace torvik {

// The picture's size in pixels, as drawn and as shown.
inline constexpr int kChartWidth = 760;
inline constexpr int kChartHeight = 520;

// How the chart is drawn: its size, its panels side by side in `columns` (one under
// another in a single one), and its text's size, all in the picture's pixels.
struct ChartLayout {
    int width;
    int height;
    int columns;
    double fontSize;
};
// At its place in the window: two panels a row, text at 11.
inline constexpr ChartLayout kWideChart{kChartWidth, kChartHeight, 2, 11};
// Shown at a phone's width (about 300 to 370 px): the four panels one under another,
// text at 12, so that it stays 11 px or more from a 294 px wide picture up.
inline constexpr ChartLayout kNarrowChart{320, 4 * 260, 1, 12};

constexpr const ChartLayout& ChartLayoutOf(PictureLayout layout) {
    return layout == PictureLayout::Narrow ? kNarrowChart : kWideChart;
}

// The inputs as the window opens.
inline constexpr const char* kDefaultTemperatureLimit = "70";
inline constexpr const char* kDefaultHoursPerDay = "8";
inline constexpr const char* kDefaultPricePerKwh = "1444.7";  // rupiah, a common household tariff

inline constexpr const char* kLimitCaption = "Batas temperatur";
inline constexpr const char* kHoursCaption = "Pemakaian per hari";
inline constexpr const char* kHoursUnit = "jam";
inline constexpr const char* kPriceCaption = "Harga listrik per kWh";
inline constexpr const char* kPriceUnit = "Rp";
inline constexpr const char* kExtraPowerCaption = "Tambahan daya overclock";
inline constexpr const char* kExtraEnergyCaption = "Tambahan energi per bulan";
inline constexpr const char* kExtraCostCaption = "Tambahan biaya per bulan";
inline constexpr const char* kSaveImageCaption = "Simpan gambar";
inline constexpr const char* kImageKindCaption = "Jenis gambar";
inline constexpr const char* kSaveDataCaption = "Simpan data";

// The kinds of image "Simpan gambar" writes, in JenisGambar's order.
inline constexpr SaveKind kImageSaves[] = {kSvgSave, kPngSave};

class GrafikWindow : public ClosableWindow {
public:
    static constexpr const char* kTitle = "Grafik - Torvik Kalkulator";
    static constexpr Place kClientArea{0, 0, 11640, 11055};

    explicit GrafikWindow(Handler onClose);
    // The kind picked in JenisGambar.
    const SaveKind& imageKind() const { return kImageSaves[JenisGambar.selectedIndex() == 1 ? 1 : 0]; }

    // The limit, its unit, and why it is not taken (one line, so the window never grows).
    Label LabelBatasTemperatur{*this,
                               {"LabelBatasTemperatur", Parent::GrafikWindow, {120, 180, 1500, 195}, kLimitCaption}};
    TextBox BatasTemperatur{
        *this,
        {"BatasTemperatur", Parent::GrafikWindow, {1680, 120, 900, 315}, "", Font::Sans, Align::Right},
        kDefaultTemperatureLimit};
    Label SatuanBatasTemperatur{*this,
                                {"SatuanBatasTemperatur", Parent::GrafikWindow, {2640, 180, 360, 195}, "\u00B0C"}};
    Label BatasAlasan{
        *this, {"BatasAlasan", Parent::GrafikWindow, {3120, 180, 8400, 195}, "", Font::Sans, Align::Left, Tint::Red}};

    // The highest voltage and frequency at or under the limit, or why there is none (two lines).
    Label LabelVoltaseMaksimum{
        *this, {"LabelVoltaseMaksimum", Parent::GrafikWindow, {120, 540, 1500, 195}, "Voltase maksimum"}};
    Label VoltaseMaksimum{*this, {"VoltaseMaksimum", Parent::GrafikWindow, {1680, 540, 4020, 390}, "", Font::SansBold}};
    Label LabelFrekuensiMaksimum{
        *this, {"LabelFrekuensiMaksimum", Parent::GrafikWindow, {5820, 540, 1620, 195}, "Frekuensi maksimum"}};
    Label FrekuensiMaksimum{*this,
                            {"FrekuensiMaksimum", Parent::GrafikWindow, {7500, 540, 4020, 390}, "", Font::SansBold}};

    Picture GrafikGambar{*this,
                         {"GrafikGambar",
                          Parent::GrafikWindow,
                          {120, 1020, kChartWidth* kTwipsPerPixel, kChartHeight* kTwipsPerPixel},
                          "Grafik wattage dan temperatur CPU terhadap voltase dan frekuensi"}};

    // The electricity of the overclock: hours a day and rupiah per kWh, as typed.
    Label LabelJamPerHari{*this, {"LabelJamPerHari", Parent::GrafikWindow, {120, 9000, 1800, 195}, kHoursCaption}};
    TextBox JamPerHari{*this,
                       {"JamPerHari", Parent::GrafikWindow, {1980, 8940, 600, 315}, "", Font::Sans, Align::Right},
                       kDefaultHoursPerDay};
    Label SatuanJamPerHari{*this, {"SatuanJamPerHari", Parent::GrafikWindow, {2640, 9000, 360, 195}, kHoursUnit}};
    Label LabelHargaListrik{*this, {"LabelHargaListrik", Parent::GrafikWindow, {3240, 9000, 1800, 195}, kPriceCaption}};
    Label SatuanHargaListrik{*this, {"SatuanHargaListrik", Parent::GrafikWindow, {5100, 9000, 300, 195}, kPriceUnit}};
    TextBox HargaListrik{*this,
                         {"HargaListrik", Parent::GrafikWindow, {5460, 8940, 1050, 315}, "", Font::Sans, Align::Right},
                         kDefaultPricePerKwh};
    Label LabelTambahanDaya{*this,
                            {"LabelTambahanDaya", Parent::GrafikWindow, {120, 9360, 2400, 195}, kExtraPowerCaption}};
    Label TambahanDaya{*this, {"TambahanDaya", Parent::GrafikWindow, {2580, 9360, 3000, 195}, "", Font::SansBold}};
    Label LabelTambahanEnergi{
        *this, {"LabelTambahanEnergi", Parent::GrafikWindow, {120, 9600, 2400, 195}, kExtraEnergyCaption}};
    Label TambahanEnergi{*this, {"TambahanEnergi", Parent::GrafikWindow, {2580, 9600, 3000, 195}, "", Font::SansBold}};
    Label LabelTambahanBiaya{*this,
                             {"LabelTambahanBiaya", Parent::GrafikWindow, {120, 9840, 2400, 195}, kExtraCostCaption}};
    Label TambahanBiaya{*this, {"TambahanBiaya", Parent::GrafikWindow, {2580, 9840, 3000, 195}, "", Font::SansBold}};
    Label ListrikAlasan{
        *this,
        {"ListrikAlasan", Parent::GrafikWindow, {120, 10080, 11400, 390}, "", Font::Sans, Align::Left, Tint::Red}};

    PushButton SimpanGambar{*this, {"SimpanGambar", Parent::GrafikWindow, {120, 10560, 1500, 375}, kSaveImageCaption}};
    Label LabelJenisGambar{*this,
                           {"LabelJenisGambar", Parent::GrafikWindow, {1740, 10650, 1020, 195}, kImageKindCaption}};
    DropDownList JenisGambar{*this, {"JenisGambar", Parent::GrafikWindow, {2820, 10590, 2100, 315}}};
    PushButton SimpanData{*this, {"SimpanData", Parent::GrafikWindow, {5040, 10560, 1500, 375}, kSaveDataCaption}};
    PushButton TutupGrafik{*this, {"TutupGrafik", Parent::GrafikWindow, {10020, 10560, 1500, 375}, kCloseCaption}};
};

}  // namespace torvik
