#include "phase/phase_sizing.h"

#include "model/joined_text.h"
#include "numbers/number_text.h"
#include "phase/capillary_database.h"
#include "phase/capillary_length.h"
#include "phase/compressor_sizing.h"
#include "phase/refrigerant_sizing.h"

namespace torvik::phase {
namespace {

const std::string kDegrees = " \u00B0C";

// The inputs as every explanation writes them, written once for all of them.
struct InputTexts {
    std::string wattOC;
    std::string te;
    std::string tk;
};

std::string MotorExplanation(const RefrigerantSizing& sizing, const CompressorSteps& steps, const PhaseInputs& in,
                             const InputTexts& texts, double compressorPK, const char* pkText) {
    static const std::string kReferenceTkText = NumberToText(kReferenceTk);
    static const std::string kWattPerPkText = NumberToText(kWattPerPk);
    const std::string power = DecimalText(steps.Power, 2);
    std::string out;
    if (steps.Divisor == 0)
        AppendJoined(out, "TE ", texts.te, kDegrees, " di luar tabel COP: daya kompresor 0 W\n");
    else
        AppendJoined(out, "Daya kompresor = ", texts.wattOC, " W / COP ", NumberPiece(steps.Divisor), " (TE ",
                     texts.te, kDegrees, ") = ", DecimalPiece(steps.Uncorrected, 2), " W\n");
    if (in.tk > kReferenceTk || in.tk < kReferenceTk)
        AppendJoined(out, "Koreksi TK ", texts.tk, kDegrees, ": \u00D7 (1 + ", NumberPiece(sizing.K), " \u00D7 (",
                     texts.tk, " - ", kReferenceTkText, ")) = ", power, " W\n");
    else
        AppendJoined(out, "TK ", texts.tk, kDegrees, ": tanpa koreksi\n");
    AppendJoined(out, power, " W / ", kWattPerPkText, " W per PK = ", DecimalPiece(compressorPK, 4), " PK \u2192 ",
                 pkText, " PK");
    return out;
}

}  // namespace

PhaseShown SizePhaseCooler(const PhaseInputs& in) {
    const RefrigerantSizing& sizing = SizingOf(in.refrigerant);
    const std::string name = kRefrigerantNames[static_cast<int>(in.refrigerant)];
    PhaseShown shown;

    const InputTexts texts{NumberToText(in.wattOC), NumberToText(in.te), NumberToText(in.tk)};
    const CompressorSteps steps = CompressorPowerSteps(sizing, in.wattOC, in.te, in.tk);
    const double compressorPK = steps.Power / kWattPerPk;
    const char* pkText = MotorSizeText(compressorPK);
    shown.pk = {pkText, MotorExplanation(sizing, steps, in, texts, compressorPK, pkText)};

    if (in.wattOC < sizing.MinWatt || in.wattOC > sizing.MaxWatt) {
        shown.refusal = Refusal{sizing.RangeText, sizing.RangeTitle};
        return shown;
    }

    const BackPressureClass side = BackPressureClassFor(in.te);
    const bool lbp = side == BackPressureClass::Lbp;
    const std::string bpText = lbp ? "LBP" : "HBP/MBP";
    static const std::string kLbpHighestTeText = NumberToText(kLbpHighestTe);
    shown.bp = {bpText,
                Joined("TE ", texts.te, kDegrees, lbp ? " \u2264 " : " > ", kLbpHighestTeText, kDegrees, ": ", bpText)};
    const std::string ccText = lbp ? sizing.CcLbp : sizing.CcHbpMbp;
    shown.cc = {ccText, Joined(name, " dengan kompresor ", bpText, ": ", ccText)};

    // Two loads inside the accepted wattages lie outside the database (R-12 at 80.0 and
    // 80.1 W, R-404a HBP/MBP above 320 load): no length can be given for them.
    const double heatLoad = HeatLoad(in.wattOC);
    const CapillaryBand* band = FindCapillaryBand(in.refrigerant, side, heatLoad);
    if (band == nullptr) {
        shown.noBand = true;
        shown.advice = kNoBandText;
        return shown;
    }
    const std::string heatLoadText = DecimalText(heatLoad, 3);
    const CapillaryLengthShown length =
        CapillaryLength(*band, heatLoad, side, in.te, in.tk, CapillaryDiameter(in.diameter),
                        {texts.te, texts.tk, heatLoadText});
    shown.length = {length.Length, Joined("Beban panas = ", texts.wattOC, " W \u00D7 3.6 / 4.12 = ", heatLoadText,
                                          "\nDatabase kapiler ", name, " ", bpText, "\n", length.Explanation)};
    shown.advice = length.Advice;
    return shown;
}

}  // namespace torvik::phase
