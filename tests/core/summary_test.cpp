// "Salin ringkasan": the page in front as text, every input and shown result in it.

#include <gtest/gtest.h>

#include <string>

#include "numbers/number_text.h"
#include "support/invariants.h"
#include "views/page_summary.h"
#include "window/form1.h"

namespace torvik {
namespace {

class SummaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.load();
        form.ComboTipe.pick(24);
        form.TextBoxFrek.type("2800");
        form.TextBoxVolt.type("1.85");
        form.Hitung.click();
        form.MerkHSF.pick(7);
        form.CaseTemp.type("30");
        form.Hitung2.click();
        form.Refrigeran.pick(0);
        form.KapDiameter.pick(3);
        form.Hitung3.click();
    }

    static bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

    // Every line of a result's explanation, indented under it.
    static void expectExplained(const std::string& summary, const Label& label) {
        std::string rest = label.description();
        ASSERT_FALSE(rest.empty()) << label.look().name;
        for (std::size_t start = 0; start <= rest.size();) {
            std::size_t end = rest.find('\n', start);
            if (end == std::string::npos) end = rest.size();
            EXPECT_TRUE(holds(summary, "\n    " + rest.substr(start, end - start) + "\n")) << rest;
            start = end + 1;
        }
    }

    Form1 form{[](const std::string&, const std::string&) {}};
};

TEST_F(SummaryTest, EachPageGivesItsInputsAndResultsWithUnits) {
    std::string copied = PageSummary(form);
    EXPECT_TRUE(copied.starts_with("Torvik Kalkulator - CPU\nMerk: AMD\nTipe: Athlon XP 2500+ (Barton)\n")) << copied;
    for (const char* line : {"\nFrekuensi Default: 1833 MHz\n", "\nVoltase Default: 1.65 volt\n",
                             "\nFrekuensi Overclock: 2800 MHz\n", "\nVoltase Overclock: 1.85 volt\n",
                             "\nWattage Default: 68.3 watt\n"})
        EXPECT_TRUE(holds(copied, line)) << line << copied;
    EXPECT_TRUE(holds(copied, "\nWattage Overclock: " + SentenceNumber(form.WattOC.caption()) + " watt\n")) << copied;
    expectExplained(copied, form.WattOC);

    form.SSTab2.show(1);
    copied = PageSummary(form);
    EXPECT_TRUE(copied.starts_with("Torvik Kalkulator - Heatsink Fan\n"));
    EXPECT_TRUE(holds(copied, "\nMerk Heatsink Fan: Zalman CNPS9500(Tembaga)\n"));
    EXPECT_TRUE(holds(copied, "\nTemperatur ruang / case: 30 \u00B0C\n"));
    EXPECT_TRUE(holds(copied, "\nTemperatur CPU (overclock): " + SentenceNumber(form.OCTemp.caption()) + " \u00B0C\n"))
        << copied;
    expectExplained(copied, form.OCTemp);

    form.SSTab2.show(2);
    copied = PageSummary(form);
    EXPECT_TRUE(copied.starts_with("Torvik Kalkulator - Phase Cooling\n"));
    EXPECT_TRUE(holds(copied, "\nJenis Refrigeran: R-22 (chlorodifluoromethane) - pure HCFC\n"));
    EXPECT_TRUE(holds(copied, "\nTE: -23.3 \u00B0C\nTK: 35 \u00B0C\n"));
    EXPECT_TRUE(holds(copied, "\nJenis Kompresor: " + SentenceNumber(form.BP.caption()) + "\n"));
    EXPECT_TRUE(holds(copied, "\nMotor Kompresor: " + SentenceNumber(form.PK.caption()) + " PK\n"));
    EXPECT_TRUE(holds(copied, "\nDisplacement: " + SentenceNumber(form.CC.caption()) + "\n"));
    EXPECT_TRUE(holds(copied, "\nPanjang Kapiler: " + SentenceNumber(form.PanjangKap.caption()) + " cm\n"));
    ASSERT_FALSE(form.Pesan3.caption().empty());  // 0.9 mm is too long here
    EXPECT_TRUE(holds(copied, "\n" + form.Pesan3.caption() + "\n")) << copied;
    for (const support::Explained& e : support::kExplained)
        if (e.label != &Form1::WattOC && e.label != &Form1::OCTemp) expectExplained(copied, form.*e.label);
}

TEST_F(SummaryTest, SaysWhatIsNotComputedOrPickedYet) {
    form.TextBoxFrek.type("");
    form.Refrigeran.pick(1);  // empties the phase results
    const std::string cpu = PageSummary(form);
    EXPECT_TRUE(holds(cpu, "\nFrekuensi Overclock: (kosong)\n")) << cpu;
    EXPECT_TRUE(holds(cpu, "\nWattage Overclock: (belum dihitung)\n")) << cpu;
    form.SSTab2.show(2);
    EXPECT_TRUE(holds(PageSummary(form), "\nPanjang Kapiler: (belum dihitung)\n"));
    form.VIA.click();
    form.SSTab2.show(0);
    EXPECT_TRUE(holds(PageSummary(form), "\nMerk: VIA\nTipe: (belum dipilih)\n"));
}

// The Phase Cooling page's summary carries "Refrigeran lain" while its results are shown.
TEST_F(SummaryTest, ThePhasePageCarriesRefrigeranLainWhileItsResultsAreShown) {
    form.SSTab2.show(2);
    form.RefrigeranLain.click();
    RefrigeranLainWindow& w = *form.refrigeranLainWindow();
    EXPECT_FALSE(holds(PageSummary(form), "Refrigeran lain\n"));  // open, not computed
    w.LainJenis.pick(1);  // R-600a: a vacuum, and a tube too long for 0.6 mm or not
    w.LainHitung.click();
    ASSERT_TRUE(w.computed());
    const std::string summary = PageSummary(form);
    const std::size_t at = summary.find("\nRefrigeran lain\nRefrigeran: R-600a");
    ASSERT_NE(at, std::string::npos) << summary;
    EXPECT_LT(summary.find("\nPanjang Kapiler: "), at);  // after the page's own
    EXPECT_TRUE(holds(summary, "\nTE (evaporator): -30 \u00B0C\n")) << summary;
    EXPECT_TRUE(holds(summary, "\nTekanan evaporator: " + w.LainTekananEvaporator.caption() + "\n")) << summary;
    for (const Label* result : {&w.LainTekananEvaporator, &w.LainAliranMassa, &w.LainCOP, &w.LainGWP})
        expectExplained(summary, *result);
    EXPECT_TRUE(holds(summary, "\n" + w.LainCatatan.caption() + "\n")) << summary;
    EXPECT_LT(summary.find("Refrigeran lain"), summary.find("\nTautan: "));
    w.LainTE.type("-20");  // cleared: no longer carried
    EXPECT_FALSE(holds(PageSummary(form), "\nRefrigeran lain\n"));
}

}  // namespace
}  // namespace torvik
