#include "phase/capillary_length.h"

#include <cmath>

#include "numbers/number_text.h"

namespace torvik {
namespace {

constexpr double kDiameterExponent = 5.4;
constexpr double kStepFactor = 1.02;  // per whole degree of TK away from 45 °C
constexpr double kShortestAdvised = 150;
constexpr double kLongestAdvised = 500;

}  // namespace

double LengthAtTe(const CapillaryBand& band, double heatLoad, BackPressureClass side, double te) {
    const double loadMin = band.LoadMin;
    const double loadSpan = band.LoadMax - loadMin;
    const double minCold = band.LengthMinLoadCold;
    const double minWarm = band.LengthMinLoadWarm;
    const double lengthCold = minCold - ((heatLoad - loadMin) * (minCold - band.LengthMaxLoadCold)) / loadSpan;
    const double lengthWarm = minWarm - ((heatLoad - loadMin) * (minWarm - band.LengthMaxLoadWarm)) / loadSpan;

    const TeReference reference = TeReferenceOf(side);
    // Kept: a TE beyond the two references extends the straight line; it is not clamped.
    return lengthWarm - ((reference.Warm - te) * (lengthWarm - lengthCold)) / reference.Span;
}

double ScaleToDiameter(double length, double refDiameter, double diameter) {
    const double ratio = diameter / refDiameter;
    return length * std::pow(ratio, kDiameterExponent);
}

double CorrectForCondensing(double length, double tk) {
    // Kept: each step reads the 15-digit text of the length back and writes it again.
    double shown = RoundTo15Digits(length);
    // Kept: the test is on TK, the count on TK rounded to whole degrees, so 45.3 passes and makes no step.
    const int n = static_cast<int>(TextToNumber(FormatPattern(tk, "####")));
    if (tk > kReferenceTk)
        for (int i = 0; i < n - kReferenceTk; ++i) shown = RoundTo15Digits(shown * kStepFactor);
    if (tk < kReferenceTk)
        for (int i = 0; i < kReferenceTk - n; ++i) shown = RoundTo15Digits(shown / kStepFactor);
    return shown;
}

CapillaryLengthShown ShowLength(double length) {
    CapillaryLengthShown shown{FormatPattern(length, "####"), ""};
    // Kept: the advice judges the whole centimetres shown (149.6 shows "150" and no advice).
    const double cm = TextToNumber(shown.Length);
    if (cm < kShortestAdvised) shown.Advice = kTooShortAdvice;
    if (cm > kLongestAdvised) shown.Advice = kTooLongAdvice;
    return shown;
}

CapillaryLengthShown CapillaryLength(const CapillaryBand& band, double heatLoad, BackPressureClass side, double te,
                                     double tk, double diameter) {
    const double atRefDiameter = LengthAtTe(band, heatLoad, side, te);
    const double length = ScaleToDiameter(atRefDiameter, band.RefDiameter, diameter);
    return ShowLength(CorrectForCondensing(length, tk));
}

}  // namespace torvik
