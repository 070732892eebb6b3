#include "cpu/cpu_page.h"

#include <cmath>
#include <string>

#include "cpu/cpu_table.h"
#include "cpu/overclock_watts.h"
#include "numbers/number_text.h"

namespace torvik::cpu {
namespace {

constexpr const char* kFrequencyTitle = "Frekuensi CPU Error";
constexpr const char* kVoltageTitle = "Voltase CPU Error";
constexpr const char* kTooLargeTitle = "Wattage Overclock Error";
constexpr const char* kTooLargeText =
    "Nilai frekuensi atau voltase overclock terlalu besar, wattage overclock tidak dapat dihitung";

// The options in the order AMD, Intel, VIA: the vendor's own chosen, the others not.
void chooseVendorOption(CpuPage& page, CpuVendor vendor) {
    page.AMD.setChosen(vendor == CpuVendor::AMD);
    page.Intel.setChosen(vendor == CpuVendor::Intel);
    page.VIA.setChosen(vendor == CpuVendor::VIA);
}

// Empties WattOC and, through the window, every result computed from it.
void clearWattageResults(CpuPage& page) {
    page.WattOC.setCaption("");
    if (page.wattageCleared) page.wattageCleared();
}

// Hitung is enabled while both typed texts and both default labels are non-empty.
// Kept: any text counts, a blank or "abc" too; the press says what is wrong with it.
void applyHitungRule(CpuPage& page) {
    page.Hitung.setEnabled(!page.TextBoxVolt.text().empty() && !page.TextBoxFrek.text().empty() &&
                           !page.VoltDef.caption().empty() && !page.FrekDef.caption().empty());
}

void vendorClick(CpuPage& page, CpuVendor vendor) {
    chooseVendorOption(page, vendor);  // its own option is chosen already: raises nothing
    page.ComboTipe.fill(cpuRows(vendor), [](const CpuSpec& row) { return row.Model; });
    page.NamaProsesor.setCaption("");
    page.FrekDef.setCaption("");
    page.VoltDef.setCaption("");
    page.WattDef.setCaption("");
    clearWattageResults(page);
    applyHitungRule(page);
}

void logoClick(CpuPage& page, CpuVendor vendor) {
    // Choosing another vendor's option runs that vendor's handler inside this step.
    chooseVendorOption(page, vendor);
}

CpuVendor chosenVendor(const CpuPage& page) {
    return page.AMD.chosen() ? CpuVendor::AMD : page.Intel.chosen() ? CpuVendor::Intel : CpuVendor::VIA;
}

void modelClick(CpuPage& page) {
    const CpuVendor vendor = chosenVendor(page);
    const auto rows = cpuRows(vendor);
    const int index = page.ComboTipe.selectedIndex();
    if (index >= 0 && static_cast<std::size_t>(index) < rows.size()) {
        const CpuSpec& row = rows[static_cast<std::size_t>(index)];
        page.NamaProsesor.setCaption("");
        page.FrekDef.setCaption(std::to_string(row.DefaultMHz));
        page.VoltDef.setCaption(NumberToText(row.DefaultVolt));
        page.WattDef.setCaption(NumberToText(row.DefaultWatt));
    }
    clearWattageResults(page);
    applyHitungRule(page);
}

void overclockInputChange(CpuPage& page) {
    clearWattageResults(page);
    applyHitungRule(page);
}

void hitungClick(CpuPage& page) {
    const std::string& frequencyText = page.TextBoxFrek.text();
    if (!IsNumericText(frequencyText)) {
        page.showMessage("Masukkan hanya nilai angka pada frekuensi overclock CPU", kFrequencyTitle);
        return;
    }
    const double frequency = TextToNumber(frequencyText);
    if (!(frequency > 0)) {
        page.showMessage("Masukkan hanya nilai positif pada frekuensi overclock CPU", kFrequencyTitle);
        return;
    }
    const std::string& voltageText = page.TextBoxVolt.text();
    if (!IsNumericText(voltageText)) {
        page.showMessage("Masukkan hanya nilai angka pada voltase overclock CPU", kVoltageTitle);
        return;
    }
    const double voltage = TextToNumber(voltageText);
    if (!(voltage > 0)) {
        page.showMessage("Masukkan hanya nilai positif pada voltase overclock CPU", kVoltageTitle);
        return;
    }

    const double watts = OverclockWatts(frequency, voltage, TextToNumber(page.FrekDef.caption()),
                                        TextToNumber(page.VoltDef.caption()), TextToNumber(page.WattDef.caption()));
    // A power beyond a double's range is refused rather than shown.
    if (!std::isfinite(watts)) {
        page.showMessage(kTooLargeText, kTooLargeTitle);
        return;
    }
    // Kept: the one-decimal form of the power's 15-digit text, not of the power; below 0.05 W it is ".".
    page.WattOC.setCaption(FormatPattern(RoundTo15Digits(watts), "####.#"));
}

}  // namespace

void pickCustom(CpuPage& page, std::string_view name, double defaultMHz, double defaultVolt, double defaultWatt) {
    // Refilling the list is how it loses its selection; a later pick of any row is a change again.
    page.ComboTipe.fill(cpuRows(chosenVendor(page)), [](const CpuSpec& row) { return row.Model; });
    page.NamaProsesor.setCaption(name);
    page.FrekDef.setCaption(NumberToText(defaultMHz));
    page.VoltDef.setCaption(NumberToText(defaultVolt));
    page.WattDef.setCaption(NumberToText(defaultWatt));
    clearWattageResults(page);
    applyHitungRule(page);
}

void wire(CpuPage& page) {
    page.AMD.onClick([&page] { vendorClick(page, CpuVendor::AMD); });
    page.Intel.onClick([&page] { vendorClick(page, CpuVendor::Intel); });
    page.VIA.onClick([&page] { vendorClick(page, CpuVendor::VIA); });
    page.Image1.onClick([&page] { logoClick(page, CpuVendor::AMD); });
    page.Image2.onClick([&page] { logoClick(page, CpuVendor::Intel); });
    page.Image4.onClick([&page] { logoClick(page, CpuVendor::VIA); });
    page.ComboTipe.onClick([&page] { modelClick(page); });
    page.TextBoxFrek.onChange([&page] { overclockInputChange(page); });
    page.TextBoxVolt.onChange([&page] { overclockInputChange(page); });
    page.Hitung.onClick([&page] { hitungClick(page); });
}

}  // namespace torvik::cpu
