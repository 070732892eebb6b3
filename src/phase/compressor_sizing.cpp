#include "phase/compressor_sizing.h"

#include <iterator>

namespace torvik {

double CopDivisorAt(std::span<const CopBand> bands, double te) {
    for (const CopBand& band : bands) {
        const bool aboveLow = band.LowIncluded ? te >= band.TeLow : te > band.TeLow;
        if (aboveLow && te <= band.TeHigh) return band.Divisor;
    }
    return 0;
}

CompressorSteps CompressorPowerSteps(const RefrigerantSizing& refrigerant, double wattOC, double te, double tk) {
    double power = 0;
    const double divisor = CopDivisorAt(refrigerant.CopBands, te);
    if (divisor != 0) power = wattOC / divisor;
    const double uncorrected = power;

    // Two branches, as the window computes them: the single factor 1 + k (tk - 45) can round differently.
    const double k = refrigerant.K;
    if (tk > kReferenceTk) power = power + power * ((tk - kReferenceTk) * k);
    if (tk < kReferenceTk) power = power - power * ((kReferenceTk - tk) * k);
    return {divisor, uncorrected, power};
}

const char* MotorSizeText(double compressorPK) {
    for (const MotorSizeBand& band : kMotorSizeBands)
        if (compressorPK > band.Above) return band.Text;
    return kMotorSizeBands[std::size(kMotorSizeBands) - 1].Text;  // only a NaN gets here
}

}  // namespace torvik
