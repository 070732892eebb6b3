#pragma once
// The length of an adiabatic capillary tube that passes a given mass flow from the
// condenser to the evaporator pressure: the homogeneous equilibrium model of a flashing
// flow. A subcooled liquid run to the flash point, then a two-phase run in
// thermodynamic equilibrium, both phases at one velocity, to the evaporator pressure or
// to the choking point, whichever comes first. Stepped along the saturation line, or,
// for comparison, in closed form along an approximate line of the mixture's volume.

#include <optional>

#include "phase/refrigerant_properties.h"

namespace torvik {

// Drawn tubing: 0.0015 mm (Moody, "Friction factors for pipe flow", Trans. ASME 66
// (1944) 671-684, the absolute roughness of drawn tubing, 0.000005 ft).
inline constexpr double kCapillaryRoughness = 1.5e-6;

// The loss of a sharp-edged inlet flush with the header wall, in velocity heads of the
// liquid (Idelchik, Handbook of Hydraulic Resistance, inlet coefficient 0.5).
inline constexpr double kCapillaryInletLoss = 0.5;

// How the two-phase run averages the viscosities of its liquid and vapour.
enum class TwoPhaseViscosity { McAdams, Cicchitti, Dukler };

// How the two-phase run is solved. Homogeneous: stepped along the saturation line, the
// quality from the energy balance at each step. Algebraic: in closed form, after the
// explicit approach of Hermes, Melo and Knabben, "Algebraic solution of capillary tube
// flows, Part I: Adiabatic capillary tubes", Appl. Therm. Eng. 30 (2010) 449-457: the
// mixture's volume on a line in 1/p, v = v'(1 + phi (pf / p - 1)), through the flash
// point and the isenthalpic outlet state, one friction factor for the run, and the
// momentum balance integrated exactly, choking where dv/dp = -1 / G^2. Only the
// paper's abstract could be read; the volume line and the mean friction factor are
// this model's own choice in its manner, no coefficient of the paper is used.
enum class CapillarySolution { Homogeneous, Algebraic };

struct CapillaryInputs {
    Fluid Refrigerant;
    double MassFlow;                         // kg/s
    double Bore;                             // m, the inner diameter
    double InletPressure;                    // Pa, the condenser pressure
    double InletTemperature;                 // K, the subcooled liquid's
    double OutletPressure;                   // Pa, the evaporator pressure
    double Roughness = kCapillaryRoughness;  // m
    double FrictionFactor = 1.0;             // a multiplier of every friction factor
    TwoPhaseViscosity Mixing = TwoPhaseViscosity::McAdams;
    CapillarySolution Solution = CapillarySolution::Homogeneous;
    // K: a study of delayed flashing. The liquid stays liquid, metastable, down to the
    // saturation pressure this far below its temperature, then flashes to equilibrium.
    double FlashDelay = 0.0;
};

struct CapillaryResult {
    double Length;         // m
    double LiquidLength;   // m, of it the subcooled run
    double FlashPressure;  // Pa, where the liquid starts to boil
    double ExitPressure;   // Pa: the outlet pressure, or the choking pressure above it
    double ExitQuality;    // vapour mass fraction at the exit
    bool Choked;           // the flow reached its critical velocity inside the tube
};

// Darcy friction factor of Churchill, "Friction-factor equation spans all fluid-flow
// regimes", Chem. Eng. 84 (1977) 91-92: laminar, transition and rough turbulent in one.
double ChurchillFriction(double reynolds, double relativeRoughness);

// The viscosity of the two-phase mixture at quality x, by McAdams, Woods and Heroman,
// Trans. ASME 64 (1942) 193-200, 1 / mu = x / mu'' + (1 - x) / mu'; by Cicchitti,
// Lombardi, Silvestri, Soldaini and Zavattarelli, Energia Nucleare 7 (1960) 407-425,
// mu = x mu'' + (1 - x) mu'; or by Dukler, Wicks and Cleveland, AIChE J. 10 (1964)
// 44-51, mu = (x v'' mu'' + (1 - x) v' mu') / v with v = x v'' + (1 - x) v'.
double TwoPhaseViscosityOf(TwoPhaseViscosity model, double quality, double liquidViscosity, double vapourViscosity,
                           double liquidVolume, double vapourVolume);

// None when the inputs are not positive and finite (the flash delay not negative), the
// inlet is not a liquid below its condenser pressure's saturation, the outlet pressure
// is not below the inlet's, or the bore is too narrow for the flow: the inlet loss
// alone drops more than the two pressures leave, or the flow chokes as it enters.
std::optional<CapillaryResult> CapillaryTubeLength(const CapillaryInputs& inputs);

}  // namespace torvik
