#include "heatsink/heatsink_page.h"

#include <cmath>
#include <iterator>
#include <string>

#include "cpu/cpu_table.h"
#include "shell/form1.h"
#include "shell/helpers.h"

namespace torvik {
namespace heatsink {
namespace {

constexpr const char* kWattageTitle = "CPU Wattage Error";
constexpr const char* kBrandTitle = "Merk Heatsink Fan Error";
constexpr const char* kCustomTitle = "Konstanta C/W Error";
constexpr const char* kDefaultTemperatureTitle = "Temperatur CPU Default Error";
constexpr const char* kCaseTemperatureTitle = "Temperatur Ruang/Case Error";
constexpr const char* kTooLargeTitle = "Temperatur CPU Error";
constexpr const char* kTooLargeText =
    "Nilai temperatur atau konstanta C/W terlalu besar, temperatur CPU tidak dapat dihitung";

// The C/W derived from a default temperature divides by WattDef. Whenever WattOC holds
// a number, WattDef holds the wattage of the picked model (every vendor or model
// change empties WattOC), so a catalogue of positive wattages is all that division
// needs.
constexpr bool allDefaultWattsPositive() {
    for (CpuVendor vendor : {CpuVendor::AMD, CpuVendor::Intel, CpuVendor::VIA})
        for (const CpuSpec& row : cpuRows(vendor))
            if (!(row.DefaultWatt > 0)) return false;
    return true;
}
static_assert(allDefaultWattsPositive(), "every catalogue wattage must be positive");

// The input of the chosen mode has the window background, the others the button face.
BackColour roleFor(bool inUse) { return inUse ? BackColour::Window : BackColour::ButtonFace; }

}  // namespace

HeatsinkMode chosenMode(const Form1& form) {
    if (form.Cek2.chosen()) return HeatsinkMode::Custom;
    if (form.Cek3.chosen()) return HeatsinkMode::FromDefaultTemperature;
    return HeatsinkMode::ByBrand;
}

void modeClick(Form1& form, HeatsinkMode mode) {
    const bool byBrand = mode == HeatsinkMode::ByBrand;
    const bool custom = mode == HeatsinkMode::Custom;
    const bool fromDefault = mode == HeatsinkMode::FromDefaultTemperature;

    form.MerkHSF.setBackground(roleFor(byBrand));
    form.CWHSF.setBackground(roleFor(custom));
    form.DefTemp.setBackground(roleFor(fromDefault));

    // Emptying a box runs its change handler here, while the box is still enabled.
    if (!custom) form.CWHSF.setText("");
    if (!fromDefault) form.DefTemp.setText("");

    // The clicked option is chosen already, so this raises nothing.
    OptionButton& own = byBrand ? form.Cek1 : custom ? form.Cek2 : form.Cek3;
    own.setChosen(true);
    for (OptionButton* option : {&form.Cek1, &form.Cek2, &form.Cek3})
        if (option != &own) option->setChosen(false);

    form.MerkHSF.setEnabled(byBrand);
    form.CWHSF.setEnabled(custom);
    form.DefTemp.setEnabled(fromDefault);

    if (byBrand) {
        form.MerkHSF.fill(kHeatsinks, [](const HeatsinkSpec& row) { return row.Name; });
        form.OCTemp.setCaption("");
    } else {
        form.OCTemp.setCaption("");
        form.MerkHSF.clear();
    }
}

void merkClick(Form1& form) {
    form.Hitung2.setEnabled(!form.MerkHSF.textEmpty() && !form.CaseTemp.text().empty());
    form.OCTemp.setCaption("");
}

void customChange(Form1& form) {
    form.Hitung2.setEnabled(!form.CWHSF.text().empty() && !form.CaseTemp.text().empty());
    form.OCTemp.setCaption("");
}

void defaultTemperatureChange(Form1& form) {
    form.Hitung2.setEnabled(!form.DefTemp.text().empty() && !form.CaseTemp.text().empty());
    form.OCTemp.setCaption("");
}

void caseTemperatureChange(Form1& form) {
    form.Hitung2.setEnabled(!form.CaseTemp.text().empty());
    form.OCTemp.setCaption("");
}

void hitungClick(Form1& form) {
    const std::string& wattageText = form.WattOC.caption();
    if (!IsNumericText(wattageText)) {
        form.ShowMessage("Hitung wattage CPU (overclock) terlebih dahulu di tab CPU", kWattageTitle);
        return;
    }

    const HeatsinkMode mode = chosenMode(form);
    const std::string& caseText = form.CaseTemp.text();
    double cw = 0;  // degrees Celsius per watt, set by the chosen mode's step

    if (mode == HeatsinkMode::ByBrand) {
        const int index = form.MerkHSF.selectedIndex();
        if (index < 0 || index >= static_cast<int>(std::size(kHeatsinks))) {
            form.ShowMessage("Pilih merk Heatsink Fan terlebih dahulu", kBrandTitle);
            return;
        }
        cw = kHeatsinks[static_cast<std::size_t>(index)].ThermalResistance;
    }

    if (mode == HeatsinkMode::Custom) {
        const std::string& customText = form.CWHSF.text();
        if (!IsNumericText(customText)) {
            form.ShowMessage("Masukkan hanya nilai angka pada konstanta C/W Heatsink Fan custom", kCustomTitle);
            return;
        }
        if (TextToNumber(customText) <= 0) {
            form.ShowMessage(
                "Heatsink Fan bukan generator daya Seebeck untuk pendingin subzero! Masukkan nilai positif pada "
                "konstanta C/W",
                kCustomTitle);
            return;
        }
        cw = TextToNumber(customText);
    }

    if (mode == HeatsinkMode::FromDefaultTemperature) {
        const std::string& defaultText = form.DefTemp.text();
        if (!IsNumericText(defaultText)) {
            form.ShowMessage("Masukkan hanya nilai angka pada temperatur CPU (default)", kDefaultTemperatureTitle);
            return;
        }
        if (!IsNumericText(caseText)) {
            form.ShowMessage("Masukkan hanya nilai angka pada temperatur ruang/case", kCaseTemperatureTitle);
            return;
        }
        if (TextToNumber(defaultText) < TextToNumber(caseText)) {
            form.ShowMessage(
                "Heatsink Fan bukan pendingin subzero/evaporatif yang memungkinkan temperatur CPU lebih rendah dari "
                "temperatur ruang/case",
                kDefaultTemperatureTitle);
            return;
        }
        cw = (TextToNumber(defaultText) - TextToNumber(caseText)) / TextToNumber(form.WattDef.caption());
    }

    if (!IsNumericText(caseText)) {
        form.ShowMessage("Masukkan hanya nilai angka pada temperatur ruang/case", kCaseTemperatureTitle);
        return;
    }

    const double sum = TextToNumber(wattageText) * cw + TextToNumber(caseText);

    // The caption takes the 15-digit text of the sum and at once its one-decimal form
    // read back from it; only the second is ever seen. A sum beyond a double's range,
    // or not a number at all, is refused instead.
    if (!std::isfinite(sum)) {
        form.ShowMessage(kTooLargeText, kTooLargeTitle);
        return;
    }
    form.OCTemp.setCaption(FormatPattern(RoundTo15Digits(sum), "####.#"));
}

}  // namespace heatsink

void wireHeatsinkPage(Form1& form) {
    form.Cek1.onClick([&form] { heatsink::modeClick(form, HeatsinkMode::ByBrand); });
    form.Cek2.onClick([&form] { heatsink::modeClick(form, HeatsinkMode::Custom); });
    form.Cek3.onClick([&form] { heatsink::modeClick(form, HeatsinkMode::FromDefaultTemperature); });
    form.MerkHSF.onClick([&form] { heatsink::merkClick(form); });
    form.CWHSF.onChange([&form] { heatsink::customChange(form); });
    form.DefTemp.onChange([&form] { heatsink::defaultTemperatureChange(form); });
    form.CaseTemp.onChange([&form] { heatsink::caseTemperatureChange(form); });
    form.Hitung2.onClick([&form] { heatsink::hitungClick(form); });
}

}  // namespace torvik
