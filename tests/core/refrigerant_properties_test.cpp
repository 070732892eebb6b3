// The refrigerant properties: the saturation line against the reference equations'
// published saturation states, the single-phase roots, and the derivatives behind the
// heat capacities.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "phase/refrigerant_properties.h"

namespace torvik {
namespace {

constexpr double kZero = kCelsiusZero;

std::string nameOf(Fluid fluid) { return kFluidNames[static_cast<int>(fluid)]; }

// Saturation states of each fluid's reference equation of state, read from the
// Chebyshev "superancillary" expansions of its saturation line (I. H. Bell, as
// distributed in the CoolProp fluid files, each expansion checked there against the
// equation's own phase equilibrium to 1e-12), pressure and densities as given; the
// latent heat from their Clausius-Clapeyron slope, r = T (1/rho'' - 1/rho') dp/dT. The
// same states NIST's REFPROP tables print for these equations. Units kPa, kg/m3, kJ/kg.
struct Reference {
    Fluid fluid;
    int celsius;
    double pressure, liquid, vapour, latent;
};
constexpr Reference kReferences[] = {
    {Fluid::R290, -40, 111.12, 578.434, 2.6326, 423.36},   {Fluid::R290, -20, 244.52, 554.451, 5.5046, 400.77},
    {Fluid::R290, 0, 474.46, 528.594, 10.3505, 374.87},    {Fluid::R290, 20, 836.46, 500.057, 18.0823, 344.31},
    {Fluid::R290, 40, 1369.42, 467.461, 30.1647, 307.07},  {Fluid::R600a, -40, 28.70, 624.123, 0.8751, 388.84},
    {Fluid::R600a, -20, 72.48, 602.875, 2.0687, 372.31},   {Fluid::R600a, 0, 156.96, 580.576, 4.2570, 354.34},
    {Fluid::R600a, 20, 302.22, 556.859, 7.9134, 334.33},   {Fluid::R600a, 40, 531.21, 531.187, 13.6660, 311.52},
    {Fluid::R1270, -40, 141.47, 600.521, 3.2179, 430.26},  {Fluid::R1270, -20, 305.62, 574.384, 6.6274, 405.74},
    {Fluid::R1270, 0, 584.09, 546.126, 12.3281, 377.59},   {Fluid::R1270, 20, 1017.02, 514.775, 21.4006, 344.28},
    {Fluid::R1270, 40, 1648.43, 478.594, 35.6634, 303.35}, {Fluid::R22, -40, 105.23, 1406.811, 4.8730, 233.24},
    {Fluid::R22, -20, 245.31, 1346.533, 10.7897, 220.02},  {Fluid::R22, 0, 497.99, 1281.516, 21.2294, 205.05},
    {Fluid::R22, 20, 910.02, 1209.907, 38.4773, 187.60},   {Fluid::R22, 40, 1533.58, 1128.533, 66.1927, 166.60},
    {Fluid::R12, -40, 64.09, 1516.549, 4.1082, 170.32},    {Fluid::R12, -20, 150.70, 1458.135, 9.1093, 162.04},
    {Fluid::R12, 0, 308.15, 1396.062, 17.8728, 152.81},    {Fluid::R12, 20, 566.42, 1328.869, 32.1346, 142.22},
    {Fluid::R12, 40, 958.82, 1254.267, 54.4158, 129.74},   {Fluid::R134a, -40, 51.21, 1417.703, 2.7695, 225.86},
    {Fluid::R134a, -20, 132.73, 1358.265, 6.7845, 212.92}, {Fluid::R134a, 0, 292.80, 1294.777, 14.4282, 198.60},
    {Fluid::R134a, 20, 571.71, 1225.333, 27.7803, 182.28}, {Fluid::R134a, 40, 1016.59, 1146.739, 50.0850, 163.02},
};

TEST(RefrigerantPropertiesTest, SaturationLineAgreesWithTheReferenceEquations) {
    for (const Reference& r : kReferences) {
        SCOPED_TRACE(nameOf(r.fluid) + " at " + std::to_string(r.celsius) + " °C");
        const auto s = Saturation(r.fluid, r.celsius + kZero);
        ASSERT_TRUE(s);
        EXPECT_NEAR(s->BubblePressure / 1e3, r.pressure, 0.01 * r.pressure);
        EXPECT_NEAR(s->Liquid.Density, r.liquid, 0.01 * r.liquid);
        EXPECT_NEAR(s->Vapour.Density, r.vapour, 0.02 * r.vapour);
        EXPECT_NEAR(s->LatentHeat / 1e3, r.latent, 0.01 * r.latent);
        // A pure fluid boils and condenses at one pressure.
        EXPECT_EQ(s->BubblePressure, s->DewPressure);
    }
}

TEST(RefrigerantPropertiesTest, EnthalpyAndEntropyFollowTheIirReference) {
    for (int i = 0; i < kFluidCount; ++i) {
        const auto s = Saturation(static_cast<Fluid>(i), kZero);
        ASSERT_TRUE(s);
        EXPECT_NEAR(s->Liquid.Enthalpy, 200e3, 1e-6) << kFluidNames[i];
        EXPECT_NEAR(s->Liquid.Entropy, 1e3, 1e-9) << kFluidNames[i];
        // Where the two phases of a pure fluid meet, s'' - s' = (h'' - h') / T; the blend's
        // liquid and vapour sit at two pressures and need not.
        if (static_cast<Fluid>(i) == Fluid::R404a) continue;
        EXPECT_NEAR(s->Vapour.Entropy - s->Liquid.Entropy, s->LatentHeat / kZero, 1e-6 * s->LatentHeat / kZero)
            << kFluidNames[i];
    }
}

// The blend boils over a glide: its bubble line lies above its dew line, by about half
// a kelvin at the temperatures a cooler runs at.
TEST(RefrigerantPropertiesTest, R404aBubblesAboveItsDewPressure) {
    for (double celsius : {-40.0, -20.0, 0.0, 20.0, 40.0}) {
        const auto s = Saturation(Fluid::R404a, celsius + kZero);
        ASSERT_TRUE(s);
        EXPECT_GT(s->BubblePressure, s->DewPressure);
        const auto dewAtBubble = SaturationTemperature(Fluid::R404a, s->BubblePressure, true);
        ASSERT_TRUE(dewAtBubble);
        const double glide = *dewAtBubble - (celsius + kZero);
        EXPECT_GT(glide, 0.2) << celsius;
        EXPECT_LT(glide, 1.0) << celsius;
        EXPECT_GT(s->Liquid.Density, 950.0);
        EXPECT_GT(s->LatentHeat, 100e3);
    }
}

TEST(RefrigerantPropertiesTest, SingleTemperatureRootsMeetTheSaturatedStates) {
    for (int i = 0; i < kFluidCount; ++i) {
        const Fluid fluid = static_cast<Fluid>(i);
        for (double celsius : {-40.0, 45.0}) {
            const auto s = Saturation(fluid, celsius + kZero);
            ASSERT_TRUE(s);
            const auto vapour = StateAtPressure(fluid, celsius + kZero, s->DewPressure, Phase::Vapour);
            const auto liquid = StateAtPressure(fluid, celsius + kZero, s->BubblePressure, Phase::Liquid);
            ASSERT_TRUE(vapour && liquid) << kFluidNames[i] << " " << celsius;
            EXPECT_NEAR(vapour->Density, s->Vapour.Density, 1e-7 * s->Vapour.Density) << kFluidNames[i];
            EXPECT_NEAR(liquid->Density, s->Liquid.Density, 1e-7 * s->Liquid.Density) << kFluidNames[i];
            // And the saturation temperature of that pressure is the temperature again.
            const auto t = SaturationTemperature(fluid, s->BubblePressure);
            ASSERT_TRUE(t);
            EXPECT_NEAR(*t, celsius + kZero, 1e-6) << kFluidNames[i];
        }
    }
}

// cp = (dh/dT) at constant pressure and cp / T = (ds/dT): the analytic derivatives
// of the Helmholtz energy against finite differences, in the superheated vapour the
// compressor takes in and in the subcooled liquid of the capillary inlet.
TEST(RefrigerantPropertiesTest, HeatCapacityIsTheSlopeOfEnthalpyAndEntropy) {
    for (int i = 0; i < kFluidCount; ++i) {
        const Fluid fluid = static_cast<Fluid>(i);
        const auto evaporator = Saturation(fluid, -25 + kZero);
        const auto condenser = Saturation(fluid, 45 + kZero);
        ASSERT_TRUE(evaporator && condenser);
        struct Point {
            double t, p;
            Phase phase;
        };
        for (const Point& at : {Point{-15 + kZero, evaporator->DewPressure, Phase::Vapour},
                                Point{80 + kZero, condenser->DewPressure, Phase::Vapour},
                                Point{40 + kZero, condenser->BubblePressure, Phase::Liquid}}) {
            const double h = 0.01;
            const auto mid = StateAtPressure(fluid, at.t, at.p, at.phase);
            const auto up = StateAtPressure(fluid, at.t + h, at.p, at.phase);
            const auto down = StateAtPressure(fluid, at.t - h, at.p, at.phase);
            ASSERT_TRUE(mid && up && down) << kFluidNames[i] << " " << at.t;
            EXPECT_NEAR((up->Enthalpy - down->Enthalpy) / (2 * h), mid->Cp, 1e-5 * mid->Cp) << kFluidNames[i];
            EXPECT_NEAR((up->Entropy - down->Entropy) / (2 * h), mid->Cp / at.t, 1e-5 * mid->Cp / at.t)
                << kFluidNames[i];
            EXPECT_GT(mid->Cp, mid->Cv);
        }
    }
}

TEST(RefrigerantPropertiesTest, NoStateOutsideTheLine) {
    for (int i = 0; i < kFluidCount; ++i) {
        const Fluid fluid = static_cast<Fluid>(i);
        const double critical = CriticalTemperature(fluid);
        EXPECT_FALSE(Saturation(fluid, critical));
        EXPECT_FALSE(Saturation(fluid, critical - kSaturationBelowCritical + 0.01));
        EXPECT_TRUE(Saturation(fluid, critical - kSaturationBelowCritical));
        EXPECT_FALSE(Saturation(fluid, kLowestTemperature - 0.01));
        EXPECT_FALSE(Saturation(fluid, std::nan("")));
        EXPECT_FALSE(SaturationTemperature(fluid, -1.0));
        EXPECT_FALSE(SaturationTemperature(fluid, 1e9));
        EXPECT_FALSE(StateAtPressure(fluid, 300.0, std::nan(""), Phase::Vapour));
        // Far above its saturation pressure no vapour exists at 0 °C.
        EXPECT_FALSE(StateAtPressure(fluid, kZero, 5e6, Phase::Vapour));
    }
}

// R-134a on its saturation line as the NIST Chemistry WebBook (SRD 69) tabulates it: the
// Tillner-Roth and Baehr equation with the viscosity correlation of Huber, Laesecke and
// Perkins (2003). Rows of its pressure table, as exported in the GasData tables of the
// SPECTRE project on GitHub (outlander1701/SPECTRE). K, MPa, kg/m3, uPa s.
struct WebBookRow {
    double temperature, pressure, liquid, vapour, liquidViscosity, vapourViscosity;
};
constexpr WebBookRow kR134aWebBook[] = {
    {233.16, 0.051225, 1417.7, 2.7703, 466.98, 9.2693},
    {248.07, 0.10600, 1373.7, 5.4864, 373.36, 9.8151},
    {308.15, 0.88698, 1167.5, 43.416, 172.00, 12.132},
};

// The same states, viscosities included: R-134a's viscosity is the WebBook's own
// correlation, so it meets the table to its digits, liquid and vapour.
TEST(RefrigerantPropertiesTest, R134aAgreesWithTheWebBook) {
    for (const WebBookRow& row : kR134aWebBook) {
        SCOPED_TRACE(std::to_string(row.temperature) + " K");
        const auto s = Saturation(Fluid::R134a, row.temperature);
        ASSERT_TRUE(s);
        EXPECT_NEAR(s->BubblePressure / 1e6, row.pressure, 1e-3 * row.pressure);
        EXPECT_NEAR(s->Liquid.Density, row.liquid, 1e-3 * row.liquid);
        EXPECT_NEAR(s->Vapour.Density, row.vapour, 2e-3 * row.vapour);
        EXPECT_NEAR(s->LiquidViscosity * 1e6, row.liquidViscosity, 2e-3 * row.liquidViscosity);
        EXPECT_NEAR(s->VapourViscosity * 1e6, row.vapourViscosity, 2e-3 * row.vapourViscosity);
    }
}

// Saturation states as tables we did not compute print them, at the bar the model is
// held to: pressure, liquid density and latent heat within 1 %, vapour density within
// 2 %, viscosities within 5 %. kNone marks what a table does not give. K, kPa, kg/m3,
// kJ/kg, uPa s.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
struct PublishedRow {
    Fluid fluid;
    double temperature, pressure, liquid, vapour, latent, liquidViscosity, vapourViscosity;
    double latentTolerance = 0.01;
};
constexpr PublishedRow kPublished[] = {
    // NIST Chemistry WebBook (SRD 69) at 300 K, retrieved 2014-09-19, as quoted in a
    // MATLAB test file (qtestsubstance.m) of a public GitHub repository: propane by
    // Lemmon, McLinden and Wagner (2009) and Vogel et al. (1998), isobutane by Bucker and
    // Wagner (2006) and Vogel et al. (2000). Latent heat h'' - h'.
    {Fluid::R290, 300.0, 997.80, 489.48, 21.626, 603.0 - 270.40, 95.302, 8.3399},
    {Fluid::R600a, 300.0, 370.00, 548.32, 9.6096, 590.37 - 263.50, 148.22, 7.5457},
    // Propane's saturation line from NIST REFPROP, as tabulated in RocketProps
    // (github.com/sonofeft/RocketProps, rocketprops/props/Propane_prop.py, source
    // "RefProp"), converted from degR, log10 psia, specific gravity, BTU/lbm (x 2.326)
    // and log10 poise. From about -38 to 37 °C, and the normal boiling point.
    {Fluid::R290, 231.036, 101.325, 580.884, kNone, 425.877, 197.219, kNone},
    {Fluid::R290, 235.1932, 121.2747, 576.054, 2.8558, 421.45, 188.176, kNone},
    {Fluid::R290, 250.1595, 219.2527, 558.142, 4.9677, 404.60, 159.744, kNone},
    {Fluid::R290, 265.1258, 368.4089, 539.237, 8.1188, 385.99, 136.444, kNone},
    {Fluid::R290, 280.0921, 583.2396, 519.047, 12.6490, 365.12, 116.953, kNone},
    {Fluid::R290, 295.0584, 879.2956, 497.152, 19.0172, 341.32, 100.293, kNone},
    {Fluid::R290, 310.0247, 1273.1818, 472.909, 27.9008, 313.66, 85.695, kNone},
    // R-22's saturation table in SI (IIR reference) as compiled in scisuit
    // (github.com/gbingol/scisuit_pypkg, scisuit/eng/refrigerants.py, class SR22; the
    // repository does not name its source): p, 1 / vf, 1 / vg, hg - hf.
    {Fluid::R22, 233.15, 105.2, 1 / 0.000709, 1 / 0.2052, 388.1 - 154.9, kNone, kNone},
    {Fluid::R22, 253.15, 245.3, 1 / 0.000741, 1 / 0.092879, 397.1 - 177.1, kNone, kNone},
    {Fluid::R22, 273.15, 498.0, 1 / 0.000778, 1 / 0.04715, 405.0 - 200.0, kNone, kNone},
    {Fluid::R22, 293.15, 909.7, 1 / 0.000824, 1 / 0.02601, 411.7 - 224.1, kNone, kNone},
    {Fluid::R22, 313.15, 1533.3, 1 / 0.000884, 1 / 0.015139, 416.2 - 249.8, kNone, kNone},
    // R-12's from the same file (class SR12), of an older formulation than Marx et al.
    // (h = 0 for the liquid at -40 °C, the old ASHRAE reference): the model's latent
    // heat runs 0.5 to 1.0 % above it and its vapour density up to 1.1 % below, so the
    // latent heat is held to 1.1 % here.
    {Fluid::R12, 233.15, 64.2, 1 / 0.000659, 1 / 0.24191, 169.479 - 0.0, kNone, kNone, 0.011},
    {Fluid::R12, 253.15, 150.9, 1 / 0.000685, 1 / 0.108847, 178.61 - 17.8, kNone, kNone, 0.011},
    {Fluid::R12, 273.15, 308.6, 1 / 0.000716, 1 / 0.055389, 187.397 - 36.022, kNone, kNone, 0.011},
    {Fluid::R12, 293.15, 567.3, 1 / 0.000752, 1 / 0.03078, 195.641 - 54.828, kNone, kNone, 0.011},
    {Fluid::R12, 313.15, 960.7, 1 / 0.000798, 1 / 0.018171, 203.051 - 74.527, kNone, kNone, 0.011},
    // R-404A's saturated liquid and vapour densities in RAC Brasil's selection tables
    // (github.com/racbrasil/racselector, src/js/backend/Tanque/tabelaTEvapDensidade-
    // Refrigerante.js and tabelaTCondDensidadeRefrigerante.js, kg/L). Their pressure
    // column follows neither the bubble nor the dew line throughout and is left out.
    {Fluid::R404a, 233.15, kNone, 1283.2, 6.975, kNone, kNone, kNone},
    {Fluid::R404a, 253.15, kNone, 1219.6, 15.246, kNone, kNone, kNone},
    {Fluid::R404a, 273.15, kNone, 1151.5, 29.96, kNone, kNone, kNone},
    {Fluid::R404a, 293.15, kNone, 1071.7, 55.267, kNone, kNone, kNone},
    {Fluid::R404a, 313.15, kNone, 964.7, 99.704, kNone, kNone, kNone},
};

TEST(RefrigerantPropertiesTest, AgreesWithPublishedTables) {
    const auto expectNear = [](double model, double table, double tolerance, const char* what) {
        if (!std::isnan(table)) {
            EXPECT_NEAR(model, table, tolerance * table) << what;
        }
    };
    for (const PublishedRow& row : kPublished) {
        SCOPED_TRACE(nameOf(row.fluid) + " " + std::to_string(row.temperature) + " K");
        const auto s = Saturation(row.fluid, row.temperature);
        ASSERT_TRUE(s);
        expectNear(s->BubblePressure / 1e3, row.pressure, 0.01, "pressure");
        expectNear(s->Liquid.Density, row.liquid, 0.01, "liquid density");
        expectNear(s->Vapour.Density, row.vapour, 0.02, "vapour density");
        expectNear(s->LatentHeat / 1e3, row.latent, row.latentTolerance, "latent heat");
        expectNear(s->LiquidViscosity * 1e6, row.liquidViscosity, 0.05, "liquid viscosity");
        expectNear(s->VapourViscosity * 1e6, row.vapourViscosity, 0.05, "vapour viscosity");
    }
}

// The liquid thins and the vapour thickens as the temperature rises, and the liquid is
// always the thicker of the two.
TEST(RefrigerantPropertiesTest, ViscositiesMoveTheWayFluidsDo) {
    for (int i = 0; i < kFluidCount; ++i) {
        const Fluid fluid = static_cast<Fluid>(i);
        double liquid = INFINITY, vapour = 0;
        for (double celsius = -40; celsius <= 40; celsius += 20) {
            const auto s = Saturation(fluid, celsius + kZero);
            ASSERT_TRUE(s);
            EXPECT_LT(s->LiquidViscosity, liquid) << kFluidNames[i] << " " << celsius;
            EXPECT_GT(s->VapourViscosity, vapour) << kFluidNames[i] << " " << celsius;
            EXPECT_GT(s->LiquidViscosity, 5 * s->VapourViscosity) << kFluidNames[i] << " " << celsius;
            liquid = s->LiquidViscosity;
            vapour = s->VapourViscosity;
        }
    }
}

}  // namespace
}  // namespace torvik
