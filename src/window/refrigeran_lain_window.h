#pragma once
// "Refrigeran lain": the vapour cycle and the capillary tube of the physical model for
// today's hydrocarbons (and, for comparison, the Phase Cooling page's four), at the CPU
// page's WattOC. Made when RefrigeranLain is pressed and destroyed when closed; its
// results clear whenever WattOC or one of its inputs changes.

#include <string>

#include "model/controls.h"
#include "phase/model_sizing.h"
#include "window/closable_window.h"

namespace torvik {

class Form1;

inline constexpr const char* kOtherRefrigerantCaption = "Refrigeran lain";

class RefrigeranLainWindow : public ClosableWindow {
public:
    static constexpr const char* kTitle = "Refrigeran lain - Torvik Kalkulator";
    static constexpr Place kClientArea{0, 0, 7200, 6855};
    // A warning under a result, in the small red type of the Phase Cooling page's advice.
    static constexpr Look advisory(const char* name, Place place) {
        return {name, Parent::RefrigeranLainWindow, place, "", Font::SerifSmall, Align::Left, Tint::Red};
    }

    // The inputs start as kModelStart*, R-290 picked; onClose runs when the user closes it.
    RefrigeranLainWindow(const Form1& form, Handler onClose);
    RefrigeranLainWindow(const RefrigeranLainWindow&) = delete;
    RefrigeranLainWindow& operator=(const RefrigeranLainWindow&) = delete;

    // Told when WattOC was emptied: the results clear once it no longer shows the one they were computed at.
    void followWattage();
    // True while the results of a press are shown.
    bool computed() const { return !LainTekananEvaporator.caption().empty(); }

    Label LabelLainJenis{*this, {"LabelLainJenis", Parent::RefrigeranLainWindow, {120, 180, 1860, 195}, "Refrigeran"}};
    DropDownList LainJenis{*this, {"LainJenis", Parent::RefrigeranLainWindow, {2040, 120, 5040, 315}}};
    Label LabelLainTE{*this, {"LabelLainTE", Parent::RefrigeranLainWindow, {120, 600, 1860, 195}, "TE (evaporator)"}};
    TextBox LainTE{*this, {"LainTE", Parent::RefrigeranLainWindow, {2040, 540, 720, 315}}, phase::kModelStartTe};
    Label SatuanLainTE{*this, {"SatuanLainTE", Parent::RefrigeranLainWindow, {2820, 600, 360, 195}, "\u00B0C"}};
    Label LabelLainTK{*this, {"LabelLainTK", Parent::RefrigeranLainWindow, {3360, 600, 2100, 195}, "TK (kondensasi)"}};
    TextBox LainTK{*this, {"LainTK", Parent::RefrigeranLainWindow, {5580, 540, 780, 315}}, phase::kModelStartTk};
    Label SatuanLainTK{*this, {"SatuanLainTK", Parent::RefrigeranLainWindow, {6420, 600, 360, 195}, "\u00B0C"}};
    // Superheat at the evaporator outlet, subcooling at the capillary inlet; their unit and default in the caption.
    Label LabelLainSuperheat{
        *this, {"LabelLainSuperheat", Parent::RefrigeranLainWindow, {120, 1020, 1860, 195}, "Superheat, K (bawaan 5)"}};
    TextBox LainSuperheat{*this,
                          {"LainSuperheat", Parent::RefrigeranLainWindow, {2040, 960, 720, 315}},
                          phase::kModelStartSuperheat};
    Label LabelLainSubcooling{
        *this,
        {"LabelLainSubcooling", Parent::RefrigeranLainWindow, {3360, 1020, 2100, 195}, "Subcooling, K (bawaan 5)"}};
    TextBox LainSubcooling{*this,
                           {"LainSubcooling", Parent::RefrigeranLainWindow, {5580, 960, 780, 315}},
                           phase::kModelStartSubcooling};
    Label LabelLainDiameter{
        *this, {"LabelLainDiameter", Parent::RefrigeranLainWindow, {120, 1440, 1860, 195}, "Diameter kapiler"}};
    TextBox LainDiameter{*this,
                         {"LainDiameter", Parent::RefrigeranLainWindow, {2040, 1380, 720, 315}},
                         phase::kModelStartBore};
    Label SatuanLainDiameter{
        *this, {"SatuanLainDiameter", Parent::RefrigeranLainWindow, {2820, 1440, 1200, 195}, "mm (0.5\u20131.2)"}};
    PushButton LainHitung{*this, {"LainHitung", Parent::RefrigeranLainWindow, {5580, 1350, 1500, 375}, "Hitung"}};
    Label LainBeban{*this,
                    {"LainBeban",
                     Parent::RefrigeranLainWindow,
                     {120, 1860, 6960, 195},
                     "Beban panas evaporator = wattage CPU (overclock) di tab CPU, dalam W"}};

    // The results, one a row: its caption left, the number first right of it.
    Label LabelLainTekananEvaporator{
        *this,
        {"LabelLainTekananEvaporator", Parent::RefrigeranLainWindow, {120, 2220, 2220, 195}, "Tekanan evaporator"}};
    Label LainTekananEvaporator{*this,
                                {"LainTekananEvaporator", Parent::RefrigeranLainWindow, {2400, 2190, 4680, 255}}};
    Label LabelLainTekananKondensor{
        *this,
        {"LabelLainTekananKondensor", Parent::RefrigeranLainWindow, {120, 2520, 2220, 195}, "Tekanan kondensor"}};
    Label LainTekananKondensor{*this, {"LainTekananKondensor", Parent::RefrigeranLainWindow, {2400, 2490, 4680, 255}}};
    Label LabelLainRasioTekanan{
        *this, {"LabelLainRasioTekanan", Parent::RefrigeranLainWindow, {120, 2820, 2220, 195}, "Rasio tekanan"}};
    Label LainRasioTekanan{*this, {"LainRasioTekanan", Parent::RefrigeranLainWindow, {2400, 2790, 4680, 255}}};
    Label LabelLainAliranMassa{
        *this, {"LabelLainAliranMassa", Parent::RefrigeranLainWindow, {120, 3120, 2220, 195}, "Aliran massa"}};
    Label LainAliranMassa{*this, {"LainAliranMassa", Parent::RefrigeranLainWindow, {2400, 3090, 4680, 255}}};
    Label LabelLainDisplacement{
        *this, {"LabelLainDisplacement", Parent::RefrigeranLainWindow, {120, 3420, 2220, 195}, "Displacement"}};
    Label LainDisplacement{*this, {"LainDisplacement", Parent::RefrigeranLainWindow, {2400, 3390, 4680, 255}}};
    Label LabelLainCOP{*this, {"LabelLainCOP", Parent::RefrigeranLainWindow, {120, 3720, 2220, 195}, "COP"}};
    Label LainCOP{*this, {"LainCOP", Parent::RefrigeranLainWindow, {2400, 3690, 4680, 255}}};
    Label LabelLainPK{*this, {"LabelLainPK", Parent::RefrigeranLainWindow, {120, 4020, 2220, 195}, "Motor kompresor"}};
    Label LainPK{*this, {"LainPK", Parent::RefrigeranLainWindow, {2400, 3990, 4680, 255}}};
    Label LabelLainPanjangKapiler{
        *this, {"LabelLainPanjangKapiler", Parent::RefrigeranLainWindow, {120, 4320, 2220, 195}, "Panjang kapiler"}};
    Label LainPanjangKapiler{*this, {"LainPanjangKapiler", Parent::RefrigeranLainWindow, {2400, 4290, 4680, 255}}};
    // About the length: outside 150-500 cm, or no length for the bore.
    Label LainSaran{*this, advisory("LainSaran", {2400, 4575, 4680, 375})};
    Label LabelLainKeamanan{
        *this, {"LabelLainKeamanan", Parent::RefrigeranLainWindow, {120, 5010, 2220, 195}, "Kelas keamanan"}};
    Label LainKeamanan{*this, {"LainKeamanan", Parent::RefrigeranLainWindow, {2400, 4980, 4680, 255}}};
    Label LabelLainGWP{*this, {"LabelLainGWP", Parent::RefrigeranLainWindow, {120, 5310, 2220, 195}, "GWP"}};
    Label LainGWP{*this, {"LainGWP", Parent::RefrigeranLainWindow, {2400, 5280, 4680, 255}}};
    // The evaporator under atmospheric pressure: what that lets in.
    Label LainCatatan{*this, advisory("LainCatatan", {120, 5640, 6960, 600})};
    PushButton TutupLain{*this, {"TutupLain", Parent::RefrigeranLainWindow, {5580, 6360, 1500, 375}, kCloseCaption}};

private:
    void compute();
    void clearResults();

    const Form1& form_;
    std::string computedWattage_;  // the WattOC the results shown were computed at
};

}  // namespace torvik
