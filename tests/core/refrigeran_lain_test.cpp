// "Refrigeran lain" driven as a user would: the worked case through its controls, its
// refusals as message boxes, its results cleared by any change they rest on, and its
// texts written whatever the process locale.

#include <gtest/gtest.h>

#include <string>

#include "numbers/number_text.h"
#include "phase/capillary_length.h"
#include "phase/vapour_cycle.h"
#include "support/locale_guard.h"
#include "support/worked_example.h"
#include "window/form1.h"

namespace torvik {
namespace {

using support::Message;

class RefrigeranLainTest : public ::testing::Test {
protected:
    void SetUp() override {
        support::ComputeWattage(form);  // 96.4 W
        ASSERT_EQ(form.WattOC.caption(), "96.4");
        form.RefrigeranLain.click();
        ASSERT_NE(form.refrigeranLainWindow(), nullptr);
    }
    RefrigeranLainWindow& w() { return *form.refrigeranLainWindow(); }
    // The number a result's text begins with.
    static double Leading(const Label& result) {
        const std::string& text = result.caption();
        return TextToNumber(text.substr(0, text.find(' ')));
    }

    support::StartedWindow started;
    Form1& form = started.form;
};

TEST_F(RefrigeranLainTest, TheWorkedCaseShowsThePressuresMassFlowCopAndLengthWithTheirExplanations) {
    // It opens on R-290, TE -30 °C, TK 40 °C, 5 K each and 0.6 mm: the worked case.
    EXPECT_EQ(w().LainJenis.selectedIndex(), 0);
    EXPECT_EQ(w().LainJenis.item(0).substr(0, 5), "R-290");
    EXPECT_EQ(w().LainTE.text(), "-30");
    EXPECT_EQ(w().LainTK.text(), "40");
    EXPECT_FALSE(w().computed());
    w().LainHitung.click();
    ASSERT_TRUE(started.messages.empty()) << started.messages.front();

    EXPECT_NEAR(Leading(w().LainTekananEvaporator), 1.68, 0.006);
    EXPECT_NEAR(Leading(w().LainTekananKondensor), 13.7, 0.02);
    EXPECT_NE(w().LainTekananEvaporator.caption().find("bar absolut"), std::string::npos);
    // The gauge reads from the standard atmosphere, 1.01325 bar: 1.678 - 1.013.
    EXPECT_NE(w().LainTekananEvaporator.caption().find("(gauge 0.67 bar)"), std::string::npos)
        << w().LainTekananEvaporator.caption();
    EXPECT_NEAR(Leading(w().LainAliranMassa), 0.378, 0.0015);
    EXPECT_NEAR(Leading(w().LainCOP), 1.63, 0.006);
    EXPECT_NEAR(Leading(w().LainDisplacement), 2.76, 0.006);
    EXPECT_NEAR(Leading(w().LainPanjangKapiler), 380, 4);
    EXPECT_EQ(w().LainSaran.caption(), "");    // inside 150-500 cm
    EXPECT_EQ(w().LainCatatan.caption(), "");  // no vacuum
    EXPECT_EQ(w().LainKeamanan.caption().substr(0, 2), "A3");
    EXPECT_NE(w().LainGWP.caption().find("IPCC AR4"), std::string::npos);
    EXPECT_EQ(w().LainGWP.caption().substr(0, 2), "3 ");
    // The motor size as the Phase Cooling page rounds it: 59 W / 750 W per PK.
    EXPECT_EQ(w().LainPK.caption(), "1/8 PK");

    // Every result explains itself; the mass flow names the load it came from.
    for (const Label* result :
         {&w().LainTekananEvaporator, &w().LainTekananKondensor, &w().LainRasioTekanan, &w().LainAliranMassa,
          &w().LainDisplacement, &w().LainCOP, &w().LainPK, &w().LainPanjangKapiler, &w().LainKeamanan, &w().LainGWP})
        EXPECT_FALSE(result->description().empty()) << result->look().name;
    EXPECT_NE(w().LainAliranMassa.description().find("96.4 W"), std::string::npos);
    EXPECT_NE(w().LainDisplacement.description().find("2900 rpm"), std::string::npos);
}

TEST_F(RefrigeranLainTest, TheWindowAgreesWithTheModelForEveryFluid) {
    for (int fluid = 0; fluid < kFluidCount; ++fluid) {
        w().LainJenis.pick(fluid);
        EXPECT_EQ(w().LainJenis.item(fluid).rfind(kFluidNames[fluid], 0), 0u);
        w().LainHitung.click();
        ASSERT_TRUE(started.messages.empty()) << kFluidNames[fluid] << ": " << started.messages.front();
        const auto cycle = ComputeCycle({static_cast<Fluid>(fluid), 96.4, -30, 40});
        ASSERT_TRUE(cycle);
        EXPECT_EQ(w().LainTekananEvaporator.caption().substr(0, 6).find(
                      DecimalText(cycle->EvaporatorPressure / 1e5, 2)),
                  0u)
            << kFluidNames[fluid];
        EXPECT_NEAR(Leading(w().LainAliranMassa), cycle->MassFlow * 1000, 0.0006) << kFluidNames[fluid];
        EXPECT_NEAR(Leading(w().LainCOP), cycle->Cop, 0.006) << kFluidNames[fluid];
        const bool hydrocarbon = fluid < 3;
        EXPECT_EQ(w().LainKeamanan.caption().substr(0, 2), hydrocarbon ? "A3" : "A1") << kFluidNames[fluid];
    }
}

TEST_F(RefrigeranLainTest, AVacuumOnTheGaugeIsSaidAndTheAdviceFollowsTheLength) {
    w().LainJenis.pick(1);  // R-600a: about 0.47 bar absolute at -30 °C
    w().LainHitung.click();
    EXPECT_NE(w().LainTekananEvaporator.caption().find("vakum, gauge -0.5"), std::string::npos)
        << w().LainTekananEvaporator.caption();
    EXPECT_NE(w().LainCatatan.caption().find("udara dan uap air"), std::string::npos);
    EXPECT_NE(w().LainTekananEvaporator.description().find("udara dan uap air"), std::string::npos);

    // R-290 through 0.7 mm: about 827 cm, too long for the page's 150-500 cm.
    w().LainJenis.pick(0);
    w().LainDiameter.type("0,7");  // a decimal comma reads as the point
    w().LainHitung.click();
    EXPECT_GT(Leading(w().LainPanjangKapiler), 500);
    EXPECT_EQ(w().LainSaran.caption(), kTooLongAdvice);
    w().LainDiameter.type("0.5");
    w().LainHitung.click();
    EXPECT_LT(Leading(w().LainPanjangKapiler), 150);
    EXPECT_EQ(w().LainSaran.caption(), kTooShortAdvice);
}

TEST_F(RefrigeranLainTest, BadInputIsRefusedAsThePageRefusesAndNothingIsShown) {
    struct Case {
        TextBox RefrigeranLainWindow::*box;
        const char* text;
        const char* title;
    };
    const Case cases[] = {
        {&RefrigeranLainWindow::LainTE, "abc", "Temperatur Evaporator Error"},
        {&RefrigeranLainWindow::LainTE, "-150", "Temperatur Evaporator Error"},  // under the saturation line
        {&RefrigeranLainWindow::LainTK, "", "Temperatur Kondensasi Error"},
        {&RefrigeranLainWindow::LainTK, "-40", "Temperatur Kondensasi Error"},  // not above TE
        {&RefrigeranLainWindow::LainTK, "120", "Temperatur Kondensasi Error"},  // above propane's critical point
        {&RefrigeranLainWindow::LainDiameter, "0.4", "Diameter Kapiler Error"},
        {&RefrigeranLainWindow::LainDiameter, "1E+400", "Diameter Kapiler Error"},
        {&RefrigeranLainWindow::LainSuperheat, "-1", "Superheat Error"},
        {&RefrigeranLainWindow::LainSubcooling, "nan", "Subcooling Error"},
    };
    for (const Case& c : cases) {
        w().LainHitung.click();
        ASSERT_TRUE(w().computed());
        const std::string before = (w().*c.box).text();
        (w().*c.box).type(c.text);
        EXPECT_FALSE(w().computed()) << c.text;  // typing clears the results
        started.messages.clear();
        w().LainHitung.click();
        ASSERT_EQ(started.messages.size(), 1u) << c.text;
        EXPECT_EQ(started.messages[0].title, c.title) << c.text;
        EXPECT_FALSE(w().computed()) << c.text;
        EXPECT_EQ((w().*c.box).text(), c.text);  // nothing typed is lost
        (w().*c.box).type(before);
        started.messages.clear();
    }
}

// The ends a range refusal names are taken: propane's line runs from 200 K to 3 K under 369.89 K.
TEST_F(RefrigeranLainTest, TheEndsARangeRefusalNamesAreTaken) {
    w().LainTE.type("-80");
    w().LainHitung.click();
    ASSERT_EQ(started.messages.size(), 1u);
    EXPECT_EQ(started.messages[0].text, "Masukkan TE untuk R-290 antara -73 \u00B0C dan 93 \u00B0C");
    started.messages.clear();
    w().LainTE.type("-73");
    w().LainTK.type("93");
    w().LainHitung.click();
    EXPECT_TRUE(started.messages.empty()) << started.messages.front();
    EXPECT_TRUE(w().computed());
}

TEST_F(RefrigeranLainTest, TheResultsClearWhenWattOcOrAnyInputChanges) {
    // Without a wattage the press says so, as Hitung3 does.
    form.TextBoxFrek.type("");  // empties WattOC
    ASSERT_EQ(form.WattOC.caption(), "");
    w().LainHitung.click();
    ASSERT_EQ(started.messages.size(), 1u);
    EXPECT_EQ(started.messages[0], (Message{phase::kNoWattageText, phase::kNoWattageTitle}));

    support::ComputeWattage(form);
    w().LainHitung.click();
    ASSERT_TRUE(w().computed());
    support::ComputeWattage(form, "2400");  // another WattOC
    EXPECT_FALSE(w().computed());
    EXPECT_EQ(w().LainPanjangKapiler.caption(), "");

    w().LainHitung.click();
    ASSERT_TRUE(w().computed());
    w().LainJenis.pick(2);
    EXPECT_FALSE(w().computed());
    EXPECT_EQ(w().LainGWP.caption(), "");
}

TEST_F(RefrigeranLainTest, TheTextsDoNotDependOnTheProcessLocale) {
    w().LainHitung.click();
    const std::string shown = w().LainTekananKondensor.caption() + w().LainAliranMassa.description();
    w().close();
    support::LocaleGuard guard;
    if (!guard.switchToFirstOf({"de_DE.UTF-8", "id_ID.UTF-8", "de_DE.utf8", "id_ID.utf8"}))
        GTEST_SKIP() << "no locale with a decimal comma";
    form.RefrigeranLain.click();
    w().LainHitung.click();
    EXPECT_EQ(w().LainTekananKondensor.caption() + w().LainAliranMassa.description(), shown);
}

}  // namespace
}  // namespace torvik
