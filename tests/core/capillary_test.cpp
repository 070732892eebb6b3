// The capillary database, the band lookup, and the capillary length with its advice.

#include <cmath>
#include <span>
#include <string>

#include "phase/capillary_database.h"
#include "phase/capillary_length.h"
#include "phase/refrigerant.h"
#include "phase_window.h"

namespace torvik::phase_test {
namespace {

// Checks the capillary calculation from its tables up to the page. A heat load and a back pressure
// side select a band, LengthAtTe interpolates in it by load and TE, ScaleToDiameter converts the
// length to the chosen bore, and whole degrees of TK away from 45 adjust it before it is rounded
// and judged. The first tests take these steps one by one with exact edges. The last two run the
// whole chain through the form, where a load without a band must leave the length empty.
constexpr auto kLbp = BackPressureClass::Lbp;
constexpr auto kHbpMbp = BackPressureClass::HbpMbp;

// Turns a wattage into the heat load that the bands are keyed by: 150 W gives 131.07, inside the
// band from 130 to 140.
double heatLoadOf(double wattOC) { return wattOC * 3.6 / 4.12; }
// The nearest double above x, the smallest load that must already fall outside a band ending at x.
// The 1e9 only gives the direction, so x has to be below it.
double justAbove(double x) { return std::nextafter(x, 1e9); }

// The lookup needs tables without gaps or overlaps, and interpolation needs lengths that fall as
// the load rises. A changed table row that breaks either rule is named by the traces.
TEST(CapillaryDatabaseTest, TablesAreContiguousFallingAndCarryOnAcrossEdges) {
    struct Case {
        Refrigerant refrigerant;
        BackPressureClass side;
        std::size_t bands;
        int lowestLoad, highestLoad;
        bool warmLonger;  // warm-reference lengths longer than the cold ones
    };
    const Case cases[] = {
        {Refrigerant::R22, kLbp, 16, 100, 320, true},      {Refrigerant::R22, kHbpMbp, 16, 100, 320, true},
        {Refrigerant::R12, kLbp, 16, 70, 200, true},       {Refrigerant::R12, kHbpMbp, 16, 70, 200, true},
        {Refrigerant::R404a, kLbp, 17, 130, 325, true},    {Refrigerant::R404a, kHbpMbp, 13, 130, 320, false},
        {Refrigerant::R134a, kLbp, 13, 100, 200, true},    {Refrigerant::R134a, kHbpMbp, 10, 100, 200, false},
    };
    std::size_t total = 0;
    for (const Case& c : cases) {
        const std::span<const CapillaryBand> table = CapillaryDatabase(c.refrigerant, c.side);
        SCOPED_TRACE("refrigerant " + std::to_string(static_cast<int>(c.refrigerant)) +
                     (c.side == kLbp ? " LBP" : " HBP/MBP"));
        // Fatal, because front() and back() below need at least one band.
        ASSERT_EQ(table.size(), c.bands);
        total += table.size();
        EXPECT_EQ(table.front().LoadMin, c.lowestLoad);
        EXPECT_EQ(table.back().LoadMax, c.highestLoad);
        for (std::size_t i = 0; i < table.size(); ++i) {
            const CapillaryBand& band = table[i];
            SCOPED_TRACE("band from " + std::to_string(band.LoadMin));
            EXPECT_LT(band.LoadMin, band.LoadMax);
            EXPECT_LT(band.LengthMaxLoadCold, band.LengthMinLoadCold);
            EXPECT_LT(band.LengthMaxLoadWarm, band.LengthMinLoadWarm);
            // Compared as truth values, so the same line demands longer warm lengths in one table
            // and forbids them in another.
            EXPECT_EQ(band.LengthMinLoadWarm > band.LengthMinLoadCold, c.warmLonger);
            EXPECT_EQ(band.LengthMaxLoadWarm > band.LengthMaxLoadCold, c.warmLonger);
            if (i == 0) continue;
            const CapillaryBand& below = table[i - 1];
            EXPECT_EQ(band.LoadMin, below.LoadMax);
            EXPECT_GE(band.RefDiameter, below.RefDiameter);
            // Where the reference bore grows by one step of 0.1, the length starts again higher,
            // as a wider tube must be longer for the same load. Within one bore the lengths have
            // to join exactly at the shared edge.
            if (band.RefDiameter != below.RefDiameter) {
                EXPECT_NEAR(band.RefDiameter - below.RefDiameter, 0.1, 1e-9);
                EXPECT_GT(band.LengthMinLoadCold, below.LengthMaxLoadCold);
                EXPECT_GT(band.LengthMinLoadWarm, below.LengthMaxLoadWarm);
                continue;
            }
            EXPECT_EQ(band.LengthMinLoadCold, below.LengthMaxLoadCold);
            // The one place where the warm lengths do not join: 195 below a load of 140 and 198
            // above it. Both values are pinned, so a change to either shows up here.
            const bool knownWarmJump = c.refrigerant == Refrigerant::R134a && c.side == kLbp && band.LoadMin == 140;
            if (knownWarmJump) {
                EXPECT_EQ(below.LengthMaxLoadWarm, 195);
                EXPECT_EQ(band.LengthMinLoadWarm, 198);
            } else {
                EXPECT_EQ(band.LengthMinLoadWarm, below.LengthMaxLoadWarm);
            }
        }
        for (const CapillaryBand& band : table) {
            EXPECT_GE(band.RefDiameter, 0.6);
            EXPECT_LE(band.RefDiameter, 0.9);
        }
    }
    // Four tables of 16 bands, then 17, 13, 13 and 10.
    EXPECT_EQ(total, 117u);
}

// A band holds loads above LoadMin up to and including LoadMax. So 120 belongs to the band that
// ends there, and 100, the lower edge of the first R-22 band, belongs to none. In watts, R-12
// starts between 80.1 W (69.99) and 80.2 W (70.08).
TEST(CapillaryDatabaseTest, FindsTheBandThatHoldsTheLoadUpperEdgeIncluded) {
    struct Case {
        const char* what;
        Refrigerant refrigerant;
        BackPressureClass side;
        double heatLoad;
        int band;  // position in the table, -1 for none
    };
    const Case cases[] = {
        {"shared edge", Refrigerant::R22, kLbp, 120, 0},
        {"above a shared edge", Refrigerant::R22, kLbp, justAbove(120), 1},
        {"first lower edge", Refrigerant::R22, kLbp, 100, -1},
        {"smallest R-22 wattage", Refrigerant::R22, kLbp, heatLoadOf(115), 0},
        {"smallest R-22 wattage", Refrigerant::R22, kHbpMbp, heatLoadOf(115), 0},
        {"last upper edge", Refrigerant::R22, kLbp, 320, 15},
        {"above the last edge", Refrigerant::R22, kLbp, justAbove(320), -1},
        {"before a diameter step", Refrigerant::R22, kLbp, 140, 2},
        {"after a diameter step", Refrigerant::R22, kLbp, justAbove(140), 3},
        {"R-12 at 80.0 W", Refrigerant::R12, kLbp, heatLoadOf(80.0), -1},
        {"R-12 at 80.1 W", Refrigerant::R12, kHbpMbp, heatLoadOf(80.1), -1},
        {"R-12 at 80.2 W", Refrigerant::R12, kLbp, heatLoadOf(80.2), 0},
        {"R-404a at 370 W", Refrigerant::R404a, kLbp, heatLoadOf(370), 16},
        {"R-404a at 370 W", Refrigerant::R404a, kHbpMbp, heatLoadOf(370), -1},
        {"inside a band", Refrigerant::R404a, kHbpMbp, 310, 12},
        {"carry-on edge", Refrigerant::R404a, kLbp, 160, 5},
        {"above a carry-on edge", Refrigerant::R404a, kHbpMbp, justAbove(180), 5},
        {"known warm jump, below", Refrigerant::R134a, kLbp, 140, 6},
        {"known warm jump, above", Refrigerant::R134a, kLbp, justAbove(140), 7},
    };
    for (const Case& c : cases) {
        const std::span<const CapillaryBand> table = CapillaryDatabase(c.refrigerant, c.side);
        // Bands are compared by address, not by content: the lookup must return a pointer into the
        // very table that CapillaryDatabase hands out, or null when no band holds the load.
        const CapillaryBand* expected = c.band < 0 ? nullptr : &table[static_cast<std::size_t>(c.band)];
        EXPECT_EQ(FindCapillaryBand(c.refrigerant, c.side, c.heatLoad), expected) << c.what << ", load " << c.heatLoad;
    }
}

// The first R-22 rows of the worked example: band 130 to 140 of each side.
const CapillaryBand& kR22LbpAt130 = capillary::kR22Lbp[2];
const CapillaryBand& kR22HbpAt130 = capillary::kR22HbpMbp[2];

// At 150 W the LBP band gives 159.544 for its own bore of 0.6. Going to 0.7 multiplies that by
// about 2.299, which is 0.7 / 0.6 to the power 5.4, and gives 366.769. Scaling to the bore a
// length already has must leave it unchanged.
TEST(CapillaryLengthTest, InterpolatesInLoadAndTeThenScalesTheBore) {
    const double load = heatLoadOf(150);
    const double lbp = LengthAtTe(kR22LbpAt130, load, kLbp, -23.3);
    EXPECT_NEAR(lbp, 159.544, 0.0005);
    EXPECT_NEAR(ScaleToDiameter(lbp, 0.6, CapillaryDiameter(1)), 366.769, 0.0005);
    EXPECT_NEAR(LengthAtTe(kR22HbpAt130, load, kHbpMbp, -12.2), 377.214, 0.0005);
    EXPECT_NEAR(ScaleToDiameter(300, 0.9, CapillaryDiameter(3)), 300, 1e-9);
}

// The side decides which TE the cold and warm columns stand for: -29.9 and -23.3 for LBP, -5 and
// 7.2 for HBP/MBP. One band serves for both here. Outside the two references the line is extended,
// not clamped: at load 100 and TE -40 it gives 263 - 10.1 * 13 / 6.6 = 243.106.
TEST(CapillaryLengthTest, ReferenceTemperaturesGiveTheTableLengths) {
    const CapillaryBand& band = capillary::kR22Lbp[0];  // 263 / 276 at 100, 181 / 190 at 120
    struct Case {
        BackPressureClass side;
        double heatLoad;
        double te;
        double length;
    };
    const Case cases[] = {
        {kLbp, 120, -23.3, 190},   {kLbp, 120, -29.9, 181},   {kLbp, 100, -23.3, 276},
        {kHbpMbp, 120, 7.2, 190},  {kHbpMbp, 120, -5, 181},
        {kLbp, 100, -40, 243.106},  // beyond the cold reference: the line goes on
    };
    for (const Case& c : cases)
        EXPECT_NEAR(LengthAtTe(band, c.heatLoad, c.side, c.te), c.length, 0.0005)
            << "load " << c.heatLoad << ", TE " << c.te;
}

TEST(CapillaryLengthTest, OneStepPerWholeDegreeOfTkAwayFrom45) {
    // 1000 cm at the band's lower edge, warm reference and own bore.
    constexpr CapillaryBand band{100, 200, 1000, 1000, 500, 500, 0.7};
    struct Case {
        double tk;
        const char* length;
    };
    const Case cases[] = {
        {46.1, "1020"},  // one step up
        {43.3, "961"},   // two steps down
        {35, "820"},     // ten steps down
        {45, "1000"},    {45.3, "1000"}, {44.6, "1000"},  // round to 45: no step
        {65.6, "1516"},  // 21 steps up
        {18.3, "586"},   // 27 steps down
    };
    for (const Case& c : cases)
        EXPECT_EQ(CapillaryLength(band, 100, kLbp, -23.3, c.tk, CapillaryDiameter(1)).Length, c.length)
            << "TK " << c.tk;
}

// The limits 150 and 500 are themselves acceptable, and they apply after rounding. So 149.6 is
// shown as 150 and gets no advice, and the advice cannot contradict the number beside it.
TEST(CapillaryLengthTest, AdviceJudgesTheShownWholeNumber) {
    struct Case {
        double length;
        const char* shown;
        const char* advice;
    };
    const Case cases[] = {
        {149.4, "149", kTooShortAdvice}, {149.6, "150", ""}, {150, "150", ""},
        {500, "500", ""},                {500.4, "500", ""}, {500.6, "501", kTooLongAdvice},
    };
    for (const Case& c : cases) {
        const CapillaryLengthShown shown = CapillaryLengthText(c.length);
        EXPECT_EQ(shown.Length, c.shown) << c.length;
        EXPECT_EQ(shown.Advice, c.advice) << c.length;
    }
}

using CapillaryPageTest = PhaseWindow;

// The lengths follow from the LBP steps tested above: 159.544 at 0.6 and 366.769 at 0.7, each
// divided by 1.02 ten times, give 131 and 301. That is the correction for a TK of 35.
TEST_F(CapillaryPageTest, WorkedExampleAtEveryDiameter) {
    struct Case {
        int diameter;
        const char* length;
        const char* advice;
    };
    const Case cases[] = {
        {kMm06, "131", "Panjang kapiler diluar rekomendasi, gunakan diameter yang lebih besar"},
        {kMm07, "301", ""},
        {kMm08, "619", "Panjang kapiler diluar rekomendasi, gunakan diameter yang lebih kecil"},
        {kMm09, "1169", "Panjang kapiler diluar rekomendasi, gunakan diameter yang lebih kecil"},
    };
    for (const Case& c : cases) {
        compute("150.", kR22, c.diameter);
        EXPECT_EQ(form.PanjangKap.caption(), c.length) << form.KapDiameter.text();
        EXPECT_EQ(form.Pesan3.caption(), c.advice) << form.KapDiameter.text();
    }

    // The same correction takes the 377.214 of the HBP/MBP band to 309, with no scaling for the
    // bore.
    compute("150.", kR22, kMm07, 10);  // TE -12.2: the HBP/MBP band at its own bore
    EXPECT_EQ(results(), (Results{"HBP/MBP", "1/8", "Very Low", "309", ""}));
    EXPECT_TRUE(messages.empty());
}

// Each pair of wattages straddles the end of a table. R-404a ends at a load of 320 on the HBP/MBP
// side, between 366.2 W (319.98) and 366.3 W (320.07), but at 325 for LBP, so 370 W (323.3) has a
// length only there.
TEST_F(CapillaryPageTest, LoadOutsideTheDatabaseGivesNoLength) {
    const std::string noBand = "Beban panas di luar database kapiler, panjang kapiler tidak dapat dihitung";
    struct Case {
        const char* watt;
        int refrigerant;
        int teValue;  // 6: -23.3 °C (LBP), 10: -12.2 °C (HBP/MBP)
        bool inDatabase;
    };
    const Case cases[] = {
        {"80.2", kR12, 6, true},    {"80.1", kR12, 6, false},   {"80.", kR12, 6, false},
        {"80.2", kR12, 10, true},   {"80.1", kR12, 10, false},  {"80.", kR12, 10, false},
        {"366.2", kR404a, 10, true}, {"366.3", kR404a, 10, false}, {"370.", kR404a, 10, false},
        {"370.", kR404a, 6, true},
    };
    // The order of the rows matters: one without a band follows one with a length, so a length
    // left over from before would be caught, and the last row checks that the message goes away
    // again.
    for (const Case& c : cases) {
        SCOPED_TRACE(form.Refrigeran.item(c.refrigerant) + " at " + c.watt + ", TE " + std::to_string(c.teValue));
        compute(c.watt, c.refrigerant, kMm07, c.teValue);  // keeps the results of the row before
        // The other three results do not depend on the capillary tables and must appear even when
        // no band is found.
        EXPECT_FALSE(form.BP.caption().empty());
        EXPECT_FALSE(form.PK.caption().empty());
        EXPECT_FALSE(form.CC.caption().empty());
        if (c.inDatabase) {
            EXPECT_FALSE(form.PanjangKap.caption().empty());
            EXPECT_NE(form.Pesan3.caption(), noBand);
        } else {
            EXPECT_EQ(form.PanjangKap.caption(), "");
            EXPECT_EQ(form.Pesan3.caption(), noBand);
        }
    }
    // A load outside the tables is reported in Pesan3 on the page, never as a message.
    EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace torvik::phase_test
