#include "heatsink/heatsink_page.h"

#include <string>

#include "heatsink/heatsink_mode.h"
#include "heatsink/heatsink_table.h"
#include "numbers/number_text.h"

namespace torvik::heatsink {
namespace {

constexpr const char* kWattageTitle = "CPU Wattage Error";

// The input of the chosen mode has the window background, the others the button face.
BackColour roleFor(bool inUse) { return inUse ? BackColour::Window : BackColour::ButtonFace; }

// The mode of the chosen option; ByBrand while none is chosen yet.
HeatsinkMode chosenMode(const HeatsinkPage& page) {
    if (page.Cek2.chosen()) return HeatsinkMode::Custom;
    if (page.Cek3.chosen()) return HeatsinkMode::FromDefaultTemperature;
    return HeatsinkMode::ByBrand;
}

void modeClick(HeatsinkPage& page, HeatsinkMode mode) {
    const bool byBrand = mode == HeatsinkMode::ByBrand;
    const bool custom = mode == HeatsinkMode::Custom;
    const bool fromDefault = mode == HeatsinkMode::FromDefaultTemperature;

    page.MerkHSF.setBackground(roleFor(byBrand));
    page.CWHSF.setBackground(roleFor(custom));
    page.DefTemp.setBackground(roleFor(fromDefault));

    // Emptying a box runs its change handler here, while the box is still enabled.
    if (!custom) page.CWHSF.setText("");
    if (!fromDefault) page.DefTemp.setText("");

    // The clicked option is chosen already, so this raises nothing.
    OptionButton& own = byBrand ? page.Cek1 : custom ? page.Cek2 : page.Cek3;
    own.setChosen(true);
    for (OptionButton* option : {&page.Cek1, &page.Cek2, &page.Cek3})
        if (option != &own) option->setChosen(false);

    page.MerkHSF.setEnabled(byBrand);
    page.CWHSF.setEnabled(custom);
    page.DefTemp.setEnabled(fromDefault);

    if (byBrand) {
        page.MerkHSF.fill(kHeatsinks, [](const HeatsinkSpec& row) { return row.Name; });
        page.OCTemp.setCaption("");
    } else {
        page.OCTemp.setCaption("");
        page.MerkHSF.clear();
    }
}

// Kept: each of these four sets Hitung2 from its own texts, whatever the mode: the last one run decides.
void merkClick(HeatsinkPage& page) {
    page.Hitung2.setEnabled(!page.MerkHSF.textEmpty() && !page.CaseTemp.text().empty());
    page.OCTemp.setCaption("");
}

void customChange(HeatsinkPage& page) {
    page.Hitung2.setEnabled(!page.CWHSF.text().empty() && !page.CaseTemp.text().empty());
    page.OCTemp.setCaption("");
}

void defaultTemperatureChange(HeatsinkPage& page) {
    page.Hitung2.setEnabled(!page.DefTemp.text().empty() && !page.CaseTemp.text().empty());
    page.OCTemp.setCaption("");
}

void caseTemperatureChange(HeatsinkPage& page) {
    page.Hitung2.setEnabled(!page.CaseTemp.text().empty());
    page.OCTemp.setCaption("");
}

void hitungClick(HeatsinkPage& page) {
    // Kept: the wattage is the one shown, rounded to 0.1 W; a shown "." counts as none.
    const std::string& wattageText = page.WattOC.caption();
    if (!IsNumericText(wattageText)) {
        page.showMessage("Hitung wattage CPU (overclock) terlebih dahulu di tab CPU", kWattageTitle);
        return;
    }
    const Cooling cooling = ResolveCooling(CoolerInputsOf(page));
    if (cooling.refusal) {
        page.showMessage(cooling.refusal->text, cooling.refusal->title);
        return;
    }
    const TemperatureShown shown = CpuTemperatureText(TextToNumber(wattageText), cooling);
    if (shown.refusal) {
        page.showMessage(shown.refusal->text, shown.refusal->title);
        return;
    }
    page.OCTemp.setCaption(shown.text, shown.explanation);
}

}  // namespace

CoolerInputs CoolerInputsOf(const HeatsinkPage& page) {
    return {chosenMode(page),         page.MerkHSF.selectedIndex(), page.CWHSF.text(), page.DefTemp.text(),
            page.CaseTemp.text(), page.WattDef.caption()};
}

void wattageCleared(HeatsinkPage& page) { page.OCTemp.setCaption(""); }

void wire(HeatsinkPage& page) {
    page.Cek1.onClick([&page] { modeClick(page, HeatsinkMode::ByBrand); });
    page.Cek2.onClick([&page] { modeClick(page, HeatsinkMode::Custom); });
    page.Cek3.onClick([&page] { modeClick(page, HeatsinkMode::FromDefaultTemperature); });
    page.MerkHSF.onClick([&page] { merkClick(page); });
    page.CWHSF.onChange([&page] { customChange(page); });
    page.DefTemp.onChange([&page] { defaultTemperatureChange(page); });
    page.CaseTemp.onChange([&page] { caseTemperatureChange(page); });
    page.Hitung2.onClick([&page] { hitungClick(page); });
}

}  // namespace torvik::heatsink
