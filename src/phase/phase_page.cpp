#include "phase/phase_page.h"

#include <string>

#include "phase/capillary_database.h"
#include "phase/capillary_length.h"
#include "phase/compressor_sizing.h"
#include "phase/refrigerant.h"
#include "phase/refrigerant_sizing.h"
#include "shell/form1.h"
#include "shell/helpers.h"

namespace torvik {
namespace phase {
namespace {

constexpr const char* kNoWattageText = "Hitung wattage CPU (overclock) terlebih dahulu di tab CPU";
constexpr const char* kNoWattageTitle = "Wattage CPU Error";
constexpr const char* kNoBandText = "Beban panas diluar database kapiler, panjang kapiler tidak dapat dihitung";

// The spin value that every refrigerant pick returns to, and its TE.
constexpr int kStartSpinValue = 6;
constexpr double kStartTe = -23.3;

// Writes a spin temperature as "###.#" of its 15-digit text read back; the full text
// that stands in the box for a moment is never seen, and the box has no change handler.
void showTemperature(TextBox& box, double temperature) {
    box.setText(FormatPattern(RoundTo15Digits(temperature), "###.#"));
}

}  // namespace

void clearPhaseResults(Form1& form) {
    form.BP.setCaption("");
    form.PK.setCaption("");
    form.CC.setCaption("");
    form.PanjangKap.setCaption("");
    form.Pesan3.setCaption("");
}

void applyHitung3Rule(Form1& form) {
    form.Hitung3.setEnabled(!form.Refrigeran.textEmpty() && !form.KapDiameter.textEmpty());
}

void refrigeranClick(Form1& form) {
    applyHitung3Rule(form);
    clearPhaseResults(form);
    const auto refrigerant = static_cast<Refrigerant>(form.Refrigeran.selectedIndex());
    form.SpinTE.setMinimum(SizingOf(refrigerant).SpinTeMinimum);
    form.SpinTE.setValue(kStartSpinValue);  // raises the TE handler when the value moves
    form.TE.setText(NumberToText(kStartTe));
}

void kapDiameterClick(Form1& form) {
    applyHitung3Rule(form);
    clearPhaseResults(form);
}

void spinTeValueChange(Form1& form) {
    const int v = form.SpinTE.value();
    showTemperature(form.TE, (5 * v - 72) / 1.8);
    clearPhaseResults(form);
}

void spinTkValueChange(Form1& form) {
    const int v = form.SpinTK.value();
    showTemperature(form.TK, (5 * v + 33) / 1.8);
    clearPhaseResults(form);
}

void focusToPicture(Form1& form) { form.Picture1.setFocus(); }

void hitung3Click(Form1& form) {
    // Hitung3 is enabled only while both lists have an item picked.
    const std::string& wattText = form.WattOC.caption();
    if (!IsNumericText(wattText)) {
        form.ShowMessage(kNoWattageText, kNoWattageTitle);
        return;
    }
    const double wattOC = TextToNumber(wattText);
    const double heatLoad = wattOC * 3.6 / 4.12;

    const auto refrigerant = static_cast<Refrigerant>(form.Refrigeran.selectedIndex());
    const RefrigerantSizing& sizing = SizingOf(refrigerant);
    const double te = TextToNumber(form.TE.text());
    const double tk = TextToNumber(form.TK.text());

    const double compressorPower = CompressorPower(sizing, wattOC, te, tk);
    const double compressorPK = compressorPower / kWattPerPk;
    form.PK.setCaption(MotorSizeText(compressorPK));

    if (wattOC < sizing.MinWatt || wattOC > sizing.MaxWatt) {
        form.ShowMessage(sizing.RangeText, sizing.RangeTitle);
        return;
    }

    const BackPressureClass side = BackPressureClassFor(te);
    if (side == BackPressureClass::Lbp) {
        form.BP.setCaption("LBP");
        form.CC.setCaption(sizing.CcLbp);
    } else {
        form.BP.setCaption("HBP/MBP");
        form.CC.setCaption(sizing.CcHbpMbp);
    }

    // Two loads inside the accepted wattages lie outside the database (R-12 at 80.0 and
    // 80.1 W, R-404a HBP/MBP above 320 load): no length can be given for them.
    const CapillaryBand* band = FindCapillaryBand(refrigerant, side, heatLoad);
    if (band == nullptr) {
        form.PanjangKap.setCaption("");
        form.Pesan3.setCaption(kNoBandText);
        return;
    }

    const double diameter = CapillaryDiameter(form.KapDiameter.selectedIndex());
    const CapillaryLengthShown shown = CapillaryLength(*band, heatLoad, side, te, tk, diameter);
    form.PanjangKap.setCaption(shown.Length);
    form.Pesan3.setCaption(shown.Advice);
}

}  // namespace phase

void wirePhasePage(Form1& form) {
    form.Refrigeran.onClick([&form] { phase::refrigeranClick(form); });
    form.KapDiameter.onClick([&form] { phase::kapDiameterClick(form); });
    form.SpinTE.onValueChange([&form] { phase::spinTeValueChange(form); });
    form.SpinTK.onValueChange([&form] { phase::spinTkValueChange(form); });
    form.SpinTE.onFocus([&form] { phase::focusToPicture(form); });
    form.SpinTK.onFocus([&form] { phase::focusToPicture(form); });
    form.TE.onClick([&form] { phase::focusToPicture(form); });
    form.TK.onClick([&form] { phase::focusToPicture(form); });
    form.Hitung3.onClick([&form] { phase::hitung3Click(form); });
}

}  // namespace torvik
