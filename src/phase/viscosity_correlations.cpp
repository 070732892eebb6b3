#include "phase/viscosity_correlations.h"

#include <cmath>

namespace torvik {

namespace {

// The coefficients below are the authors', as the CoolProp fluid files distribute them
// (Bell, Wronski, Quoilin and Lemort 2014); only figures were taken.

// B*(T*) = sum b T*^t, the second viscosity virial coefficient of Vogel, Kuechenmeister,
// Bich and Laesecke (1998), shared by the three full correlations here.
struct VirialTerm {
    double B, T;
};
constexpr VirialTerm kVirial[] = {
    {-19.572881, 0},    {219.73999, -0.25}, {-1015.3226, -0.5}, {2471.01251, -0.75}, {-3375.1717, -1.0},
    {2491.6597, -1.25}, {-787.26086, -1.5}, {14.085455, -2.5},  {-0.34664158, -5.5},
};
constexpr double kAvogadro = 6.02214076e23;

// Propane: Vogel, Kuechenmeister, Bich and Laesecke, "Reference correlation of the
// viscosity of propane", J. Phys. Chem. Ref. Data 27 (1998) 947-970.
constexpr CollisionTerm kR290Collision[] = {{0.25104574, 0}, {-0.47271238, 1}, {0.060836515, 3}};
constexpr DenseViscosityTerm kR290Dense[] = {
    {35.9873030195, 2, 0}, {-180.512188564, 2, 1}, {87.7124888223, 2, 2}, {-105.773052525, 3, 0},
    {205.319740877, 3, 1}, {-129.21093261, 3, 2},  {58.9491587759, 4, 0}, {-129.7400331, 4, 1},
    {76.6280419971, 4, 2}, {-9.59407868475, 5, 0}, {21.0726986598, 5, 1}, {-14.3971968187, 5, 2},
};
constexpr ViscosityCorrelation kR290 = {
    .MolarMass = 44.0956, .Sigma = 0.49748, .EpsilonOverK = 263.88, .Collision = kR290Collision,
    .InitialDensity = true,
    .Tr = 369.825, .RhoR = 5.0, .Dense = kR290Dense,
    .F = 1616.88405374, .FD = 1, .G0 = 2.50053938863, .G1 = 2.1517543007382995, .GT1 = -0.5,
};

// Isobutane: Vogel, Kuechenmeister and Bich, "Viscosity correlation for isobutane
// over wide ranges of the fluid region", Int. J. Thermophys. 21 (2000) 343-356.
constexpr CollisionTerm kR600aCollision[] = {{0.53583008, 0}, {-0.4562963, 1}, {0.049911282, 2}};
constexpr DenseViscosityTerm kR600aDense[] = {
    {103.511763411, 2, 0}, {-312.670896234, 2, 1}, {145.253750239, 2, 2}, {-210.649894193, 3, 0},
    {386.269696509, 3, 1}, {-214.963015527, 3, 2}, {112.58036092, 4, 0},  {-223.242033154, 4, 1},
    {119.114788598, 4, 2}, {-18.19097459, 5, 0},   {36.0438957232, 5, 1}, {-21.396018405, 5, 2},
};
constexpr ViscosityCorrelation kR600a = {
    .MolarMass = 58.1222, .Sigma = 0.46445, .EpsilonOverK = 307.55, .Collision = kR600aCollision,
    .InitialDensity = true,
    .Tr = 407.817, .RhoR = 3.86, .Dense = kR600aDense,
    .F = 1940.3760699, .FD = 1, .G0 = 2.33859774637, .G1 = 2.352551508384381, .GT1 = -0.5,
};

// R-404A: Geller et al., on the viscosity of the blends R404A, R407C, R410A and R507A,
// International Refrigeration and Air Conditioning Conference at Purdue (2000): a
// dilute gas in powers of T and a density polynomial, for the blend as one fluid.
constexpr double kR404aDilute[] = {0.9766, 0.03676, 2.938e-6};
constexpr DenseViscosityTerm kR404aDense[] = {
    {1.08968786472, 1, 0},     {41.52109565230651, 2, 0},   {-47.10175334443676, 3, 0},
    {45.88082670553865, 4, 0}, {-22.593706031401724, 5, 0}, {4.4806744468118286, 6, 0},
};
constexpr ViscosityCorrelation kR404a = {
    .MolarMass = 97.6038, .DilutePowers = kR404aDilute,
    .Tr = 345.27, .RhoR = 4.94, .Dense = kR404aDense,
    .G0 = 1,
};

// R-134a: Huber, Laesecke and Perkins, "Model for the viscosity and thermal
// conductivity of refrigerants, including a new correlation for the viscosity of
// R134a", Ind. Eng. Chem. Res. 42 (2003) 3163-3178.
constexpr CollisionTerm kR134aCollision[] = {{0.355404, 0}, {-0.464337, 1}, {0.0257353, 2}};
constexpr DenseViscosityTerm kR134aDense[] = {
    {-20.6900719, 1, 0},  {0.356029549, 2, 6}, {2.11101816, 2, 2},
    {13.9601415, 2, 0.5}, {-4.5643502, 2, -2}, {-3.51593275, 3, 0},
};
constexpr ViscosityCorrelation kR134a = {
    .MolarMass = 102.031, .Sigma = 0.468932, .EpsilonOverK = 299.363, .Collision = kR134aCollision,
    .InitialDensity = true,
    .Tr = 374.21, .RhoR = 5.017053, .Dense = kR134aDense,
    .F = 214.76332, .G0 = 3.163695636, .P1 = -0.0890173375, .P2 = 0.100035295,
};

// Extended corresponding states. on R-134a: Klein, McLinden and
// Laesecke, "An improved extended corresponding states method for estimation of
// viscosity of pure refrigerants and mixtures", Int. J. Refrig. 20 (1997) 208-217.
// Propylene on propane: Huber, Laesecke and Perkins (2003), as above.
constexpr CorrespondingStatesViscosity kR1270 = {Fluid::R290, 0.4678, 298.9, {1.33962, -0.256307, 0.0468211}, 5.309};
constexpr CorrespondingStatesViscosity kR22 = {Fluid::R134a, 0.4666, 284.72, {1.106, -0.0491, 0}, 6.05822};
constexpr CorrespondingStatesViscosity kR12 = {Fluid::R134a, 0.5186, 297.24, {1.087, -0.0379, 0}, 4.672781255944357};

}  // namespace

const ViscosityCorrelation* CorrelationOf(Fluid fluid) {
    switch (fluid) {
        case Fluid::R290: return &kR290;
        case Fluid::R600a: return &kR600a;
        case Fluid::R404a: return &kR404a;
        case Fluid::R134a: return &kR134a;
        default: return nullptr;
    }
}

const CorrespondingStatesViscosity* CorrespondingStatesOf(Fluid fluid) {
    switch (fluid) {
        case Fluid::R1270: return &kR1270;
        case Fluid::R22: return &kR22;
        case Fluid::R12: return &kR12;
        default: return nullptr;
    }
}

double DiluteViscosity(const ViscosityCorrelation& c, double temperature) {
    if (!c.DilutePowers.empty()) {
        double sum = 0, power = 1;
        for (double a : c.DilutePowers) {
            sum += a * power;
            power *= temperature;
        }
        return sum;
    }
    const double lnT = std::log(temperature / c.EpsilonOverK);
    double lnOmega = 0;
    for (const CollisionTerm& term : c.Collision) lnOmega += term.A * std::pow(lnT, term.Power);
    return 0.021357 * std::sqrt(c.MolarMass * temperature) / (c.Sigma * c.Sigma * std::exp(lnOmega));
}

double ViscosityAboveDilute(const ViscosityCorrelation& c, double temperature, double molarDensity) {
    double initial = 0;
    if (c.InitialDensity) {
        const double tStar = temperature / c.EpsilonOverK;
        double virial = 0;
        for (const VirialTerm& term : kVirial) virial += term.B * std::pow(tStar, term.T);
        const double sigmaCubed = kAvogadro * std::pow(c.Sigma * 1e-9, 3) * 1e3;  // L/mol
        initial = DiluteViscosity(c, temperature) * virial * sigmaCubed * molarDensity;
    }
    const double tau = c.Tr / temperature;
    const double delta = molarDensity / c.RhoR;
    double dense = 0;
    for (const DenseViscosityTerm& term : c.Dense) dense += term.E * std::pow(delta, term.D) * std::pow(tau, term.T);
    if (c.F != 0) {
        // The free-volume term, which grows without bound towards the close-packed density.
        const double delta0 = (c.G0 + c.G1 * std::pow(tau, c.GT1)) / (1 + c.P1 / tau + c.P2 / (tau * tau));
        dense += c.F * std::pow(delta, c.FD) * (1 / (delta0 - delta) - 1 / delta0);
    }
    return initial + dense;
}

double ChapmanEnskogViscosity(double molarMass, double sigma, double epsilonOverK, double temperature) {
    const double t = temperature / epsilonOverK;
    const double omega =
        1.16145 * std::pow(t, -0.14874) + 0.52487 * std::exp(-0.77320 * t) + 2.16178 * std::exp(-2.43787 * t);
    return 0.0266958 * std::sqrt(molarMass * temperature) / (sigma * sigma * omega);
}

}  // namespace torvik
