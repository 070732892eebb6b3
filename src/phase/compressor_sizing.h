#pragma once
// The compressor of one press of Hitung3: its input power from the coefficient of
// performance at TE, corrected for TK, and the motor-size label of that power.

#include <span>

#include "phase/refrigerant_sizing.h"

namespace torvik {

// The heat load of one press, in the unit the capillary database's bands count.
constexpr double HeatLoad(double wattOC) { return wattOC * 3.6 / 4.12; }

// The divisor of the band that holds te, or 0 when none does (every TE the page
// allows for a refrigerant lies in one of its bands).
double CopDivisorAt(std::span<const CopBand> bands, double te);

// The steps of CompressorPower: the divisor at te, the power before and after the
// condensing-temperature correction.
struct CompressorSteps {
    double Divisor;
    double Uncorrected;
    double Power;
};
CompressorSteps CompressorPowerSteps(const RefrigerantSizing& refrigerant, double wattOC, double te, double tk);

// CompressorPower in W: WattOC / divisor at te, then corrected by the refrigerant's
// coefficient per °C that tk lies above or below 45 °C. Stays 0 when no band holds te.
inline double CompressorPower(const RefrigerantSizing& refrigerant, double wattOC, double te, double tk) {
    return CompressorPowerSteps(refrigerant, wattOC, te, tk).Power;
}

// The PK text for a motor size of compressorPK (upper bounds included).
const char* MotorSizeText(double compressorPK);

}  // namespace torvik
