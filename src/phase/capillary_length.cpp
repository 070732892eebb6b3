#include "phase/capillary_length.h"

#include <cmath>

#include "shell/helpers.h"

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
    return lengthWarm - ((reference.Warm - te) * (lengthWarm - lengthCold)) / reference.Span;
}

double ScaleToDiameter(double length, double refDiameter, double diameter) {
    const double ratio = diameter / refDiameter;
    return length * std::pow(ratio, kDiameterExponent);
}

std::string CorrectForCondensing(std::string lengthText, double tk) {
    const int n = static_cast<int>(TextToNumber(FormatPattern(tk, "####")));
    if (tk > kReferenceTk)
        for (int i = 0; i < n - kReferenceTk; ++i) lengthText = NumberToText(TextToNumber(lengthText) * kStepFactor);
    if (tk < kReferenceTk)
        for (int i = 0; i < kReferenceTk - n; ++i) lengthText = NumberToText(TextToNumber(lengthText) / kStepFactor);
    return lengthText;
}

CapillaryLengthShown ShowLength(double length) {
    CapillaryLengthShown shown{FormatPattern(length, "####"), ""};
    const double cm = TextToNumber(shown.Length);
    if (cm < kShortestAdvised) shown.Advice = kTooShortAdvice;
    if (cm > kLongestAdvised) shown.Advice = kTooLongAdvice;
    return shown;
}

CapillaryLengthShown CapillaryLength(const CapillaryBand& band, double heatLoad, BackPressureClass side, double te,
                                     double tk, double diameter) {
    const double atRefDiameter = LengthAtTe(band, heatLoad, side, te);
    const double length = ScaleToDiameter(atRefDiameter, band.RefDiameter, diameter);
    const std::string corrected = CorrectForCondensing(NumberToText(length), tk);
    return ShowLength(TextToNumber(corrected));
}

}  // namespace torvik
