// "Salin ringkasan": the page in front as text, every input and shown result in it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numbers/number_text.h"
#include "support/invariants.h"
#include "support/worked_example.h"
#include "views/page_summary.h"
#include "window/form1.h"

namespace torvik {
namespace {

class SummaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.load();
        support::ComputeWattage(form, "2800", "1.85");
        support::ComputeTemperature(form);
        support::ComputePhase(form, 0, 3);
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
    ASSERT_FALSE(form.Pesan3.caption().empty());  // 0.9 mm is too long here
    std::vector<const Label*> phaseExplained;
    for (const support::Explained& e : support::kExplained)
        if (e.label != &Form1::WattOC && e.label != &Form1::OCTemp) phaseExplained.push_back(&(form.*e.label));
    struct Page {
        int tab;
        const char* start;
        std::vector<std::string> lines;
        std::vector<const Label*> explained;
    };
    const Page pages[] = {
        {0,
         "Torvik Kalkulator - CPU\nMerk: AMD\nTipe: Athlon XP 2500+ (Barton)\n",
         {"\nFrekuensi Default: 1833 MHz\n", "\nVoltase Default: 1.65 volt\n", "\nFrekuensi Overclock: 2800 MHz\n",
          "\nVoltase Overclock: 1.85 volt\n", "\nWattage Default: 68.3 watt\n",
          "\nWattage Overclock: " + SentenceNumber(form.WattOC.caption()) + " watt\n"},
         {&form.WattOC}},
        {1,
         "Torvik Kalkulator - Heatsink Fan\n",
         {"\nMerk Heatsink Fan: Zalman CNPS9500(Tembaga)\n", "\nTemperatur ruang / case: 30 \u00B0C\n",
          "\nTemperatur CPU (overclock): " + SentenceNumber(form.OCTemp.caption()) + " \u00B0C\n"},
         {&form.OCTemp}},
        {2,
         "Torvik Kalkulator - Phase Cooling\n",
         {"\nJenis Refrigeran: R-22 (chlorodifluoromethane) - pure HCFC\n", "\nTE: -23.3 \u00B0C\nTK: 35 \u00B0C\n",
          "\nJenis Kompresor: " + SentenceNumber(form.BP.caption()) + "\n",
          "\nMotor Kompresor: " + SentenceNumber(form.PK.caption()) + " PK\n",
          "\nDisplacement: " + SentenceNumber(form.CC.caption()) + "\n",
          "\nPanjang Kapiler: " + SentenceNumber(form.PanjangKap.caption()) + " cm\n",
          "\n" + form.Pesan3.caption() + "\n"},
         phaseExplained},
    };
    for (const Page& page : pages) {
        form.SSTab2.show(page.tab);
        const std::string copied = PageSummary(form);
        EXPECT_TRUE(copied.starts_with(page.start)) << copied;
        for (const std::string& line : page.lines) EXPECT_TRUE(holds(copied, line)) << line << copied;
        for (const Label* label : page.explained) expectExplained(copied, *label);
    }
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
