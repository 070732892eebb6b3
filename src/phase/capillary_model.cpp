#include "phase/capillary_model.h"

#include <cmath>
#include <numbers>

namespace torvik {

namespace {

// The steps of the saturation temperature along the two-phase run, K: the coarse one,
// and the finest one the search for a choking point halves it down to.
constexpr double kCoarseStep = 0.5;
constexpr double kFineStep = 0.04;

// The mixture at the saturation temperature t whose stagnation enthalpy h + (G v)^2 / 2
// is that of the inlet: its quality from the quadratic of the energy balance.
struct Mixture {
    double Pressure, Quality, Volume, Viscosity;
};

std::optional<Mixture> mixtureAt(Fluid fluid, TwoPhaseViscosity mixing, double t, double massFlux,
                                 double stagnationEnthalpy) {
    const auto s = Saturation(fluid, t);
    if (!s) return std::nullopt;
    const double vl = 1 / s->Liquid.Density;
    const double dv = 1 / s->Vapour.Density - vl;
    const double g2 = massFlux * massFlux;
    const double a = 0.5 * g2 * dv * dv;
    const double b = s->LatentHeat + g2 * vl * dv;
    const double c = s->Liquid.Enthalpy + 0.5 * g2 * vl * vl - stagnationEnthalpy;
    double x = a > 0 ? (-b + std::sqrt(b * b - 4 * a * c)) / (2 * a) : -c / b;
    // Near the critical point a compressed liquid holds less enthalpy than the boiling
    // one (T beta > 1): just below the flash point it is still all liquid.
    x = std::fmax(x, 0.0);
    if (!(x <= 1)) return std::nullopt;
    const double viscosity =
        TwoPhaseViscosityOf(mixing, x, s->LiquidViscosity, s->VapourViscosity, vl, 1 / s->Vapour.Density);
    return Mixture{s->BubblePressure, x, vl + x * dv, viscosity};
}

// The two-phase run in closed form, from the flash point (pressure pf, saturated
// liquid volume vf) to the outlet or to the choking point above it. The volume line
// v = vf (1 + phi (pf / p - 1)) = vf (a p + b) / p, a = 1 - phi, b = phi pf, makes
// dL = -(dp / v + G^2 dv / v) 2 D / (f G^2) integrable: the first term by
// p / (a p + b), the second to G^2 ln(ve / vf). It chokes where -dp = G^2 dv, at
// p*^2 = G^2 vf phi pf.
struct AlgebraicRun {
    double Length, ExitPressure, ExitQuality;
    bool Choked;
};

std::optional<AlgebraicRun> algebraicRun(const CapillaryInputs& in, const SaturationPoint& flash, double enthalpy,
                                         double massFlux, double liquidViscosity) {
    const Fluid fluid = in.Refrigerant;
    const auto outletTemperature = SaturationTemperature(fluid, in.OutletPressure);
    const auto outlet = outletTemperature ? Saturation(fluid, *outletTemperature) : std::nullopt;
    if (!outlet) return std::nullopt;
    const auto isenthalpic = [&](const SaturationPoint& s) {
        return std::fmax((enthalpy - s.Liquid.Enthalpy) / s.LatentHeat, 0.0);
    };
    const double xo = isenthalpic(*outlet);
    if (!(xo <= 1)) return std::nullopt;
    const double pf = flash.BubblePressure;
    const double po = in.OutletPressure;
    const double vf = 1 / flash.Liquid.Density;
    const double vo = 1 / outlet->Liquid.Density + xo * (1 / outlet->Vapour.Density - 1 / outlet->Liquid.Density);
    const double phi = (vo / vf - 1) / (pf / po - 1);
    const double g2 = massFlux * massFlux;
    const double choke = std::sqrt(g2 * vf * phi * pf);
    if (!(phi > 0) || !(choke < pf)) return std::nullopt;  // choked as it flashes
    AlgebraicRun run{};
    run.Choked = choke > po;
    run.ExitPressure = std::fmax(choke, po);
    const double pe = run.ExitPressure;
    const double ve = vf * (1 + phi * (pf / pe - 1));
    // The integral of p / (a p + b) from pe to pf; with u = a p / b it is
    // b / a^2 (u - ln(1 + u)) between the ends, and (pf^2 - pe^2) / 2b as a -> 0.
    const double a = 1 - phi;
    const double b = phi * pf;
    double integral = (pf * pf - pe * pe) / (2 * b);
    if (std::abs(a) > 1e-6) {
        const double uf = a * pf / b;
        const double ue = a * pe / b;
        integral = b / (a * a) * ((uf - ue) - (std::log1p(uf) - std::log1p(ue)));
    }
    const double mixture = TwoPhaseViscosityOf(in.Mixing, xo, outlet->LiquidViscosity, outlet->VapourViscosity,
                                               1 / outlet->Liquid.Density, 1 / outlet->Vapour.Density);
    const double viscosity = (liquidViscosity + mixture) / 2;
    const double friction =
        in.FrictionFactor * ChurchillFriction(massFlux * in.Bore / viscosity, in.Roughness / in.Bore);
    run.Length = (integral / vf - g2 * std::log(ve / vf)) * 2 * in.Bore / (friction * g2);
    run.ExitQuality = xo;
    if (run.Choked) {
        const auto exitTemperature = SaturationTemperature(fluid, pe);
        const auto exit = exitTemperature ? Saturation(fluid, *exitTemperature) : std::nullopt;
        if (!exit) return std::nullopt;
        run.ExitQuality = isenthalpic(*exit);
    }
    return run;
}

}  // namespace

double ChurchillFriction(double reynolds, double relativeRoughness) {
    const double a = std::pow(2.457 * std::log(1 / (std::pow(7 / reynolds, 0.9) + 0.27 * relativeRoughness)), 16);
    const double b = std::pow(37530 / reynolds, 16);
    return 8 * std::pow(std::pow(8 / reynolds, 12) + 1 / std::pow(a + b, 1.5), 1.0 / 12);
}

double TwoPhaseViscosityOf(TwoPhaseViscosity model, double quality, double liquidViscosity, double vapourViscosity,
                           double liquidVolume, double vapourVolume) {
    switch (model) {
        case TwoPhaseViscosity::Cicchitti: return quality * vapourViscosity + (1 - quality) * liquidViscosity;
        case TwoPhaseViscosity::Dukler:
            return (quality * vapourVolume * vapourViscosity + (1 - quality) * liquidVolume * liquidViscosity) /
                   (quality * vapourVolume + (1 - quality) * liquidVolume);
        case TwoPhaseViscosity::McAdams: break;
    }
    return 1 / (quality / vapourViscosity + (1 - quality) / liquidViscosity);
}

std::optional<CapillaryResult> CapillaryTubeLength(const CapillaryInputs& in) {
    const bool positive = in.MassFlow > 0 && in.Bore > 0 && in.InletPressure > 0 && in.OutletPressure > 0 &&
                          in.Roughness >= 0 && in.FrictionFactor > 0 && std::isfinite(in.MassFlow) &&
                          std::isfinite(in.Bore) && std::isfinite(in.InletPressure) &&
                          std::isfinite(in.InletTemperature) && std::isfinite(in.Roughness) &&
                          std::isfinite(in.FrictionFactor) && in.FlashDelay >= 0 && std::isfinite(in.FlashDelay);
    if (!positive || !(in.OutletPressure < in.InletPressure)) return std::nullopt;
    const Fluid fluid = in.Refrigerant;
    const auto inletSaturation = Saturation(fluid, in.InletTemperature);
    if (!inletSaturation || !(inletSaturation->BubblePressure <= in.InletPressure)) return std::nullopt;
    const auto inlet = StateAtPressure(fluid, in.InletTemperature, in.InletPressure, Phase::Liquid);
    if (!inlet) return std::nullopt;

    const double area = std::numbers::pi * in.Bore * in.Bore / 4;
    const double g = in.MassFlow / area;
    const double g2 = g * g;
    const double relativeRoughness = in.Roughness / in.Bore;
    const auto friction = [&](double viscosity) {
        return in.FrictionFactor * ChurchillFriction(g * in.Bore / viscosity, relativeRoughness);
    };

    // A delayed flash: the liquid boils only at the saturation pressure of a lower
    // temperature, metastable down to it. Delayed below the line, it never boils.
    const double flashTemperature = std::fmax(in.InletTemperature - in.FlashDelay, kLowestTemperature);
    const auto flash = in.FlashDelay > 0 ? Saturation(fluid, flashTemperature) : inletSaturation;
    if (!flash) return std::nullopt;

    CapillaryResult r{};
    r.FlashPressure = flash->BubblePressure;

    // The liquid run: the inlet loss, then friction alone (the liquid keeps its density).
    const double liquidVolume = 1 / inlet->Density;
    const double liquidViscosity = inletSaturation->LiquidViscosity;
    const double inletDrop = (1 + kCapillaryInletLoss) * g2 * liquidVolume / 2;
    const double liquidDrop = in.InletPressure - inletDrop - std::fmax(r.FlashPressure, in.OutletPressure);
    if (liquidDrop > 0) r.LiquidLength = liquidDrop * 2 * in.Bore / (friction(liquidViscosity) * g2 * liquidVolume);
    r.Length = r.LiquidLength;
    r.ExitPressure = std::fmax(r.FlashPressure, in.OutletPressure);
    // A liquid that never reaches its flash point inside the tube stays liquid to the
    // end. One that the inlet loss alone brings to it starts boiling at the inlet.
    if (r.FlashPressure <= in.OutletPressure) {
        if (!(r.Length > 0)) return std::nullopt;  // the inlet alone drops more than there is
        return r;
    }

    if (in.Solution == CapillarySolution::Algebraic) {
        const auto run = algebraicRun(in, *flash, inlet->Enthalpy, g, liquidViscosity);
        if (!run) return std::nullopt;
        r.Length += run->Length;
        r.ExitPressure = run->ExitPressure;
        r.ExitQuality = run->ExitQuality;
        r.Choked = run->Choked;
        if (!(r.Length > 0)) return std::nullopt;
        return r;
    }

    // The two-phase run: dL = (-dp - G^2 dv) 2 D / (f G^2 v), stepping the saturation
    // temperature down. Where -dp no longer exceeds G^2 dv the flow is choked: the
    // rest of the pressure drop happens in the evaporator, past the tube's end.
    const double stagnation = inlet->Enthalpy + 0.5 * g2 * liquidVolume * liquidVolume;
    const auto end = SaturationTemperature(fluid, in.OutletPressure);
    if (!end) return std::nullopt;
    // A delayed flash turns at once to the equilibrium mixture at its pressure.
    const auto flashed = in.FlashDelay > 0 ? mixtureAt(fluid, in.Mixing, flashTemperature, g, stagnation)
                                           : Mixture{r.FlashPressure, 0.0, 1 / flash->Liquid.Density, liquidViscosity};
    if (!flashed) return std::nullopt;
    Mixture previous = *flashed;
    double step = kCoarseStep;
    for (double t = flashTemperature; t > *end;) {
        const double nextT = std::fmax(t - step, *end);
        const auto next = mixtureAt(fluid, in.Mixing, nextT, g, stagnation);
        if (!next) return std::nullopt;
        const double dp = previous.Pressure - next->Pressure;
        const double dv = next->Volume - previous.Volume;
        const double driving = dp - g2 * dv;
        if (driving <= 0) {
            // The choking point lies in this step: find it with shorter ones.
            if (step > kFineStep) {
                step /= 2;
                continue;
            }
            r.Choked = true;
            break;
        }
        const double viscosity = (previous.Viscosity + next->Viscosity) / 2;
        r.Length += driving * 2 * in.Bore / (friction(viscosity) * g2 * (previous.Volume + dv / 2));
        r.ExitPressure = next->Pressure;
        r.ExitQuality = next->Quality;
        previous = *next;
        t = nextT;
    }
    // Choked as it enters: not even the shortest tube of this bore is short enough.
    if (!(r.Length > 0)) return std::nullopt;
    return r;
}

}  // namespace torvik
