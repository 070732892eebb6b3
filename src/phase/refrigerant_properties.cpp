#include "phase/refrigerant_properties.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "phase/fluid_coefficients.h"
#include "phase/viscosity_correlations.h"

namespace torvik {

namespace {

const FluidCoefficients& coefficientsOf(Fluid fluid) { return kFluidCoefficients[static_cast<int>(fluid)]; }

// The reduced Helmholtz energy and the derivatives the properties need, each times
// the powers of delta and tau it is differentiated by (delta ar_delta, tau^2 ar_tautau, ...).
struct Helmholtz {
    double A0, TauA0Tau, Tau2A0TauTau;
    double Ar, DeltaArDelta, Delta2ArDeltaDelta, TauArTau, Tau2ArTauTau, DeltaTauArDeltaTau;
};

Helmholtz helmholtzAt(const FluidCoefficients& c, double tau, double delta) {
    Helmholtz h{};
    h.A0 = std::log(delta) + c.LogTau * std::log(tau);
    h.TauA0Tau = c.LogTau;
    h.Tau2A0TauTau = -c.LogTau;
    for (const IdealTerm& term : c.IdealPower) {
        const double value = term.N * std::pow(tau, term.T);
        h.A0 += value;
        h.TauA0Tau += term.T * value;
        h.Tau2A0TauTau += term.T * (term.T - 1) * value;
    }
    for (const IdealTerm& term : c.IdealEinstein) {
        const double e = std::exp(-term.T * tau);
        h.A0 += term.N * std::log(1 - e);
        h.TauA0Tau += term.N * term.T * tau * e / (1 - e);
        h.Tau2A0TauTau -= term.N * term.T * term.T * tau * tau * e / ((1 - e) * (1 - e));
    }
    for (const ResidualTerm& term : c.Residual) {
        // The term is N f(delta) g(tau); fd, fdd are f'/f and f''/f, likewise for g.
        const double dl = term.L > 0 ? std::pow(delta, term.L) : 0.0;
        const double fd = term.D / delta - term.L * dl / delta - 2 * term.Eta * (delta - term.Epsilon);
        const double fdd =
            fd * fd - term.D / (delta * delta) - term.L * (term.L - 1) * dl / (delta * delta) - 2 * term.Eta;
        const double gt = term.T / tau - 2 * term.Beta * (tau - term.Gamma);
        const double gtt = gt * gt - term.T / (tau * tau) - 2 * term.Beta;
        const double value = term.N * std::pow(delta, term.D) * std::pow(tau, term.T) *
                             std::exp(-dl - term.Eta * (delta - term.Epsilon) * (delta - term.Epsilon) -
                                      term.Beta * (tau - term.Gamma) * (tau - term.Gamma));
        h.Ar += value;
        h.DeltaArDelta += delta * fd * value;
        h.Delta2ArDeltaDelta += delta * delta * fdd * value;
        h.TauArTau += tau * gt * value;
        h.Tau2ArTauTau += tau * tau * gtt * value;
        h.DeltaTauArDeltaTau += delta * tau * fd * gt * value;
    }
    return h;
}

double specificGasConstant(const FluidCoefficients& c) { return c.GasConstant / c.MolarMass; }
double criticalDensity(const FluidCoefficients& c) { return c.RhoC * c.MolarMass; }

// The state before the IIR shift of enthalpy and entropy.
FluidState rawStateAt(const FluidCoefficients& c, double temperature, double density) {
    const double r = specificGasConstant(c);
    const double tau = c.Tc / temperature;
    const double delta = density / criticalDensity(c);
    const Helmholtz h = helmholtzAt(c, tau, delta);
    FluidState s{};
    s.Temperature = temperature;
    s.Density = density;
    s.Pressure = density * r * temperature * (1 + h.DeltaArDelta);
    s.Enthalpy = r * temperature * (1 + h.TauA0Tau + h.TauArTau + h.DeltaArDelta);
    s.Entropy = r * (h.TauA0Tau + h.TauArTau - h.A0 - h.Ar);
    s.Cv = -r * (h.Tau2A0TauTau + h.Tau2ArTauTau);
    const double dp = 1 + h.DeltaArDelta - h.DeltaTauArDeltaTau;
    s.Cp = s.Cv + r * dp * dp / (1 + 2 * h.DeltaArDelta + h.Delta2ArDeltaDelta);
    return s;
}

// dp/drho at constant temperature.
double pressureSlope(const FluidCoefficients& c, double temperature, double density) {
    const double delta = density / criticalDensity(c);
    const Helmholtz h = helmholtzAt(c, c.Tc / temperature, delta);
    return specificGasConstant(c) * temperature * (1 + 2 * h.DeltaArDelta + h.Delta2ArDeltaDelta);
}

// The Gibbs energy over RT, up to terms in the temperature alone.
double reducedGibbs(const FluidCoefficients& c, double temperature, double density) {
    const double delta = density / criticalDensity(c);
    const Helmholtz h = helmholtzAt(c, c.Tc / temperature, delta);
    return h.Ar + h.DeltaArDelta + std::log(delta);
}

double ancillary(const Ancillary& a, double temperature, bool liquidDensity) {
    const double theta = 1 - temperature / a.Tr;
    double sum = 0;
    for (int i = 0; i < a.Count; ++i) sum += a.N[i] * std::pow(theta, a.T[i]);
    if (liquidDensity) return a.Reducing * (1 + sum);
    return a.Reducing * std::exp((a.TauFactor ? a.Tr / temperature : 1.0) * sum);
}

// The density root at a temperature and pressure by Newton's method from a start
// inside the wanted phase; none when it leaves that phase's branch.
std::optional<double> densityRoot(const FluidCoefficients& c, double temperature, double pressure, double start) {
    double density = start;
    for (int i = 0; i < 100; ++i) {
        const double p = rawStateAt(c, temperature, density).Pressure;
        const double slope = pressureSlope(c, temperature, density);
        if (!(slope > 0)) return std::nullopt;
        double step = (p - pressure) / slope;
        // Never more than half the density in one step: keeps a vapour start a vapour.
        if (std::abs(step) > 0.5 * density) step = std::copysign(0.5 * density, step);
        density -= step;
        if (std::abs(step) < 1e-12 * density) return density;
    }
    return std::nullopt;
}

struct Anchor {
    double Enthalpy, Entropy;
};

std::optional<SaturationPoint> rawSaturation(const FluidCoefficients& c, double temperature);

// The IIR reference: saturated liquid at 0 °C has 200 kJ/kg and 1 kJ/(kg K).
Anchor anchorOf(Fluid fluid) {
    static const std::array<Anchor, kFluidCount> anchors = [] {
        std::array<Anchor, kFluidCount> made{};
        for (int i = 0; i < kFluidCount; ++i) {
            const auto point = rawSaturation(kFluidCoefficients[i], kCelsiusZero);
            made[i] = {200e3 - point->Liquid.Enthalpy, 1e3 - point->Liquid.Entropy};
        }
        return made;
    }();
    return anchors[static_cast<int>(fluid)];
}

FluidState anchored(Fluid fluid, FluidState state) {
    const Anchor anchor = anchorOf(fluid);
    state.Enthalpy += anchor.Enthalpy;
    state.Entropy += anchor.Entropy;
    return state;
}

// A pure fluid: equal pressure and Gibbs energy in both phases, by Newton's method on
// the two densities from the ancillary equations. The pseudo-pure blend: its liquid at
// the bubble pressure and its vapour at the dew pressure of Lemmon's equations.
std::optional<SaturationPoint> rawSaturation(const FluidCoefficients& c, double temperature) {
    if (!(temperature >= kLowestTemperature && temperature <= c.Tc - kSaturationBelowCritical)) return std::nullopt;
    SaturationPoint point{};
    point.Temperature = temperature;
    double liquid = ancillary(c.LiquidDensity, temperature, true) * c.MolarMass;
    double vapour = ancillary(c.VapourDensity, temperature, false) * c.MolarMass;
    const bool pseudoPure = IsPseudoPure(c);
    if (pseudoPure) {
        point.BubblePressure = ancillary(c.BubblePressure, temperature, false);
        point.DewPressure = ancillary(c.DewPressure, temperature, false);
        const auto l = densityRoot(c, temperature, point.BubblePressure, liquid);
        const auto v = densityRoot(c, temperature, point.DewPressure, vapour);
        if (!l || !v) return std::nullopt;
        liquid = *l;
        vapour = *v;
    } else {
        const double rt = specificGasConstant(c) * temperature;
        bool converged = false;
        for (int i = 0; i < 50 && !converged; ++i) {
            const double pl = rawStateAt(c, temperature, liquid).Pressure;
            const double pv = rawStateAt(c, temperature, vapour).Pressure;
            const double sl = pressureSlope(c, temperature, liquid);
            const double sv = pressureSlope(c, temperature, vapour);
            const double f1 = pl - pv;
            const double f2 = rt * (reducedGibbs(c, temperature, liquid) - reducedGibbs(c, temperature, vapour));
            // dg/drho = (dp/drho) / rho at constant temperature.
            const double det = -sl * sv / vapour + sv * sl / liquid;
            if (!(std::abs(det) > 0)) return std::nullopt;
            const double dl = (f1 * (-sv / vapour) - (-sv) * f2) / det;
            const double dv = (sl * f2 - sl / liquid * f1) / det;
            liquid -= dl;
            vapour -= dv;
            if (!(liquid > vapour && vapour > 0)) return std::nullopt;
            converged = std::abs(dl) < 1e-11 * liquid && std::abs(dv) < 1e-11 * vapour;
        }
        if (!converged) return std::nullopt;
    }
    point.Liquid = rawStateAt(c, temperature, liquid);
    point.Vapour = rawStateAt(c, temperature, vapour);
    if (!pseudoPure) {
        point.BubblePressure = point.Liquid.Pressure;
        point.DewPressure = point.Liquid.Pressure;
    }
    point.LatentHeat = point.Vapour.Enthalpy - point.Liquid.Enthalpy;
    return point;
}

// Chung, Ajlan, Lee and Starling, Ind. Eng. Chem. Res. 27 (1988) 671-679, Table II:
// E_i = a_i + b_i omega + c_i mu_r^4 + d_i kappa, with the a, b, c, d of each row.
constexpr double kChung[10][4] = {
    {6.32402, 50.41190, -51.68010, 1189.020},  {0.12102e-2, -0.11536e-2, -0.62571e-2, 0.37283e-1},
    {5.28346, 254.209, -168.481, 3898.27},     {6.62263, 38.09570, -8.46414, 31.41780},
    {19.74540, 7.63034, -14.35440, 31.52670},  {-1.89992, -12.5367, 4.98529, -18.15070},
    {24.27450, 3.44945, -11.29130, 69.34660},  {0.79716, 1.11764, 0.12348e-1, -4.11661},
    {-0.23816, 0.67695e-1, -0.81630, 4.02528}, {0.68629e-1, 0.34793, 0.59256, -0.72663},
};

}  // namespace

double CriticalTemperature(Fluid fluid) { return coefficientsOf(fluid).Tc; }

FluidState StateAt(Fluid fluid, double temperature, double density) {
    return anchored(fluid, rawStateAt(coefficientsOf(fluid), temperature, density));
}

std::optional<FluidState> StateAtPressure(Fluid fluid, double temperature, double pressure, Phase phase) {
    const FluidCoefficients& c = coefficientsOf(fluid);
    if (!(temperature >= kLowestTemperature && pressure > 0 && std::isfinite(pressure))) return std::nullopt;
    double start = pressure / (specificGasConstant(c) * temperature);
    if (phase == Phase::Liquid) {
        // The saturated liquid of the nearest temperature the line reaches.
        const double t = std::fmin(temperature, c.Tc - kSaturationBelowCritical);
        start = ancillary(c.LiquidDensity, t, true) * c.MolarMass;
    }
    const auto density = densityRoot(c, temperature, pressure, start);
    if (!density) return std::nullopt;
    // Below the critical temperature the root must lie on the asked side of the critical
    // density; above it there is one fluid, whatever its density.
    const bool liquidSide = *density > criticalDensity(c);
    if (temperature < c.Tc && liquidSide != (phase == Phase::Liquid)) return std::nullopt;
    return StateAt(fluid, temperature, *density);
}

std::optional<SaturationPoint> Saturation(Fluid fluid, double temperature) {
    auto point = rawSaturation(coefficientsOf(fluid), temperature);
    if (!point) return std::nullopt;
    point->Liquid = anchored(fluid, point->Liquid);
    point->Vapour = anchored(fluid, point->Vapour);
    point->LiquidViscosity = Viscosity(fluid, temperature, point->Liquid.Density);
    point->VapourViscosity = Viscosity(fluid, temperature, point->Vapour.Density);
    return point;
}

std::optional<double> SaturationTemperature(Fluid fluid, double pressure, bool dew) {
    const FluidCoefficients& c = coefficientsOf(fluid);
    const bool pseudoPure = IsPseudoPure(c);
    const Ancillary& line = dew && pseudoPure ? c.DewPressure : c.BubblePressure;
    const double low = kLowestTemperature;
    const double high = c.Tc - kSaturationBelowCritical;
    const auto pressureAt = [&](double t) -> std::optional<double> {
        if (pseudoPure) return ancillary(line, t, false);
        const auto point = rawSaturation(c, t);
        if (!point) return std::nullopt;
        return point->BubblePressure;
    };
    if (!(pressure >= ancillary(line, low, false) && pressure <= ancillary(line, high, false))) return std::nullopt;
    // The ancillary line by bisection, then Newton's method on ln p of the equation of
    // state, with the slope of the ancillary line.
    double a = low, b = high;
    for (int i = 0; i < 60; ++i) {
        const double middle = 0.5 * (a + b);
        (ancillary(line, middle, false) < pressure ? a : b) = middle;
    }
    double t = 0.5 * (a + b);
    for (int i = 0; i < 20; ++i) {
        const auto p = pressureAt(t);
        if (!p) return std::nullopt;
        const double h = 1e-4;
        const double slope =
            (std::log(ancillary(line, t + h, false)) - std::log(ancillary(line, t - h, false))) / (2 * h);
        const double step = (std::log(*p) - std::log(pressure)) / slope;
        t -= step;
        if (std::abs(step) < 1e-9) break;
    }
    if (!(t >= low && t <= high)) return std::nullopt;
    return t;
}

namespace {

// Chung, Ajlan, Lee and Starling: the fallback where the corresponding state is not found.
double chungViscosity(Fluid fluid, double temperature, double density) {
    const FluidCoefficients& c = coefficientsOf(fluid);
    const double molarMass = c.MolarMass * 1e3;  // g/mol
    const double vc = 1e6 / c.RhoC;              // cm3/mol
    const double omega = c.Acentric;
    // Taken as nonpolar (mu_r = 0) and unassociated (kappa = 0): the dipole terms of the
    // method made the liquids of R-22 and R-134a 40 % too thin; the nonpolar form lies
    // 7 to 9 % thin in R-134a's liquid (docs/refrigerants.md).
    double e[10];
    for (int i = 0; i < 10; ++i) e[i] = kChung[i][0] + kChung[i][1] * omega;
    const double tStar = 1.2593 * temperature / c.Tc;
    // Neufeld, Janzen and Aziz, J. Chem. Phys. 57 (1972) 1100: the collision integral.
    const double collision = 1.16145 * std::pow(tStar, -0.14874) + 0.52487 * std::exp(-0.77320 * tStar) +
                             2.16178 * std::exp(-2.43787 * tStar);
    const double fc = 1 - 0.2756 * omega;
    const double y = density / c.MolarMass * 1e-6 * vc / 6;
    const double g1 = (1 - 0.5 * y) / ((1 - y) * (1 - y) * (1 - y));
    const double g2 = (e[0] * (1 - std::exp(-e[3] * y)) / y + e[1] * g1 * std::exp(e[4] * y) + e[2] * g1) /
                      (e[0] * e[3] + e[1] + e[2]);
    const double dense = e[6] * y * y * g2 * std::exp(e[7] + e[8] / tStar + e[9] / (tStar * tStar));
    const double reduced = std::sqrt(tStar) / collision * fc * (1 / g2 + e[5] * y) + dense;
    const double micropoise = reduced * 36.344 * std::sqrt(molarMass * c.Tc) / std::pow(vc, 2.0 / 3.0);
    return micropoise * 1e-7;
}

// The reference fluid's state that corresponds to the fluid's own: equal residual
// Helmholtz energy and compressibility (the exact shape factors), by Newton's method
// in ln T0 and ln rho0 from the ratios of the critical constants.
std::optional<std::array<double, 2>> correspondingState(const FluidCoefficients& fluid,
                                                        const FluidCoefficients& reference, double temperature,
                                                        double molarDensity) {
    const Helmholtz own = helmholtzAt(fluid, fluid.Tc / temperature, molarDensity / fluid.RhoC);
    const double ar = own.Ar, z = 1 + own.DeltaArDelta;
    double lnT = std::log(temperature * reference.Tc / fluid.Tc);
    double lnRho = std::log(molarDensity * reference.RhoC / fluid.RhoC);
    for (int i = 0; i < 50; ++i) {
        const Helmholtz h = helmholtzAt(reference, reference.Tc / std::exp(lnT), std::exp(lnRho) / reference.RhoC);
        const double f1 = h.Ar - ar, f2 = 1 + h.DeltaArDelta - z;
        // d/dlnT = -tau d/dtau, d/dlnrho = delta d/ddelta.
        const double a11 = -h.TauArTau, a12 = h.DeltaArDelta;
        const double a21 = -h.DeltaTauArDeltaTau, a22 = h.DeltaArDelta + h.Delta2ArDeltaDelta;
        const double det = a11 * a22 - a12 * a21;
        if (!(std::abs(det) > 0)) return std::nullopt;
        const double dT = (f1 * a22 - f2 * a12) / det, dRho = (a11 * f2 - a21 * f1) / det;
        lnT -= std::clamp(dT, -0.2, 0.2);
        lnRho -= std::clamp(dRho, -0.2, 0.2);
        if (std::abs(dT) < 1e-10 && std::abs(dRho) < 1e-10) return std::array{std::exp(lnT), std::exp(lnRho)};
    }
    return std::nullopt;
}

}  // namespace

double Viscosity(Fluid fluid, double temperature, double density) {
    if (const ViscosityCorrelation* own = CorrelationOf(fluid)) {
        const double molar = density / own->MolarMass;  // mol/L
        return (DiluteViscosity(*own, temperature) + ViscosityAboveDilute(*own, temperature, molar)) * 1e-6;
    }
    const CorrespondingStatesViscosity& ecs = *CorrespondingStatesOf(fluid);
    const FluidCoefficients& c = coefficientsOf(fluid);
    const FluidCoefficients& r = coefficientsOf(ecs.Reference);
    const double molar = density / c.MolarMass;  // mol/m3
    const auto state = correspondingState(c, r, temperature, molar);
    if (!state) return chungViscosity(fluid, temperature, density);
    const double f = temperature / (*state)[0];
    const double h = (*state)[1] / molar;
    const double reduced = molar / 1e3 / ecs.PsiRhoR;
    const double psi = ecs.Psi[0] + reduced * (ecs.Psi[1] + reduced * ecs.Psi[2]);
    const double scale = std::sqrt(f) * std::pow(h, -2.0 / 3.0) * std::sqrt(c.MolarMass / r.MolarMass);
    const double dilute = ChapmanEnskogViscosity(c.MolarMass * 1e3, ecs.Sigma, ecs.EpsilonOverK, temperature);
    const double above = ViscosityAboveDilute(*CorrelationOf(ecs.Reference), (*state)[0], (*state)[1] * psi / 1e3);
    return (dilute + scale * above) * 1e-6;
}

}  // namespace torvik
