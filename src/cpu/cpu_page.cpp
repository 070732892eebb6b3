#include "cpu/cpu_page.h"

#include <cmath>
#include <string>

#include "phase/phase_page.h"
#include "shell/form1.h"
#include "shell/helpers.h"

namespace torvik {
namespace cpu {
namespace {

constexpr const char* kFrequencyTitle = "Frekuensi CPU Error";
constexpr const char* kVoltageTitle = "Voltase CPU Error";
constexpr const char* kTooLargeTitle = "Wattage Overclock Error";
constexpr const char* kTooLargeText =
    "Nilai frekuensi atau voltase overclock terlalu besar, wattage overclock tidak dapat dihitung";

// The options in the order AMD, Intel, VIA: the vendor's own chosen, the others not.
void chooseVendorOption(Form1& form, CpuVendor vendor) {
    form.AMD.setChosen(vendor == CpuVendor::AMD);
    form.Intel.setChosen(vendor == CpuVendor::Intel);
    form.VIA.setChosen(vendor == CpuVendor::VIA);
}

}  // namespace

void clearWattageResults(Form1& form) {
    form.WattOC.setCaption("");
    form.OCTemp.setCaption("");
    phase::clearPhaseResults(form);  // BP, PK, CC, PanjangKap, Pesan3
}

void applyHitungRule(Form1& form) {
    form.Hitung.setEnabled(!form.TextBoxVolt.text().empty() && !form.TextBoxFrek.text().empty() &&
                           !form.VoltDef.caption().empty() && !form.FrekDef.caption().empty());
}

void vendorClick(Form1& form, CpuVendor vendor) {
    chooseVendorOption(form, vendor);  // its own option is chosen already: raises nothing
    form.ComboTipe.fill(cpuRows(vendor), [](const CpuSpec& row) { return row.Model; });
    form.FrekDef.setCaption("");
    form.VoltDef.setCaption("");
    form.WattDef.setCaption("");
    clearWattageResults(form);
    applyHitungRule(form);
}

void logoClick(Form1& form, CpuVendor vendor) {
    // Choosing another vendor's option runs that vendor's handler inside this step.
    chooseVendorOption(form, vendor);
}

void modelClick(Form1& form) {
    const CpuVendor vendor = form.AMD.chosen() ? CpuVendor::AMD
                             : form.Intel.chosen() ? CpuVendor::Intel
                                                   : CpuVendor::VIA;
    const auto rows = cpuRows(vendor);
    const int index = form.ComboTipe.selectedIndex();
    if (index >= 0 && static_cast<std::size_t>(index) < rows.size()) {
        const CpuSpec& row = rows[static_cast<std::size_t>(index)];
        form.FrekDef.setCaption(std::to_string(row.DefaultMHz));
        form.VoltDef.setCaption(NumberToText(row.DefaultVolt));
        form.WattDef.setCaption(NumberToText(row.DefaultWatt));
    }
    clearWattageResults(form);
    applyHitungRule(form);
}

void overclockInputChange(Form1& form) {
    clearWattageResults(form);
    applyHitungRule(form);
}

void hitungClick(Form1& form) {
    const std::string& frequencyText = form.TextBoxFrek.text();
    if (!IsNumericText(frequencyText)) {
        form.ShowMessage("Masukkan hanya nilai angka pada frekuensi overclock CPU", kFrequencyTitle);
        return;
    }
    if (!(TextToNumber(frequencyText) > 0)) {
        form.ShowMessage("Masukkan hanya nilai positif pada frekuensi overclock CPU", kFrequencyTitle);
        return;
    }
    const std::string& voltageText = form.TextBoxVolt.text();
    if (!IsNumericText(voltageText)) {
        form.ShowMessage("Masukkan hanya nilai angka pada voltase overclock CPU", kVoltageTitle);
        return;
    }
    if (!(TextToNumber(voltageText) > 0)) {
        form.ShowMessage("Masukkan hanya nilai positif pada voltase overclock CPU", kVoltageTitle);
        return;
    }

    const double f = TextToNumber(frequencyText);
    const double v = TextToNumber(voltageText);
    const double F = TextToNumber(form.FrekDef.caption());
    const double V = TextToNumber(form.VoltDef.caption());
    const double W = TextToNumber(form.WattDef.caption());
    const double q = (v / V) * (v / V);
    const double r = f / F;
    const double P = (W * r) * q;

    // The caption takes the 15-digit text of P and at once its one-decimal form read
    // back from it; only the second is ever seen. A power beyond a double's range is
    // refused instead.
    if (!std::isfinite(P)) {
        form.ShowMessage(kTooLargeText, kTooLargeTitle);
        return;
    }
    const double shown = RoundTo15Digits(P);
    form.WattOC.setCaption(FormatPattern(shown, "####.#"));
}

}  // namespace cpu

void wireCpuPage(Form1& form) {
    form.AMD.onClick([&form] { cpu::vendorClick(form, CpuVendor::AMD); });
    form.Intel.onClick([&form] { cpu::vendorClick(form, CpuVendor::Intel); });
    form.VIA.onClick([&form] { cpu::vendorClick(form, CpuVendor::VIA); });
    form.Image1.onClick([&form] { cpu::logoClick(form, CpuVendor::AMD); });
    form.Image2.onClick([&form] { cpu::logoClick(form, CpuVendor::Intel); });
    form.Image4.onClick([&form] { cpu::logoClick(form, CpuVendor::VIA); });
    form.ComboTipe.onClick([&form] { cpu::modelClick(form); });
    form.TextBoxFrek.onChange([&form] { cpu::overclockInputChange(form); });
    form.TextBoxVolt.onChange([&form] { cpu::overclockInputChange(form); });
    form.Hitung.onClick([&form] { cpu::hitungClick(form); });
}

}  // namespace torvik
