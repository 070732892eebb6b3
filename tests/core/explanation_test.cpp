// How each result came about: written in the press that writes the result, from the
// numbers that produced it, and gone whenever the result is.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/invariants.h"
#include "support/worked_example.h"
#include "window/form1.h"

namespace torvik {
namespace {

class ExplanationTest : public ::testing::Test {
protected:
    void SetUp() override { form.load(); }

    void computeWattage(int model, const std::string& mhz, const std::string& volt) {
        form.ComboTipe.pick(model);
        form.TextBoxFrek.type(mhz);
        form.TextBoxVolt.type(volt);
        form.Hitung.click();
    }

    int messages = 0;
    Form1 form{[this](const std::string&, const std::string&) { ++messages; }};
};

TEST_F(ExplanationTest, TheWattageIsTheFormulaWithItsOwnNumbers) {
    struct Case {
        int model;
        const char *mhz, *volt, *shown, *explanation;
    } cases[] = {
        {24, "2300", "1.75", "96.4", "68.3 W \u00D7 (2300 MHz / 1833 MHz) \u00D7 (1.75 V / 1.65 V)^2 = 96.4 W"},
        {0, "1200", "1.85", "56.9", "42.4 W \u00D7 (1200 MHz / 1000 MHz) \u00D7 (1.85 V / 1.75 V)^2 = 56.9 W"},
        // The numbers as read, the result as shown (with its bare point).
        {5, "1600.0", "1.50", "48.", "48 W \u00D7 (1600 MHz / 1600 MHz) \u00D7 (1.5 V / 1.5 V)^2 = 48 W"},
    };
    for (const Case& c : cases) {
        computeWattage(c.model, c.mhz, c.volt);
        EXPECT_EQ(form.WattOC.caption(), c.shown);
        EXPECT_EQ(form.WattOC.description(), c.explanation);
    }
}

TEST_F(ExplanationTest, TheTemperatureNamesWhereItsThermalResistanceCameFrom) {
    form.WattOC.setCaption("89.");
    form.MerkHSF.pick(7);  // "Zalman CNPS9500(Tembaga)", 0.18
    form.CaseTemp.type("30");
    form.Hitung2.click();
    EXPECT_EQ(form.OCTemp.description(),
              "C/W Zalman CNPS9500(Tembaga): 0.18 \u00B0C/W\n89 W \u00D7 0.18 \u00B0C/W + 30 \u00B0C = 46 \u00B0C");

    form.WattOC.setCaption("120.5");
    form.Cek2.click();
    form.CWHSF.type("0.25");
    form.CaseTemp.type("28");
    form.Hitung2.click();
    EXPECT_EQ(form.OCTemp.description(), "120.5 W \u00D7 0.25 \u00B0C/W + 28 \u00B0C = 58.1 \u00B0C");

    form.WattOC.setCaption("120.5");
    form.WattDef.setCaption("89");
    form.Cek3.click();
    form.DefTemp.type("45");
    form.CaseTemp.type("30");
    form.Hitung2.click();
    EXPECT_EQ(form.OCTemp.description(),
              "C/W = (45 \u00B0C - 30 \u00B0C) / 89 W \u2248 0.1685 \u00B0C/W\n"
              "120.5 W \u00D7 0.1685 \u00B0C/W + 30 \u00B0C = 50.3 \u00B0C");
}

TEST_F(ExplanationTest, ThePhaseResultsShowEveryStepOfTheWorkedExample) {
    // A press in another band and on the other side first: nothing of it stays.
    form.WattOC.setCaption("200");
    form.Refrigeran.pick(0);
    form.KapDiameter.pick(2);
    for (int i = 0; i < 12; ++i) form.SpinTE.up();
    form.Hitung3.click();
    ASSERT_EQ(form.BP.caption(), "HBP/MBP");
    ASSERT_FALSE(form.PanjangKap.description().empty());
    form.Refrigeran.pick(1);  // TE back to -23.3
    // R-22, 150 W, TE -23.3, TK 35, 0.7 mm.
    form.WattOC.setCaption("150");
    form.Refrigeran.pick(0);
    form.KapDiameter.pick(1);
    form.Hitung3.click();
    EXPECT_EQ(form.BP.description(), "TE -23.3 \u00B0C \u2264 -14.15 \u00B0C: LBP");
    EXPECT_EQ(form.CC.description(), "R-22 dengan kompresor LBP: Low");
    EXPECT_EQ(form.PK.description(),
              "Daya kompresor = 150 W / COP 0.93 (TE -23.3 \u00B0C) = 161.29 W\n"
              "Koreksi TK 35 \u00B0C: \u00D7 (1 + 0.019 \u00D7 (35 - 45)) = 130.65 W\n"
              "130.65 W / 750 W per PK = 0.1742 PK \u2192 1/5 PK");
    EXPECT_EQ(
        form.PanjangKap.description(),
        "Beban panas = 150 W \u00D7 3.6 / 4.12 = 131.068\n"
        "Database kapiler R-22 LBP\n"
        "Rentang beban 130\u2013140 (TE -29.9 \u00B0C / -23.3 \u00B0C): 154 / 162 cm pada beban 130, 133 / 139 cm pada "
        "beban 140, diameter 0.6 mm\n"
        "Interpolasi beban 131.068: 151.757 cm pada TE -29.9 \u00B0C, 159.544 cm pada TE -23.3 \u00B0C\n"
        "Interpolasi TE -23.3 \u00B0C: 159.544 cm\n"
        "Diameter 0.7 mm: \u00D7 (0.7 / 0.6)^5.4 = 366.769 cm\n"
        "TK 35 \u00B0C: / 1.02^10 = 300.878 cm, dibulatkan 301 cm");

    // Above 45 °C the steps multiply; the top bore (0.8999999999999999 mm) reads 0.9 mm.
    for (int i = 0; i < 4; ++i) form.SpinTK.up();
    form.KapDiameter.pick(3);
    form.Hitung3.click();
    ASSERT_EQ(form.TK.text(), "46.1");
    EXPECT_NE(form.PanjangKap.description().find("Diameter 0.9 mm: \u00D7 (0.9 / 0.6)^5.4"), std::string::npos);
    EXPECT_NE(form.PanjangKap.description().find("TK 46.1 \u00B0C: \u00D7 1.02 = "), std::string::npos);
    EXPECT_NE(form.PanjangKap.description().find("Rentang beban 130\u2013140 (TE -29.9"), std::string::npos);

    // The next band's own line.
    form.WattOC.setCaption("170");
    form.Hitung3.click();
    EXPECT_EQ(form.PanjangKap.description().find("Rentang beban 130\u2013140"), std::string::npos);
    EXPECT_NE(form.PanjangKap.description().find("Rentang beban 140\u2013"), std::string::npos);
}

TEST_F(ExplanationTest, AnExplanationGoesWithItsResult) {
    computeWattage(24, "2300", "1.75");
    support::ComputeTemperature(form);
    support::ComputePhase(form, 1, 1);
    for (const support::Explained& e : support::kExplained) ASSERT_FALSE((form.*e.label).description().empty());

    // A refused press changes nothing, explanations included.
    const std::string watt = form.WattOC.description();
    form.TextBoxVolt.type("1.75x");
    form.TextBoxVolt.type("1.75");
    EXPECT_TRUE(form.WattOC.description().empty());
    form.TextBoxFrek.type("abc");
    form.Hitung.click();
    EXPECT_EQ(messages, 1);
    EXPECT_TRUE(form.WattOC.description().empty());

    // Every change of an input empties the results and their explanations.
    for (const support::Explained& e : support::kExplained) EXPECT_EQ((form.*e.label).description(), "");
    form.TextBoxFrek.type("2300");
    form.Hitung.click();
    EXPECT_EQ(form.WattOC.description(), watt);
}

TEST(LabelDescription, IsSetWithTheCaptionAndEmptiedWithIt) {
    ControlSet set;
    Label label{set, {"L"}};
    int told = 0;
    label.watch([&told] { ++told; });
    label.setCaption("1", "why 1");
    EXPECT_EQ(told, 1);
    label.setCaption("1", "why 1");
    EXPECT_EQ(told, 1);  // nothing changed
    label.setCaption("1", "why not");
    EXPECT_EQ(told, 2);  // the explanation alone changed
    EXPECT_EQ(label.description(), "why not");
    label.setCaption("1");
    EXPECT_EQ(label.description(), "");
    label.setCaption("", "nothing to explain");
    EXPECT_EQ(label.description(), "");
    EXPECT_EQ(told, 4);
}

}  // namespace
}  // namespace torvik
