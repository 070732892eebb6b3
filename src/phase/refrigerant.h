#pragma once
// The two choices that select every table of the phase-cooling page: the refrigerant
// (its position in the Refrigeran list) and the compressor's back-pressure side.

namespace torvik {

// Position in the Refrigeran list.
enum class Refrigerant { R22, R12, R404a, R134a };
inline constexpr int kRefrigerantCount = 4;

// The short names, as the range messages and the explanations write them.
inline constexpr const char* kRefrigerantNames[kRefrigerantCount] = {"R-22", "R-12", "R-404a", "R-134a"};

enum class BackPressureClass { Lbp, HbpMbp };

// Evaporator temperatures at or below this (°C) take the low-back-pressure side, for
// every refrigerant.
inline constexpr double kLbpHighestTe = -14.15;

// The reference condensing temperature (°C) of the compressor power and of the
// capillary length.
inline constexpr int kReferenceTk = 45;

constexpr BackPressureClass BackPressureClassFor(double te) {
    return te <= kLbpHighestTe ? BackPressureClass::Lbp : BackPressureClass::HbpMbp;
}

// The capillary bore in mm of position i of the KapDiameter list.
// Kept: i / 10 + 0.6 in this order, as the window computes it: the 0.9 mm bore is 0.8999999999999999.
constexpr double CapillaryDiameter(int position) { return position / 10.0 + 0.6; }

}  // namespace torvik
