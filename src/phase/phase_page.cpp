#include "phase/phase_page.h"

#include <string>
#include <string_view>

#include "phase/phase_sizing.h"
#include "phase/refrigerant.h"
#include "phase/refrigerant_sizing.h"
#include "phase/spin_temperatures.h"
#include "numbers/number_text.h"
#include "phase/phase_lists.h"

namespace torvik::phase {
namespace {

// The spin value that every refrigerant pick returns to, and its TE.
constexpr int kStartSpinValue = 6;
constexpr double kStartTe = -23.3;

// Kept: "###.#" of the temperature's 15-digit text: TK starts as "35" but reads "35." after a step up and down.
void showTemperature(TextBox& box, double temperature) {
    box.setText(FormatPattern(RoundTo15Digits(temperature), "###.#"));
}

// Hitung3 is enabled while both lists have an item picked.
void applyHitung3Rule(PhasePage& page) {
    page.Hitung3.setEnabled(!page.Refrigeran.textEmpty() && !page.KapDiameter.textEmpty());
}

void refrigeranClick(PhasePage& page) {
    applyHitung3Rule(page);
    clearPhaseResults(page);
    const auto refrigerant = static_cast<Refrigerant>(page.Refrigeran.selectedIndex());
    // Kept: every pick returns TE to step 6 ("-23.3") and sets only the minimum; TK keeps its value.
    page.SpinTE.setMinimum(SizingOf(refrigerant).SpinTeMinimum);
    page.SpinTE.setValue(kStartSpinValue);  // raises the TE handler when the value moves
    page.TE.setText(NumberToText(kStartTe));
}

void kapDiameterClick(PhasePage& page) {
    applyHitung3Rule(page);
    clearPhaseResults(page);
}

void spinTeValueChange(PhasePage& page) {
    const int v = page.SpinTE.value();
    showTemperature(page.TE, EvaporatorTemperature(v));
    clearPhaseResults(page);
}

void spinTkValueChange(PhasePage& page) {
    const int v = page.SpinTK.value();
    showTemperature(page.TK, CondensingTemperature(v));
    clearPhaseResults(page);
}

// Kept: TE and TK are stepped, never typed: a click into them or onto a spin hands the focus on.
void focusToPicture(PhasePage& page) { page.Picture1.setFocus(); }

void hitung3Click(PhasePage& page) {
    // Hitung3 is enabled only while both lists have an item picked.
    // Kept: the wattage is the one shown, rounded to 0.1 W; a shown "." counts as none.
    const std::string& wattText = page.WattOC.caption();
    if (!IsNumericText(wattText)) {
        page.showMessage(kNoWattageText, kNoWattageTitle);
        return;
    }
    const PhaseShown shown = SizePhaseCooler({static_cast<Refrigerant>(page.Refrigeran.selectedIndex()),
                                              TextToNumber(wattText), TextToNumber(page.TE.text()),
                                              TextToNumber(page.TK.text()), page.KapDiameter.selectedIndex()});
    // Kept: the motor size stays shown even when the range check below refuses the wattage.
    page.PK.setCaption(shown.pk.text, shown.pk.explanation);
    if (shown.refusal) {
        page.showMessage(shown.refusal->text, shown.refusal->title);
        return;
    }
    page.BP.setCaption(shown.bp.text, shown.bp.explanation);
    page.CC.setCaption(shown.cc.text, shown.cc.explanation);
    page.PanjangKap.setCaption(shown.length.text, shown.length.explanation);
    page.Pesan3.setCaption(shown.advice);
}

}  // namespace

void clearPhaseResults(PhasePage& page) {
    page.BP.setCaption("");
    page.PK.setCaption("");
    page.CC.setCaption("");
    page.PanjangKap.setCaption("");
    page.Pesan3.setCaption("");
}

void wire(PhasePage& page) {
    // The lists are part of the window as it is created.
    for (std::string_view item : kRefrigerantItems) page.Refrigeran.append(item);
    for (std::string_view item : kDiameterItems) page.KapDiameter.append(item);

    page.Refrigeran.onClick([&page] { refrigeranClick(page); });
    page.KapDiameter.onClick([&page] { kapDiameterClick(page); });
    page.SpinTE.onValueChange([&page] { spinTeValueChange(page); });
    page.SpinTK.onValueChange([&page] { spinTkValueChange(page); });
    page.SpinTE.onFocus([&page] { focusToPicture(page); });
    page.SpinTK.onFocus([&page] { focusToPicture(page); });
    page.TE.onClick([&page] { focusToPicture(page); });
    page.TK.onClick([&page] { focusToPicture(page); });
    page.Hitung3.onClick([&page] { hitung3Click(page); });
}

}  // namespace torvik::phase
