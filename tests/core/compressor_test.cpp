// Compressor sizing of Hitung3: the wattage checks, the coefficient of performance by
// TE, the TK correction, the motor-size label and the two classes.

#include <cmath>
#include <string>

#include "phase/compressor_sizing.h"
#include "phase/refrigerant.h"
#include "phase/refrigerant_sizing.h"
#include "phase_window.h"

namespace torvik::phase_test {
namespace {

// The sizing data of each refrigerant, for tests that call the functions directly. The kR22 style
// names used further down are positions in the window's list instead.
const RefrigerantSizing& R22 = SizingOf(Refrigerant::R22);
const RefrigerantSizing& R12 = SizingOf(Refrigerant::R12);
const RefrigerantSizing& R404a = SizingOf(Refrigerant::R404a);
const RefrigerantSizing& R134a = SizingOf(Refrigerant::R134a);

// R-22 shows the edges: -29.9 gives 0.7 but -30 already 0.51, so a band owns its upper edge. At
// the bottom -40 still gives 0.36, while -40.1 has no band and gives 0.
TEST(CompressorSizingTest, CopBandIncludesItsUpperEdgeAndOnlyTheLowestRowsTheirLowerEdge) {
    struct Case {
        const RefrigerantSizing& refrigerant;
        double te;
        double divisor;  // 0: no band
    };
    const Case cases[] = {
        {R22, 7.2, 3.35},    {R22, 7.3, 0},        {R22, 5, 2.79},       {R22, -20, 1.0},
        {R22, -23.3, 0.93},  {R22, -29.9, 0.7},    {R22, -30, 0.51},     {R22, -35, 0.36},
        {R22, -40, 0.36},    {R22, -40.1, 0},      {R12, -15, 0.95},     {R12, -28.9, 0.52},
        {R12, -30, 0},       {R404a, -23.3, 1.1},  {R404a, -35, 0.36},   {R404a, -41, 0.15},
        {R404a, -42.8, 0.15}, {R404a, -45, 0.15},  {R404a, -45.1, 0},    {R134a, 7.2, 2.84},
        {R134a, -12.2, 1.12}, {R134a, -28.9, 0.42},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CopDivisorAt(c.refrigerant.CopBands, c.te), c.divisor)
            << "refrigerant " << static_cast<int>(c.refrigerant.Id) << ", TE " << c.te;
}

// The wattage is divided by the divisor for the TE and then scaled by the distance of TK from 45.
// R-22 changes by 0.019 per degree: at 35 the factor is 1 - 10 x 0.019 = 0.81, at 65.6 it is 1 +
// 20.6 x 0.019 = 1.3914.
TEST(CompressorSizingTest, PowerIsCorrectedPerDegreeAwayFrom45) {
    // 150 W at -23.3 °C (divisor 0.93) under R-22: 161.29 W before the correction.
    EXPECT_NEAR(CompressorPower(R22, 150, -23.3, 35), 130.65, 0.005);    // x 0.81
    EXPECT_NEAR(CompressorPower(R22, 150, -23.3, 45), 161.29, 0.005);    // unchanged
    EXPECT_NEAR(CompressorPower(R22, 150, -23.3, 65.6), 224.42, 0.005);  // x 1.3914
    // R-12 and R-134a step by 0.017 per degree.
    EXPECT_NEAR(CompressorPower(R12, 100, -23.3, 35), 115.28, 0.005);
    // 100 W / 0.62 = 161.29 W, and 1.1 degrees above 45 add 1.1 x 0.017 = 0.0187.
    EXPECT_NEAR(CompressorPower(R134a, 100, -23.3, 46.1), 164.31, 0.005);  // 161.29 x 1.0187
    // No band for the TE: the power stays 0 whatever TK.
    EXPECT_EQ(CompressorPower(R12, 100, -40, 35), 0);
}

// Each label covers the sizes up to and including its own value, so 0.2 is 1/5 and 0.2001 already
// 1/4. Sizes down to 0 keep the smallest label, and anything above 2 gets MONSTER.
TEST(CompressorSizingTest, MotorSizeLabelsIncludeTheirUpperBound) {
    struct Case {
        double pk;
        const char* text;
    };
    const Case cases[] = {
        {2.0001, "MONSTER"}, {2, "2"},       {1.5001, "2"},     {1.5, "1 1/2"}, {1, "1"},
        {0.75, "3/4"},       {0.5, "1/2"},   {0.3301, "1/2"},   {0.33, "1/3"},  {0.25, "1/4"},
        {0.2001, "1/4"},     {0.2, "1/5"},   {0.16, "1/6"},     {0.125, "1/8"}, {0.0751, "1/8"},
        {0.075, "1/10"},     {0, "1/10"},    {1e300, "MONSTER"},
    };
    // Compares the characters; EXPECT_EQ on two char pointers would compare addresses.
    for (const Case& c : cases) EXPECT_STREQ(MotorSizeText(c.pk), c.text) << "PK " << c.pk;
}

TEST(CompressorSizingTest, ExactlyOneFifthPkIsStillOneFifth) {
    // 150 W at -20 °C (divisor 1.0) and TK 45: 150 W, 0.2 PK exactly.
    const double pk = CompressorPower(R22, 150, -20, 45) / kWattPerPk;
    // Exact on purpose: if the correction at TK 45 were not exactly 1, a result a hair above 0.2
    // would move the label to 1/4.
    EXPECT_EQ(pk, 0.2);
    EXPECT_STREQ(MotorSizeText(pk), "1/5");
}

// The limit falls between two TE steps of the window, -15 and -12.2 °C, so the values right beside
// it are reached only by calling the function directly.
TEST(CompressorSizingTest, LowBackPressureUpToMinus14_15) {
    EXPECT_EQ(BackPressureClassFor(-14.15), BackPressureClass::Lbp);
    EXPECT_EQ(BackPressureClassFor(-15), BackPressureClass::Lbp);
    EXPECT_EQ(BackPressureClassFor(-14.1), BackPressureClass::HbpMbp);
    EXPECT_EQ(BackPressureClassFor(-12.2), BackPressureClass::HbpMbp);
}

using Hitung3Test = PhaseWindow;

// For R-22, 130.65 W / 750 = 0.174 PK, above 1/6 and therefore 1/5. For R-12, 115.28 W / 750 =
// 0.154 PK, which still fits 1/6.
TEST_F(Hitung3Test, SizesTheCompressorOfTheExamples) {
    compute("150.", kR22, kMm07);
    EXPECT_EQ(results(), (Results{"LBP", "1/5", "Low", "301", ""}));
    compute("100.", kR12, kMm07);
    EXPECT_EQ(form.PK.caption(), "1/6");
    EXPECT_EQ(form.BP.caption(), "LBP");
    EXPECT_EQ(form.CC.caption(), "High");
    EXPECT_TRUE(messages.empty());
}

// The word depends on the refrigerant as well as the pressure class: R-22 and R-404a go from Low
// to Very Low, R-12 and R-134a from High to Medium, when TE passes into HBP/MBP.
TEST_F(Hitung3Test, DisplacementWordPerRefrigerantAndSide) {
    struct Case {
        int refrigerant;
        int teValue;  // 6: -23.3 °C, 9: -15 °C, 10: -12.2 °C
        const char* bp;
        const char* cc;
    };
    const Case cases[] = {
        {kR22, 6, "LBP", "Low"},       {kR22, 10, "HBP/MBP", "Very Low"}, {kR12, 9, "LBP", "High"},
        {kR12, 10, "HBP/MBP", "Medium"}, {kR404a, 6, "LBP", "Low"},      {kR404a, 10, "HBP/MBP", "Very Low"},
        {kR134a, 6, "LBP", "High"},    {kR134a, 10, "HBP/MBP", "Medium"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(form.Refrigeran.item(c.refrigerant) + ", TE " + std::to_string(c.teValue));
        compute("150.", c.refrigerant, kMm07, c.teValue);
        EXPECT_EQ(form.BP.caption(), c.bp);
        EXPECT_EQ(form.CC.caption(), c.cc);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(Hitung3Test, RefusesAMissingWattageAndChangesNothing) {
    compute("150.", kR22, kMm07);
    // A copy of the results of a good run, so the refused clicks can be shown to leave all of them
    // in place.
    const Results shown = results();
    for (const char* watt : {"", "."}) {
        showWattage(watt);
        form.Hitung3.click();
        EXPECT_EQ(results(), shown) << "WattOC \"" << watt << '"';
    }
    const Message refused{"Hitung wattage CPU (overclock) terlebih dahulu di tab CPU", "Wattage CPU Error"};
    EXPECT_EQ(messages, (std::vector<Message>{refused, refused}));
}

// Both ends of each range are accepted and 0.1 W beyond either end is refused. The messages are
// cleared before each run, so every check sees only its own.
TEST_F(Hitung3Test, AcceptsEachRefrigerantsWattageRangeWithItsEnds) {
    struct Case {
        int refrigerant;
        const char* min;
        const char* belowMin;
        const char* max;
        const char* aboveMax;
        Message refused;
    };
    const Case cases[] = {
        {kR22, "115.", "114.9", "340.", "340.1",
         {"CPU wattage (overclock) diluar jangkauan - (min 115 /max 340) untuk R-22", "Database kapiler R-22 error"}},
        {kR12, "80.", "79.9", "220.", "220.1",
         {"CPU wattage (overclock) diluar jangkauan - (min 80 /max 220) untuk R-12", "Database kapiler R-12 error"}},
        {kR404a, "150.", "149.9", "370.", "370.1",
         {"CPU wattage (overclock) diluar jangkauan - (min 150 /max 370) untuk R-404a",
          "Database kapiler R-404a error"}},
        {kR134a, "115.", "114.9", "220.", "220.1",
         {"CPU wattage (overclock) diluar jangkauan - (min 115 /max 220) untuk R-134a",
          "Database kapiler R-134a error"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(form.Refrigeran.item(c.refrigerant));
        for (const char* accepted : {c.min, c.max}) {
            messages.clear();
            compute(accepted, c.refrigerant, kMm07);
            EXPECT_TRUE(messages.empty()) << accepted;
            EXPECT_EQ(form.BP.caption(), "LBP") << accepted;
        }
        for (const char* refused : {c.belowMin, c.aboveMax}) {
            messages.clear();
            compute(refused, c.refrigerant, kMm06);  // a new pick: the results start empty
            EXPECT_EQ(messages, std::vector<Message>{c.refused}) << refused;
            // Checked separately because the next line takes PK from the form itself and would
            // also hold for an empty one.
            EXPECT_FALSE(form.PK.caption().empty()) << refused;
            EXPECT_EQ(results(), (Results{"", form.PK.caption(), "", "", ""})) << refused;
        }
    }
}

// A refused wattage still updates PK, while the other captions keep the values of the last
// accepted run. The window can therefore show a motor size that belongs to a different wattage
// than the rest.
TEST_F(Hitung3Test, RefusedWattageWritesTheMotorSizeButKeepsTheRest) {
    compute("340.", kR22, kMm09);
    const Results accepted = results();
    // 340 / 0.93 x 0.81 / 750 = 0.395 PK, above 1/3 and so 1/2, which differs from the size
    // expected after the refusal.
    ASSERT_EQ(accepted.PK, "1/2");
    ASSERT_FALSE(accepted.PanjangKap.empty());

    // Sets only the wattage caption. Typing on the CPU page would empty the results, and there
    // would be nothing left to keep.
    showWattage("1000.");
    form.Hitung3.click();
    ASSERT_EQ(messages.size(), 1u);
    Results expected = accepted;
    // The formula gives 1.16 PK, more than 1 and at most 1.5.
    expected.PK = "1 1/2";  // 1000 / 0.93 x 0.81 / 750
    EXPECT_EQ(results(), expected);
}

TEST_F(Hitung3Test, TakesTheWattageFromTheCpuPage) {
    form.ComboTipe.pick(5);  // Duron 1600 MHz (Applebred): 1600 MHz, 1.5 V, 48 W
    form.TextBoxFrek.type("5000");
    form.TextBoxVolt.type("1.5");
    form.Hitung.click();
    // At unchanged voltage the wattage grows with the clock: 48 x 5000 / 1600 = 150 W.
    ASSERT_EQ(form.WattOC.caption(), "150.");

    pick(kR22, kMm07);
    form.Hitung3.click();
    // The same results as in the first example, where the wattage was written into the caption
    // directly, so both ways lead to the same calculation.
    EXPECT_EQ(results(), (Results{"LBP", "1/5", "Low", "301", ""}));

    form.TextBoxVolt.type("1.6");  // a new wattage input empties the phase results too
    EXPECT_EQ(results(), Results{});
    EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace torvik::phase_test
