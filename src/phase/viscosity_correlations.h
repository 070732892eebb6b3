#pragma once
// The published viscosity correlations of the refrigerants: a full correlation in
// temperature and density where the fluid has one, and for the others the extended
// corresponding-states model, which maps the fluid onto a reference fluid's
// correlation with fluid-specific coefficients.

#include <span>

#include "phase/refrigerant_properties.h"

namespace torvik {

// ln Omega(T*) = sum A (ln T*)^Power, the reduced collision integral of the dilute gas.
struct CollisionTerm {
    double A;
    int Power;
};

// E delta^D tau^T in uPa s, tau = Tr / T, delta = rho / rhor.
struct DenseViscosityTerm {
    double E;
    int D;
    double T;
};

// eta = eta0(T) + eta1(T) rho + deta(T, rho):
// - eta0 = 0.021357 sqrt(M T) / (sigma^2 Omega(T*)), T* = T / (eps/k), or where
//   DilutePowers is given, sum a_i T^i;
// - eta1 = eta0 B*(T*) N_A sigma^3 with the Rainwater-Friend B* shared by the
//   correlations of Vogel et al. and Huber et al., when InitialDensity is set;
// - deta = sum E delta^D tau^T + F delta^FD (1 / (delta0 - delta) - 1 / delta0),
//   delta0 = (G0 + G1 tau^GT1) / (1 + P1 / tau + P2 / tau^2).
// A term a correlation leaves out is zero (F = 0: no free-volume term).
struct ViscosityCorrelation {
    double MolarMass;         // g/mol
    double Sigma = 0;         // nm
    double EpsilonOverK = 0;  // K
    std::span<const CollisionTerm> Collision{};
    std::span<const double> DilutePowers{};  // uPa s, in powers of T (K)
    bool InitialDensity = false;
    double Tr;    // K
    double RhoR;  // mol/L
    std::span<const DenseViscosityTerm> Dense;
    double F = 0;  // uPa s
    int FD = 0;
    double G0 = 0, G1 = 0, GT1 = 0, P1 = 0, P2 = 0;
};

// Extended corresponding states: eta(T, rho) = eta*(T) + deta0(T0, rho0 psi) F_eta,
// with eta* the Chapman-Enskog dilute gas of the fluid's own sigma and eps/k, deta0
// the reference fluid's viscosity above its dilute gas, T0 and rho0 the reference
// state of equal residual Helmholtz energy and compressibility, and
// psi = sum Psi_i (rho / PsiRhoR)^i.
struct CorrespondingStatesViscosity {
    Fluid Reference;
    double Sigma;         // nm
    double EpsilonOverK;  // K
    double Psi[3];
    double PsiRhoR;  // mol/L
};

// A fluid's own correlation, or none: then CorrespondingStatesOf gives its model.
const ViscosityCorrelation* CorrelationOf(Fluid fluid);
const CorrespondingStatesViscosity* CorrespondingStatesOf(Fluid fluid);

// In uPa s; temperature in K, density in mol/L.
double DiluteViscosity(const ViscosityCorrelation& c, double temperature);
double ViscosityAboveDilute(const ViscosityCorrelation& c, double temperature, double molarDensity);
// Chapman and Enskog with the collision integral of Neufeld, Janzen and Aziz (1972).
double ChapmanEnskogViscosity(double molarMass, double sigma, double epsilonOverK, double temperature);

}  // namespace torvik
