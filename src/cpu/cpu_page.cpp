#include "cpu/cpu_page.h"

#include <optional>
#include <string>

#include "cpu/cpu_table.h"
#include "cpu/wattoc_text.h"
#include "model/joined_text.h"
#include "numbers/number_text.h"

namespace torvik::cpu {
namespace {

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
    page.ComboTipe.fill(cpuRows(vendor), [](const CpuSpec& row) { return row.Model(); });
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
        page.FrekDef.setCaption(Joined(Digits(row.DefaultMHz())));
        page.VoltDef.setCaption(NumberToText(row.DefaultVolt()));
        page.WattDef.setCaption(NumberToText(row.DefaultWatt()));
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
    const std::string& voltageText = page.TextBoxVolt.text();
    std::optional<Refusal> refusal = CheckFrequencyText(frequencyText);
    if (!refusal) refusal = CheckVoltageText(voltageText);
    if (refusal) {
        page.showMessage(refusal->text, refusal->title);
        return;
    }
    const WattageShown shown =
        OverclockWattsText(TextToNumber(frequencyText), TextToNumber(voltageText), TextToNumber(page.FrekDef.caption()),
                           TextToNumber(page.VoltDef.caption()), TextToNumber(page.WattDef.caption()));
    if (shown.refusal) {
        page.showMessage(shown.refusal->text, shown.refusal->title);
        return;
    }
    page.WattOC.setCaption(shown.text, shown.explanation);
}

}  // namespace

void pickOtherProcessor(CpuPage& page, std::string_view name, double defaultMHz, double defaultVolt,
                        double defaultWatt) {
    // Refilling the list is how it loses its selection; a later pick of any row is a change again.
    page.ComboTipe.fill(cpuRows(chosenVendor(page)), [](const CpuSpec& row) { return row.Model(); });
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
