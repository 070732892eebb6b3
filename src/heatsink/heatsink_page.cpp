#include "heatsink/heatsink_page.h"

#include <cmath>
#include <iterator>
#include <string>

#include "heatsink/cpu_temperature.h"
#include "heatsink/heatsink_mode.h"
#include "heatsink/heatsink_table.h"
#include "numbers/number_text.h"

namespace torvik::heatsink {
namespace {

constexpr const char* kWattageTitle = "CPU Wattage Error";
constexpr const char* kBrandTitle = "Merk Heatsink Fan Error";
constexpr const char* kCustomTitle = "Konstanta C/W Error";
constexpr const char* kDefaultTemperatureTitle = "Temperatur CPU Default Error";
constexpr const char* kCaseTemperatureTitle = "Temperatur Ruang/Case Error";
constexpr const char* kTooLargeTitle = "Temperatur CPU Error";
constexpr const char* kTooLargeText =
    "Nilai temperatur atau konstanta C/W terlalu besar, temperatur CPU tidak dapat dihitung";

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

    const HeatsinkMode mode = chosenMode(page);
    const std::string& caseText = page.CaseTemp.text();
    const bool caseIsNumber = IsNumericText(caseText);
    const double caseTemperature = caseIsNumber ? TextToNumber(caseText) : 0;
    auto refuseCaseTemperature = [&page] {
        page.showMessage("Masukkan hanya nilai angka pada temperatur ruang/case", kCaseTemperatureTitle);
    };
    double cw = 0;  // degrees Celsius per watt, set by the chosen mode's step

    if (mode == HeatsinkMode::ByBrand) {
        const int index = page.MerkHSF.selectedIndex();
        if (index < 0 || index >= static_cast<int>(std::size(kHeatsinks))) {
            page.showMessage("Pilih merk Heatsink Fan terlebih dahulu", kBrandTitle);
            return;
        }
        cw = kHeatsinks[static_cast<std::size_t>(index)].ThermalResistance;
    }

    if (mode == HeatsinkMode::Custom) {
        const std::string& customText = page.CWHSF.text();
        if (!IsNumericText(customText)) {
            page.showMessage("Masukkan hanya nilai angka pada konstanta C/W Heatsink Fan custom", kCustomTitle);
            return;
        }
        cw = TextToNumber(customText);
        if (cw <= 0) {
            page.showMessage(
                "Heatsink Fan bukan generator daya Seebeck untuk pendingin subzero! Masukkan nilai positif pada "
                "konstanta C/W",
                kCustomTitle);
            return;
        }
    }

    if (mode == HeatsinkMode::FromDefaultTemperature) {
        const std::string& defaultText = page.DefTemp.text();
        if (!IsNumericText(defaultText)) {
            page.showMessage("Masukkan hanya nilai angka pada temperatur CPU (default)", kDefaultTemperatureTitle);
            return;
        }
        // Kept: this mode checks the case temperature before its own comparison, the others after their step.
        if (!caseIsNumber) {
            refuseCaseTemperature();
            return;
        }
        const double defaultTemperature = TextToNumber(defaultText);
        if (defaultTemperature < caseTemperature) {
            page.showMessage(
                "Heatsink Fan bukan pendingin subzero/evaporatif yang memungkinkan temperatur CPU lebih rendah dari "
                "temperatur ruang/case",
                kDefaultTemperatureTitle);
            return;
        }
        cw = ThermalResistanceFromDefault(defaultTemperature, caseTemperature, TextToNumber(page.WattDef.caption()));
    }

    if (!caseIsNumber) {
        refuseCaseTemperature();
        return;
    }

    const double temperature = CpuTemperature(TextToNumber(wattageText), cw, caseTemperature);
    // A temperature beyond a double's range, or not a number at all, is refused.
    if (!std::isfinite(temperature)) {
        page.showMessage(kTooLargeText, kTooLargeTitle);
        return;
    }
    // Kept: the one-decimal form of the temperature's 15-digit text, as WattOC is written.
    page.OCTemp.setCaption(FormatPattern(RoundTo15Digits(temperature), "####.#"));
}

}  // namespace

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
