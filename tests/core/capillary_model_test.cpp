// The capillary-tube model: its friction factor and two-phase viscosity, how the
// length answers the bore and the flow, choking, the inputs it refuses, and how it
// compares with the capillary database.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "phase/capillary_database.h"
#include "phase/capillary_length.h"
#include "phase/capillary_model.h"
#include "phase/vapour_cycle.h"

namespace torvik {
namespace {

// Laminar: 64 / Re. Turbulent: the Colebrook equation, smooth at Re 1e5 (0.01799) and
// fully rough at a relative roughness of 0.001 and Re 1e7 (0.01964).
TEST(CapillaryModelTest, ChurchillFrictionMeetsTheClassicalLimits) {
    EXPECT_NEAR(ChurchillFriction(1000, 0), 0.064, 0.064 * 0.005);
    EXPECT_NEAR(ChurchillFriction(1e5, 0), 0.01799, 0.01799 * 0.02);
    EXPECT_NEAR(ChurchillFriction(1e7, 1e-3), 0.01964, 0.01964 * 0.02);
}

// Each mixing rule runs from the liquid's viscosity to the vapour's. In between, at a
// tenth of vapour by mass and a hundred times its volume, they part widely: Cicchitti's
// mass average stays near the liquid, Dukler's volume average near the vapour.
TEST(CapillaryModelTest, TwoPhaseViscosityRunsFromLiquidToVapour) {
    struct Case {
        TwoPhaseViscosity model;
        double atTenth;  // uPa s at x = 0.1, 200 and 10 uPa s, 1 and 100 L/kg
    };
    for (const Case& c :
         {Case{TwoPhaseViscosity::McAdams, 1 / (0.1 / 10 + 0.9 / 200)},
          Case{TwoPhaseViscosity::Cicchitti, 0.1 * 10 + 0.9 * 200},
          Case{TwoPhaseViscosity::Dukler, (0.1 * 0.1 * 10 + 0.9 * 1e-3 * 200) / (0.1 * 0.1 + 0.9 * 1e-3)}}) {
        SCOPED_TRACE(static_cast<int>(c.model));
        EXPECT_DOUBLE_EQ(TwoPhaseViscosityOf(c.model, 0, 200e-6, 10e-6, 1e-3, 0.1), 200e-6);
        EXPECT_DOUBLE_EQ(TwoPhaseViscosityOf(c.model, 1, 200e-6, 10e-6, 1e-3, 0.1), 10e-6);
        EXPECT_NEAR(TwoPhaseViscosityOf(c.model, 0.1, 200e-6, 10e-6, 1e-3, 0.1), c.atTenth * 1e-6, 1e-12);
    }
}

CapillaryInputs propaneTube(double massFlow, double bore) {
    const auto cycle = ComputeCycle({Fluid::R290, 96.4, -30, 40});
    return {Fluid::R290, massFlow, bore, cycle->CondenserPressure, cycle->LiquidTemperature, cycle->EvaporatorPressure};
}

// A wider bore needs a longer tube for the same flow (close to the fifth power of the
// bore), a larger flow a shorter one, a rougher wall a shorter one.
TEST(CapillaryModelTest, LengthAnswersBoreFlowAndRoughness) {
    const double flow = 0.38e-3;
    const auto base = CapillaryTubeLength(propaneTube(flow, 0.7e-3));
    const auto wider = CapillaryTubeLength(propaneTube(flow, 0.8e-3));
    const auto more = CapillaryTubeLength(propaneTube(1.2 * flow, 0.7e-3));
    CapillaryInputs rough = propaneTube(flow, 0.7e-3);
    rough.Roughness = 5e-6;
    const auto rougher = CapillaryTubeLength(rough);
    ASSERT_TRUE(base && wider && more && rougher);
    const double exponent = std::log(wider->Length / base->Length) / std::log(0.8 / 0.7);
    EXPECT_GT(exponent, 4.3);
    EXPECT_LT(exponent, 5.5);
    EXPECT_LT(more->Length, base->Length);
    EXPECT_LT(rougher->Length, base->Length);
    EXPECT_GT(base->LiquidLength, 0);
    EXPECT_LT(base->LiquidLength, base->Length);
    EXPECT_GT(base->ExitQuality, 0.2);
    EXPECT_LT(base->ExitQuality, 0.6);
}

// The thinner the mixture, the longer the tube: Dukler's rule the longest, Cicchitti's
// the shortest, McAdams' between; the liquid run is the same under all three.
TEST(CapillaryModelTest, LengthFollowsTheTwoPhaseViscosity) {
    CapillaryInputs in = propaneTube(0.38e-3, 0.7e-3);
    const auto mcAdams = CapillaryTubeLength(in);
    in.Mixing = TwoPhaseViscosity::Cicchitti;
    const auto cicchitti = CapillaryTubeLength(in);
    in.Mixing = TwoPhaseViscosity::Dukler;
    const auto dukler = CapillaryTubeLength(in);
    ASSERT_TRUE(mcAdams && cicchitti && dukler);
    EXPECT_LT(cicchitti->Length, mcAdams->Length);
    EXPECT_LT(mcAdams->Length, dukler->Length);
    EXPECT_DOUBLE_EQ(cicchitti->LiquidLength, mcAdams->LiquidLength);
    EXPECT_DOUBLE_EQ(dukler->LiquidLength, mcAdams->LiquidLength);
}

// Pushed hard enough through a narrow bore the two-phase flow reaches its critical
// velocity before the evaporator pressure: the tube ends there, above that pressure.
// With a gentle flow it runs down to the evaporator pressure unchoked.
TEST(CapillaryModelTest, ChokedFlowEndsAboveTheEvaporatorPressure) {
    const CapillaryInputs hard = propaneTube(0.38e-3, 0.5e-3);
    const auto choked = CapillaryTubeLength(hard);
    ASSERT_TRUE(choked);
    EXPECT_TRUE(choked->Choked);
    EXPECT_GT(choked->ExitPressure, 1.2 * hard.OutletPressure);
    const CapillaryInputs gentle = propaneTube(0.38e-3, 0.8e-3);
    const auto open = CapillaryTubeLength(gentle);
    ASSERT_TRUE(open);
    EXPECT_FALSE(open->Choked);
    EXPECT_NEAR(open->ExitPressure, gentle.OutletPressure, 1e-6 * gentle.OutletPressure);
    // Lowering the evaporator pressure under a choked tube leaves its length as it was.
    CapillaryInputs lower = hard;
    lower.OutletPressure *= 0.8;
    const auto same = CapillaryTubeLength(lower);
    ASSERT_TRUE(same);
    EXPECT_NEAR(same->Length, choked->Length, 1e-9 * choked->Length);
}

// A liquid whose saturation pressure lies below the outlet never flashes: all of it is
// the liquid run.
TEST(CapillaryModelTest, ALiquidThatNeverFlashesIsOneRun) {
    CapillaryInputs inputs = propaneTube(0.38e-3, 0.7e-3);
    inputs.InletTemperature = 0 + kCelsiusZero;
    inputs.OutletPressure = 6e5;  // above propane's 4.74 bar at 0 °C
    const auto r = CapillaryTubeLength(inputs);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->Length, r->LiquidLength);
    EXPECT_FALSE(r->Choked);
    EXPECT_EQ(r->ExitQuality, 0);
}

TEST(CapillaryModelTest, RefusesInputsNoTubeHas) {
    const CapillaryInputs good = propaneTube(0.38e-3, 0.7e-3);
    ASSERT_TRUE(CapillaryTubeLength(good));
    std::vector<CapillaryInputs> refused(7, good);
    refused[0].Bore = 0;
    refused[1].MassFlow = -1;
    refused[2].OutletPressure = good.InletPressure;   // nothing to drop
    refused[3].InletTemperature = 45 + kCelsiusZero;  // a vapour at the inlet, not a liquid
    refused[4].Roughness = std::nan("");
    refused[5].InletPressure = INFINITY;
    refused[6].FrictionFactor = 0;
    for (std::size_t i = 0; i < refused.size(); ++i) EXPECT_FALSE(CapillaryTubeLength(refused[i])) << i;
}

// The corners of what a cooler may be asked: every fluid, the coldest and warmest TE,
// TK from just above it to 65 °C, a small and a large load, the narrowest and widest
// bore. Each gives a cycle; the wide bore a finite, positive length, the narrow one a
// length or, where even its inlet cannot pass the flow, a refusal.
TEST(CapillaryModelTest, EveryCornerOfTheInputsGivesALengthOrARefusal) {
    int narrowRefusals = 0;
    for (int i = 0; i < kFluidCount; ++i) {
        const Fluid fluid = static_cast<Fluid>(i);
        for (double te : {-60.0, 10.0})
            for (double tk : {te + 5, 65.0})
                for (double load : {20.0, 400.0}) {
                    const auto cycle = ComputeCycle({fluid, load, te, tk});
                    ASSERT_TRUE(cycle) << kFluidNames[i] << " " << te << " " << tk;
                    EXPECT_TRUE(std::isfinite(cycle->Cop) && cycle->Cop > 0);
                    for (double bore : {1.2e-3, 0.5e-3}) {
                        const auto tube = CapillaryTubeLength({fluid, cycle->MassFlow, bore, cycle->CondenserPressure,
                                                               cycle->LiquidTemperature, cycle->EvaporatorPressure});
                        if (!tube && bore < 1e-3) {
                            ++narrowRefusals;
                            continue;
                        }
                        ASSERT_TRUE(tube) << kFluidNames[i] << " " << te << " " << tk << " " << load;
                        EXPECT_TRUE(std::isfinite(tube->Length) && tube->Length > 0) << kFluidNames[i];
                        EXPECT_GE(tube->ExitPressure, cycle->EvaporatorPressure * (1 - 1e-9));
                    }
                }
    }
    // 400 W through 0.5 mm with only 5 K of lift: the inlet loss alone is more than the
    // pressure difference, for some fluids.
    EXPECT_GT(narrowRefusals, 0);
}

// The closed-form solution follows the stepped one: every fluid at a cold and a mild
// evaporator, TK 45 °C, 150 W through 0.7 mm, within a tenth (it runs a little
// shorter: its volume line lies above the equilibrium one), choking alike.
TEST(CapillaryModelTest, AlgebraicSolutionFollowsTheHomogeneousOne) {
    for (int i = 0; i < kFluidCount; ++i)
        for (double te : {-40.0, -10.0}) {
            const auto cycle = ComputeCycle({static_cast<Fluid>(i), 150, te, 45});
            ASSERT_TRUE(cycle);
            CapillaryInputs in{static_cast<Fluid>(i),    cycle->MassFlow,          0.7e-3,
                               cycle->CondenserPressure, cycle->LiquidTemperature, cycle->EvaporatorPressure};
            const auto stepped = CapillaryTubeLength(in);
            in.Solution = CapillarySolution::Algebraic;
            const auto closed = CapillaryTubeLength(in);
            ASSERT_TRUE(stepped && closed) << kFluidNames[i] << " " << te;
            EXPECT_NEAR(closed->Length / stepped->Length, 0.95, 0.06) << kFluidNames[i] << " " << te;
            EXPECT_DOUBLE_EQ(closed->LiquidLength, stepped->LiquidLength);
            EXPECT_GE(closed->ExitPressure, cycle->EvaporatorPressure * (1 - 1e-9));
            if (te < -30) {
                EXPECT_TRUE(closed->Choked && stepped->Choked) << kFluidNames[i];
            }
        }
}

// A delayed flash keeps the liquid longer: a longer liquid run and a longer tube in
// both solutions. Delayed past the outlet's saturation, the liquid never flashes.
TEST(CapillaryModelTest, DelayedFlashingLengthensTheTube) {
    for (CapillarySolution solution : {CapillarySolution::Homogeneous, CapillarySolution::Algebraic}) {
        SCOPED_TRACE(static_cast<int>(solution));
        CapillaryInputs in = propaneTube(0.38e-3, 0.7e-3);
        in.Solution = solution;
        const auto prompt = CapillaryTubeLength(in);
        in.FlashDelay = 3;
        const auto delayed = CapillaryTubeLength(in);
        ASSERT_TRUE(prompt && delayed);
        EXPECT_GT(delayed->LiquidLength, 1.3 * prompt->LiquidLength);
        EXPECT_GT(delayed->Length, prompt->Length);
        EXPECT_LT(delayed->FlashPressure, prompt->FlashPressure);
        in.FlashDelay = 80;  // from 35 °C to -45 °C, below the -30 °C outlet
        const auto never = CapillaryTubeLength(in);
        ASSERT_TRUE(never);
        EXPECT_DOUBLE_EQ(never->Length, never->LiquidLength);
        in.FlashDelay = 500;  // below the saturation line altogether
        const auto below = CapillaryTubeLength(in);
        ASSERT_TRUE(below);
        EXPECT_DOUBLE_EQ(below->Length, never->Length);
        in.FlashDelay = -1;
        EXPECT_FALSE(CapillaryTubeLength(in));
    }
}

// The model against the capillary database of, R-404A and R-134a, where the
// database holds data: every band at its own bore, TK 45 °C (no condensing correction),
// TE at the side's two reference temperatures, the loads at the band's edges with the
// evaporator taking edge x 4.12 / 3.6 W, 5 K of superheat and of subcooling. The
// agreement per table, under both solutions, is the one docs/refrigerants.md reports.
TEST(CapillaryModelTest, AgreesWithTheDatabaseAsReported) {
    struct Expected {
        Refrigerant refrigerant;
        BackPressureClass side;
        double median, p90;                    // of |model / database - 1|, %, stepped
        double algebraicMedian, algebraicP90;  // the same, closed form
    };
    const Expected tables[] = {
        {Refrigerant::R22, BackPressureClass::Lbp, 9.7, 11.6, 2.5, 4.6},
        {Refrigerant::R22, BackPressureClass::HbpMbp, 13.9, 15.3, 10.0, 11.6},
        {Refrigerant::R12, BackPressureClass::Lbp, 6.8, 9.4, 13.7, 16.5},
        {Refrigerant::R12, BackPressureClass::HbpMbp, 2.9, 5.0, 1.8, 4.1},
        {Refrigerant::R404a, BackPressureClass::Lbp, 46.2, 48.4, 50.6, 53.3},
        {Refrigerant::R404a, BackPressureClass::HbpMbp, 25.8, 34.1, 28.9, 37.6},
        {Refrigerant::R134a, BackPressureClass::Lbp, 18.9, 20.2, 25.8, 27.7},
        {Refrigerant::R134a, BackPressureClass::HbpMbp, 7.1, 11.7, 8.1, 16.5},
    };
    for (const Expected& table : tables)
        for (CapillarySolution solution : {CapillarySolution::Homogeneous, CapillarySolution::Algebraic}) {
            const TeReference reference = TeReferenceOf(table.side);
            std::vector<double> deviations;
            for (const CapillaryBand& band : CapillaryDatabase(table.refrigerant, table.side)) {
                const double loads[2] = {double(band.LoadMin), double(band.LoadMax)};
                const double lengths[2][2] = {{double(band.LengthMinLoadCold), double(band.LengthMinLoadWarm)},
                                              {double(band.LengthMaxLoadCold), double(band.LengthMaxLoadWarm)}};
                for (int edge = 0; edge < 2; ++edge)
                    for (int warm = 0; warm < 2; ++warm) {
                        const double te = warm ? reference.Warm : reference.Warm - reference.Span;
                        const Fluid fluid = FluidOf(table.refrigerant);
                        const auto cycle = ComputeCycle({fluid, loads[edge] * 4.12 / 3.6, te, double(kReferenceTk)});
                        ASSERT_TRUE(cycle);
                        CapillaryInputs in{fluid,
                                           cycle->MassFlow,
                                           band.RefDiameter * 1e-3,
                                           cycle->CondenserPressure,
                                           cycle->LiquidTemperature,
                                           cycle->EvaporatorPressure};
                        in.Solution = solution;
                        const auto tube = CapillaryTubeLength(in);
                        ASSERT_TRUE(tube);
                        deviations.push_back(std::abs(tube->Length * 100 / lengths[edge][warm] - 1));
                    }
            }
            std::sort(deviations.begin(), deviations.end());
            const std::size_t n = deviations.size();
            const double median = 100 * (n % 2 ? deviations[n / 2] : (deviations[n / 2 - 1] + deviations[n / 2]) / 2);
            const double p90 = 100 * deviations[static_cast<std::size_t>(std::ceil(0.9 * n)) - 1];
            const bool stepped = solution == CapillarySolution::Homogeneous;
            const std::string name = std::string(kRefrigerantNames[static_cast<int>(table.refrigerant)]) +
                                     (table.side == BackPressureClass::Lbp ? " LBP" : " HBP/MBP") +
                                     (stepped ? "" : ", closed form");
            EXPECT_NEAR(median, stepped ? table.median : table.algebraicMedian, 0.15) << name;
            EXPECT_NEAR(p90, stepped ? table.p90 : table.algebraicP90, 0.15) << name;
        }
}

}  // namespace
}  // namespace torvik
