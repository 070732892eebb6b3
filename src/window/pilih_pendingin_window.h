#pragma once
// "Pendingin": every cooler ranked by the CPU temperature it would give at the
// shown wattage, those at or under the limit marked; activating a row puts that cooler
// on the Heatsink Fan page. Made when "Pendingin" is first pressed and destroyed when
// closed; what it shows is written by the views (views/window_views.h).

#include "model/controls.h"
#include "window/closable_window.h"

namespace torvik {

inline constexpr TableColumn kRankingColumns[] = {{"Pendingin", 4560},
                                                  {"Konstanta C/W (\u00B0C/W)", 1440},
                                                  {"Temperatur CPU (\u00B0C)", 2100}};
inline constexpr const char* kRankingHint =
    "Klik atau ketuk dua kali sebuah baris, atau tekan Enter, untuk memilih pendingin itu";

class PilihPendinginWindow : public ClosableWindow {
public:
    static constexpr const char* kTitle = "Pendingin - Torvik Kalkulator";
    static constexpr Place kClientArea{0, 0, 8640, 7455};

    explicit PilihPendinginWindow(Handler onClose);

    // For what wattage and case, or which inputs are still missing (two lines).
    Label PilihPendinginJudul{
        *this, {"PilihPendinginJudul", Parent::PilihPendinginWindow, {120, 120, 8400, 390}, "", Font::SansBold}};
    // How many coolers stay at or under the limit of Grafik, or why none.
    Label PilihPendinginBatas{*this, {"PilihPendinginBatas", Parent::PilihPendinginWindow, {120, 540, 8400, 195}}};
    Table PilihPendinginTabel{
        *this,
        {"PilihPendinginTabel", Parent::PilihPendinginWindow, {120, 840, 8400, 6000}, "Pendingin"},
        true,
        kRankingColumns};
    Label PilihPendinginPetunjuk{
        *this, {"PilihPendinginPetunjuk", Parent::PilihPendinginWindow, {120, 6960, 6780, 390}, kRankingHint}};
    PushButton TutupPilihPendingin{
        *this, {"TutupPilihPendingin", Parent::PilihPendinginWindow, {7020, 6960, 1500, 375}, kCloseCaption}};
};

}  // namespace torvik
