#include "phase/capillary_length.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "model/joined_text.h"
#include "numbers/number_text.h"

namespace torvik {
namespace {

constexpr double kDiameterExponent = 5.4;
constexpr double kStepFactor = 1.02;  // per whole degree of TK away from 45 °C
constexpr double kShortestAdvised = 150;
constexpr double kLongestAdvised = 500;

// A side's two reference temperatures as the explanation writes them.
struct ReferenceTexts {
    std::string cold;  // "-29.9 °C"
    std::string warm;
};

const ReferenceTexts& ReferenceTextsOf(BackPressureClass side) {
    static const auto kTexts = [] {
        std::array<ReferenceTexts, 2> texts;
        for (const BackPressureClass s : {BackPressureClass::Lbp, BackPressureClass::HbpMbp}) {
            const TeReference reference = TeReferenceOf(s);
            texts[s == BackPressureClass::Lbp] = {Joined(NumberPiece(reference.Warm - reference.Span), " \u00B0C"),
                                                  Joined(NumberPiece(reference.Warm), " \u00B0C")};
        }
        return texts;
    }();
    return kTexts[side == BackPressureClass::Lbp];
}

// The band's line of the explanation, kept for the next press in the same band.
const std::string& BandLine(const CapillaryBand& band, const ReferenceTexts& reference,
                            const std::string& refDiameter) {
    static CapillaryBand lastBand{};
    static const ReferenceTexts* lastReference = nullptr;
    static std::string line;
    const bool same = lastReference == &reference && band.LoadMin == lastBand.LoadMin &&
                      band.LoadMax == lastBand.LoadMax && band.LengthMinLoadCold == lastBand.LengthMinLoadCold &&
                      band.LengthMinLoadWarm == lastBand.LengthMinLoadWarm &&
                      band.LengthMaxLoadCold == lastBand.LengthMaxLoadCold &&
                      band.LengthMaxLoadWarm == lastBand.LengthMaxLoadWarm && band.RefDiameter == lastBand.RefDiameter;
    if (same) return line;
    lastBand = band;
    lastReference = &reference;
    const std::string loadMin = Joined(Digits(band.LoadMin));
    const std::string loadMax = Joined(Digits(band.LoadMax));
    line = Joined("Rentang beban ", loadMin, "\u2013", loadMax, " (TE ", reference.cold, " / ", reference.warm,
                  "): ", Digits(band.LengthMinLoadCold), " / ", Digits(band.LengthMinLoadWarm), " cm pada beban ",
                  loadMin, ", ", Digits(band.LengthMaxLoadCold), " / ", Digits(band.LengthMaxLoadWarm),
                  " cm pada beban ", loadMax, ", diameter ", refDiameter, " mm\n");
    return line;
}

}  // namespace

LoadLengths LengthsAtLoad(const CapillaryBand& band, double heatLoad) {
    const double loadMin = band.LoadMin;
    const double loadSpan = band.LoadMax - loadMin;
    const double minCold = band.LengthMinLoadCold;
    const double minWarm = band.LengthMinLoadWarm;
    return {minCold - ((heatLoad - loadMin) * (minCold - band.LengthMaxLoadCold)) / loadSpan,
            minWarm - ((heatLoad - loadMin) * (minWarm - band.LengthMaxLoadWarm)) / loadSpan};
}

double LengthAtTe(const LoadLengths& lengths, BackPressureClass side, double te) {
    const TeReference reference = TeReferenceOf(side);
    // Kept: a TE beyond the two references extends the straight line; it is not clamped.
    return lengths.Warm - ((reference.Warm - te) * (lengths.Warm - lengths.Cold)) / reference.Span;
}

double LengthAtTe(const CapillaryBand& band, double heatLoad, BackPressureClass side, double te) {
    return LengthAtTe(LengthsAtLoad(band, heatLoad), side, te);
}

double ScaleToDiameter(double length, double refDiameter, double diameter) {
    const double ratio = diameter / refDiameter;
    return length * std::pow(ratio, kDiameterExponent);
}

int CondensingSteps(double tk) {
    // Kept: the test compares TK itself with 45 °C, the count uses it rounded (45.3 makes no step).
    const int n = static_cast<int>(TextToNumber(FormatPattern(tk, "####")));
    if (tk > kReferenceTk) return std::max(n - kReferenceTk, 0);
    if (tk < kReferenceTk) return -std::max(kReferenceTk - n, 0);
    return 0;
}

double CorrectForCondensing(double length, double tk) {
    // Kept: each step reads the 15-digit text of the length back and writes it again.
    double shown = RoundTo15Digits(length);
    const int steps = CondensingSteps(tk);
    for (int i = 0; i < steps; ++i) shown = RoundTo15Digits(shown * kStepFactor);
    for (int i = 0; i < -steps; ++i) shown = RoundTo15Digits(shown / kStepFactor);
    return shown;
}

CapillaryLengthShown CapillaryLengthText(double length) {
    CapillaryLengthShown shown{FormatPattern(length, "####"), "", ""};
    // Kept: the advice judges the whole centimetres shown (149.6 shows "150" and no advice).
    const double cm = TextToNumber(shown.Length);
    if (cm < kShortestAdvised) shown.Advice = kTooShortAdvice;
    if (cm > kLongestAdvised) shown.Advice = kTooLongAdvice;
    return shown;
}

CapillaryLengthShown CapillaryLength(const CapillaryBand& band, double heatLoad, BackPressureClass side, double te,
                                     double tk, double diameter) {
    return CapillaryLength(band, heatLoad, side, te, tk, diameter,
                           {NumberToText(te), NumberToText(tk), DecimalText(heatLoad, 3)});
}

CapillaryLengthShown CapillaryLength(const CapillaryBand& band, double heatLoad, BackPressureClass side, double te,
                                     double tk, double diameter, const LengthTexts& texts) {
    const LoadLengths atLoad = LengthsAtLoad(band, heatLoad);
    const double atRefDiameter = LengthAtTe(atLoad, side, te);
    const double length = ScaleToDiameter(atRefDiameter, band.RefDiameter, diameter);
    const double corrected = CorrectForCondensing(length, tk);
    CapillaryLengthShown shown = CapillaryLengthText(corrected);

    // What does not change from press to press is written once: the references' and
    // the constants' texts, and the band's line while the presses stay in one band.
    const ReferenceTexts& reference = ReferenceTextsOf(side);
    static const std::string kExponentText = NumberToText(kDiameterExponent);
    static const std::string kStepText = NumberToText(kStepFactor);
    auto cm = [](double value) { return Joined(DecimalPiece(value, 3), " cm"); };
    const std::string refDiameter = DecimalText(band.RefDiameter, 3);
    const std::string diameterText = DecimalText(diameter, 3);
    std::string& out = shown.Explanation;
    out = BandLine(band, reference, refDiameter);
    AppendJoined(out, "Interpolasi beban ", texts.heatLoad, ": ", cm(atLoad.Cold), " pada TE ", reference.cold, ", ",
                 cm(atLoad.Warm), " pada TE ", reference.warm, "\n");
    AppendJoined(out, "Interpolasi TE ", texts.te, " \u00B0C: ", cm(atRefDiameter), "\n");
    AppendJoined(out, "Diameter ", diameterText, " mm: \u00D7 (", diameterText, " / ", refDiameter, ")^", kExponentText,
                 " = ", cm(length), "\n");
    const int steps = CondensingSteps(tk);
    AppendJoined(out, "TK ", texts.tk, " \u00B0C: ");
    if (steps == 0)
        out += "tanpa koreksi";
    else
        AppendJoined(out, steps > 0 ? "\u00D7 " : "/ ", kStepText,
                     steps == 1 || steps == -1 ? "" : Joined('^', NumberPiece(steps > 0 ? steps : -steps)), " = ",
                     cm(corrected));
    AppendJoined(out, ", dibulatkan ", SentencePiece(shown.Length), " cm");
    return shown;
}

}  // namespace torvik
