#pragma once
// What a press of "Hitung" in "Refrigeran lain" writes: the vapour cycle and the
// capillary tube of the physical model (vapour_cycle.h, capillary_model.h) for the
// typed inputs, each result as its text and its explanation, or why the inputs are
// refused. One plain function, so that the window and its tests cannot disagree.

#include <optional>
#include <string>

#include "phase/phase_sizing.h"
#include "phase/refrigerant_properties.h"

namespace torvik::phase {

// Each fluid as the list of the window names it, with its safety class and its GWP.
struct FluidFacts {
    const char* Item;         // the list's item: the name first
    const char* SafetyClass;  // ISO 817 / ASHRAE 34
    bool Flammable;           // A3: the small charge limits apply
    int Gwp;                  // 100 years, IPCC AR4
};

// Safety classes: ASHRAE 34 / ISO 817 (A1 no flame propagation, A3 higher flammability).
// GWP over 100 years from IPCC AR4 (2007), WG1 ch. 2 table 2.14, the values the EU
// F-gas Regulation 517/2014 (Annex IV) and the Kigali Amendment count with: R-22 1810,
// R-12 10900, R-134a 1430; R-404A 3922 is its mass-weighted blend of R-125 (44 %, 3500),
// R-143a (52 %, 4470) and R-134a (4 %); the hydrocarbons' 3 (propane, isobutane) and 2
// (propylene) are the AR4-based figures of that Annex IV.
inline constexpr FluidFacts kFluidFacts[kFluidCount] = {
    {"R-290 (propana) - hidrokarbon", "A3", true, 3},    {"R-600a (isobutana) - hidrokarbon", "A3", true, 3},
    {"R-1270 (propilena) - hidrokarbon", "A3", true, 2}, {"R-22 - HCFC, pembanding", "A1", false, 1810},
    {"R-12 - CFC, pembanding", "A1", false, 10900},      {"R-404a - HFC campuran, pembanding", "A1", false, 3922},
    {"R-134a - HFC, pembanding", "A1", false, 1430},
};

// What the window starts with; the subcooling and superheat are the cycle's defaults.
inline constexpr const char* kModelStartTe = "-30";
inline constexpr const char* kModelStartTk = "40";
inline constexpr const char* kModelStartBore = "0.6";
inline constexpr const char* kModelStartSubcooling = "5";
inline constexpr const char* kModelStartSuperheat = "5";
// The bores the window takes, in mm.
inline constexpr double kModelBoreMin = 0.5;
inline constexpr double kModelBoreMax = 1.2;
// The subcooling and superheat it takes, in K.
inline constexpr double kModelDeltaMax = 20;

// The inputs as typed: the CPU page's WattOC as shown, the rest as the window's boxes hold them.
struct ModelTexts {
    Fluid fluid;
    std::string wattOC;
    std::string te;
    std::string tk;
    std::string bore;
    std::string subcooling;
    std::string superheat;
};

// The titles of its refusals; a press without WattOC is refused as Hitung3 refuses it.
inline constexpr const char* kTeTitle = "Temperatur Evaporator Error";
inline constexpr const char* kTkTitle = "Temperatur Kondensasi Error";
inline constexpr const char* kBoreTitle = "Diameter Kapiler Error";
inline constexpr const char* kSubcoolingTitle = "Subcooling Error";
inline constexpr const char* kSuperheatTitle = "Superheat Error";
inline constexpr const char* kNoCycleTitle = "Refrigeran Error";
inline constexpr const char* kModelRefusalTitles[] = {kTeTitle,         kTkTitle,        kBoreTitle,
                                                      kSubcoolingTitle, kSuperheatTitle, kNoCycleTitle};

// A refusal whose text may name the fluid's own limits.
struct ModelRefusal {
    std::string text;
    const char* title;
};

struct ModelShown {
    std::optional<ModelRefusal> refusal;  // nothing below is written then
    Shown evaporator;                     // bar absolute first, the gauge reading beside
    Shown condenser;
    Shown ratio;
    Shown massFlow;
    Shown displacement;
    Shown cop;
    Shown pk;
    Shown length;        // empty when no tube of the bore passes the flow
    std::string advice;  // about the length: outside 150-500 cm, or no length
    Shown safety;
    Shown gwp;
    std::string note;  // the evaporator under atmospheric pressure
};

ModelShown SizeByModel(const ModelTexts& in);

}  // namespace torvik::phase
