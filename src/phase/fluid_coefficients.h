#pragma once
// The published coefficients behind every refrigerant property: for each fluid its
// reference equation of state, explicit in the reduced Helmholtz energy
//   a(T, rho) / RT = a0(tau, delta) + ar(tau, delta),  tau = Tc / T, delta = rho / rhoc,
// and the short ancillary equations of its saturation line that start the phase
// equilibrium solver. Coefficients are the authors' own, as each paper below gives them;
// the ancillaries are the fits distributed with the CoolProp fluid files (Bell, Wronski,
// Quoilin and Lemont, Ind. Eng. Chem. Res. 53 (2014) 2498-2508), except R-404A's bubble
// and dew lines, which are Lemmon's (2003). Constant terms of a0 only move the zero of
// enthalpy and entropy and are left out: the properties are anchored to the IIR
// reference instead (h = 200 kJ/kg, s = 1 kJ/(kg K) for liquid at 0 degC).

#include <span>

namespace torvik {

// n delta^d tau^t exp(-delta^l) exp(-eta (delta - epsilon)^2 - beta (tau - gamma)^2);
// l = 0 drops the first exponential, eta = beta = 0 (a term that leaves them out) the
// second.
struct ResidualTerm {
    double N;
    int D;
    double T;
    int L;
    double Eta = 0, Epsilon = 0, Beta = 0, Gamma = 0;
};

// In a0: n tau^t (a power term) or n ln(1 - exp(-t tau)) (a Planck-Einstein term).
struct IdealTerm {
    double N, T;
};

// value = reducing * (1 + sum n theta^t) for a liquid density, or
// reducing * exp(f sum n theta^t) otherwise, theta = 1 - T / Tr, f = Tr / T when
// TauFactor is set and 1 when not.
struct Ancillary {
    double Tr;
    double Reducing;
    int Count;
    double N[6];
    double T[6];
    bool TauFactor;
};

struct FluidCoefficients {
    double MolarMass;     // kg/mol
    double GasConstant;   // J/(mol K), as each equation was fitted with
    double Tc;            // K, the reducing temperature
    double RhoC;          // mol/m3, the reducing density
    double Acentric;
    double LogTau;        // the coefficient of ln tau in a0
    std::span<const IdealTerm> IdealPower;
    std::span<const IdealTerm> IdealEinstein;
    std::span<const ResidualTerm> Residual;
    Ancillary BubblePressure;  // Pa; the saturation pressure of a pure fluid
    // Pa; a pseudo-pure blend's own dew line. None (Count 0) for a pure fluid, whose dew
    // pressure is its bubble pressure.
    Ancillary DewPressure{};
    Ancillary LiquidDensity;  // mol/m3
    Ancillary VapourDensity;  // mol/m3
};

// A blend treated as one fluid: its liquid stands at the bubble line, its vapour at the
// dew line, each its own ancillary.
constexpr bool IsPseudoPure(const FluidCoefficients& c) { return c.DewPressure.Count > 0; }

namespace fluid {
// Lemmon, McLinden and Wagner, "Thermodynamic properties of propane. III. A reference equation of state for
// temperatures from the melting line to 650 K and pressures up to 1000 MPa", J. Chem. Eng. Data 54 (2009)
// 3141-3180
inline constexpr IdealTerm kR290IdealEinstein[] = {
    {3.043, 1.062478},
    {5.874, 3.344237},
    {9.337, 5.363757},
    {7.922, 11.762957},
};
inline constexpr ResidualTerm kR290Residual[] = {
    {0.042910051, 4, 1.0, 0},
    {1.7313671, 1, 0.33, 0},
    {-2.4516524, 1, 0.8, 0},
    {0.34157466, 2, 0.43, 0},
    {-0.46047898, 2, 0.9, 0},
    {-0.66847295, 1, 2.46, 1},
    {0.20889705, 3, 2.09, 1},
    {0.19421381, 6, 0.88, 1},
    {-0.22917851, 6, 1.09, 1},
    {-0.60405866, 2, 3.25, 2},
    {0.066680654, 3, 4.62, 2},
    {0.017534618, 1, 0.76, 0, 0.963, 1.283, 2.33, 0.684},
    {0.33874242, 1, 2.5, 0, 1.977, 0.6936, 3.47, 0.829},
    {0.22228777, 1, 2.75, 0, 1.917, 0.788, 3.15, 1.419},
    {-0.23219062, 2, 3.05, 0, 2.307, 0.473, 3.19, 0.817},
    {-0.09220694, 2, 2.55, 0, 2.546, 0.8577, 0.92, 1.5},
    {-0.47575718, 4, 8.4, 0, 3.28, 0.271, 18.8, 1.426},
    {-0.017486824, 1, 6.75, 0, 14.6, 0.948, 547.8, 1.093},
};

// Buecker and Wagner, "Reference equations of state for the thermodynamic properties of fluid phase n-butane and
// isobutane", J. Phys. Chem. Ref. Data 35 (2006) 929-1019
inline constexpr IdealTerm kR600aIdealEinstein[] = {
    {4.94641014, 0.951277902},
    {4.09475197, 2.387895885},
    {15.6632824, 4.346904269},
    {9.73918122, 10.36885864},
};
inline constexpr ResidualTerm kR600aResidual[] = {
    {2.0686820727966, 1, 0.5, 0},
    {-3.6400098615204, 1, 1.0, 0},
    {0.51968754427244, 1, 1.5, 0},
    {0.17745845870123, 2, 0.0, 0},
    {-0.12361807851599, 3, 0.5, 0},
    {0.045145314010528, 4, 0.5, 0},
    {0.03047647996598, 4, 0.75, 0},
    {0.75508387706302, 1, 2.0, 1},
    {-0.85885381015629, 1, 2.5, 1},
    {0.036324009830684, 2, 2.5, 1},
    {-0.01954879945055, 7, 1.5, 1},
    {-0.004445239290496, 8, 1.0, 1},
    {0.004641076366646, 8, 1.5, 1},
    {-0.071444097992825, 1, 4.0, 2},
    {-0.080765060030713, 2, 7.0, 2},
    {0.15560460945053, 3, 3.0, 2},
    {0.0020318752160332, 3, 7.0, 2},
    {-0.10624883571689, 4, 3.0, 2},
    {0.039807690546305, 5, 1.0, 2},
    {0.016371431292386, 5, 6.0, 2},
    {0.00053212200682628, 10, 0.0, 2},
    {-0.0078681561156387, 2, 6.0, 3},
    {-0.0030981191888963, 6, 13.0, 3},
    {-0.042276036810382, 1, 2.0, 0, 10.0, 0.85, 150.0, 1.16},
    {-0.0053001044558079, 2, 0.0, 0, 10.0, 1.0, 200.0, 1.13},
};

// Lemmon, Overhoff, McLinden and Wagner, reference equation of state for propene (2013), as published in NIST
// REFPROP 9.1
inline constexpr IdealTerm kR1270IdealEinstein[] = {
    {1.544, 0.8895942187358427},
    {4.013, 2.671528317376466},
    {8.923, 5.304617378387802},
    {6.02, 11.85301926630442},
};
inline constexpr ResidualTerm kR1270Residual[] = {
    {0.04341002, 4, 1.0, 0},
    {1.136592, 1, 0.205, 0},
    {-0.8528611, 1, 0.56, 0},
    {0.5216669, 2, 0.676, 0},
    {-1.382953, 2, 1.0, 0},
    {0.1214347, 3, 0.5, 0},
    {-0.5984662, 1, 1.0, 1},
    {-1.391883, 1, 1.94, 2},
    {-1.008434, 3, 2.0, 2},
    {0.1961249, 2, 1.0, 1},
    {-0.360693, 2, 2.66, 2},
    {-0.002407175, 8, 0.83, 1},
    {0.7432121, 1, 1.6, 0, 1.07, 0.78, 0.77, 1.21},
    {0.1475162, 1, 2.5, 0, 0.66, 0.82, 0.83, 1.08},
    {-0.02503391, 2, 3.0, 0, 1.2, 1.94, 0.607, 0.83},
    {-0.2734409, 3, 2.5, 0, 1.12, 0.69, 0.4, 0.56},
    {0.006378889, 3, 2.72, 0, 1.47, 1.96, 0.66, 1.22},
    {0.0150294, 2, 4.0, 0, 1.93, 1.3, 0.07, 1.81},
    {-0.03162971, 1, 4.0, 0, 3.3, 0.38, 3.1, 1.54},
    {-0.04107194, 2, 1.0, 0, 15.4, 0.91, 387.0, 1.12},
    {-1.190241, 3, 4.0, 0, 6.0, 0.7, 41.0, 1.4},
};

// Kamei, Beyerlein and Jacobsen, "Application of nonlinear regression in the development of a wide range
// formulation for HCFC-22", Int. J. Thermophys. 16 (1995) 1155-1164
inline constexpr IdealTerm kR22IdealPower[] = {{-0.0222800387550675, -1.0}};
inline constexpr IdealTerm kR22IdealEinstein[] = {
    {1.0, 11.78545471777306},
    {1.0, 5.240144329059424},
    {1.0, 5.111575732138263},
    {1.0, 4.589509308276581},
    {1.0, 4.34795618678834},
    {1.0, 3.147982615524174},
    {1.0, 2.322026780757931},
    {1.0, 1.640223615266927},
    {1.0, 1.437630674663887},
};
inline constexpr ResidualTerm kR22Residual[] = {
    {0.0695645445236, 1, -1.0, 0},
    {25.2275419999, 1, 1.75, 0},
    {-202.351148311, 1, 2.25, 0},
    {350.063090302, 1, 2.5, 0},
    {-223.134648863, 1, 2.75, 0},
    {48.8345904592, 1, 3.0, 0},
    {0.0108874958556, 1, 5.5, 0},
    {0.590315073614, 2, 1.5, 0},
    {-0.689043767432, 2, 1.75, 0},
    {0.284224445844, 2, 3.5, 0},
    {0.125436457897, 3, 1.0, 0},
    {-0.0113338666416, 3, 4.5, 0},
    {-0.063138895917, 4, 1.5, 0},
    {0.00974021015232, 5, 0.5, 0},
    {-0.000408406844722, 6, 4.5, 0},
    {0.00074194877357, 7, 1.0, 0},
    {0.000315912525922, 7, 4.0, 0},
    {8.76009723338e-06, 7, 5.0, 0},
    {-0.000110343340301, 8, -0.5, 0},
    {-7.05323356879e-05, 8, 3.5, 0},
    {0.23585073151, 2, 5.0, 2},
    {-0.192640494729, 2, 7.0, 2},
    {0.00375218008557, 2, 12.0, 2},
    {-4.48926036678e-05, 2, 15.0, 2},
    {0.0198120520635, 3, 3.5, 3},
    {-0.0356958425255, 4, 3.5, 2},
    {0.0319594161562, 4, 8.0, 2},
    {2.60284291078e-06, 4, 15.0, 2},
    {-0.00897629021967, 4, 25.0, 4},
    {0.0345482791645, 6, 3.0, 2},
    {-0.00411831711251, 6, 9.0, 2},
    {0.00567428536529, 6, 19.0, 4},
    {-0.00563368989908, 8, 2.0, 2},
    {0.00191384919423, 8, 7.0, 2},
    {-0.00178930036389, 8, 13.0, 4},
};

// Marx, Pruss and Wagner, "New equation of state for R 12, R 22, R 11 and R 113", DKV-Forschungsberichte (1992)
inline constexpr IdealTerm kR12IdealEinstein[] = {
    {3.16062357, 3.72204562},
    {0.371258136, 6.30985083},
    {3.56226039, 1.78037889},
    {2.12152336, 1.07087607},
};
inline constexpr ResidualTerm kR12Residual[] = {
    {2.075343402, 1, 0.5, 0},
    {-2.962525996, 1, 1.0, 0},
    {0.01001589616, 1, 2.0, 0},
    {0.01781347612, 2, 2.5, 0},
    {0.02556929157, 4, -0.5, 0},
    {0.002352142637, 6, 0.0, 0},
    {-8.495553314e-05, 8, 0.0, 0},
    {-0.01535945599, 1, -0.5, 1},
    {-0.2108816776, 1, 1.5, 1},
    {-0.01654228806, 5, 2.5, 1},
    {-0.0118131613, 7, -0.5, 1},
    {-4.16029583e-05, 12, 0.0, 1},
    {2.784861664e-05, 12, 0.5, 1},
    {1.618686433e-06, 14, -0.5, 1},
    {-0.1064614686, 1, 4.0, 2},
    {0.0009369665207, 9, 4.0, 2},
    {0.02590095447, 1, 2.0, 3},
    {-0.04347025025, 1, 4.0, 3},
    {0.1012308449, 3, 12.0, 3},
    {-0.1100003438, 3, 14.0, 3},
    {-0.003361012009, 5, 0.0, 3},
    {0.0003789190008, 9, 14.0, 4},
};

// Lemmon, "Pseudo-pure fluid equations of state for the refrigerant blends R-410A, R-404A, R-507A, and R-407C",
// Int. J. Thermophys. 24 (2003) 991-1006
inline constexpr IdealTerm kR404aIdealPower[] = {{-18.8664, -0.3}};
inline constexpr IdealTerm kR404aIdealEinstein[] = {
    {0.63078, 1.19617},
    {3.5979, 2.32861},
    {5.0335, 5.00188},
};
inline constexpr ResidualTerm kR404aResidual[] = {
    {6.10984, 1, 0.67, 0},
    {-7.79453, 1, 0.91, 0},
    {0.0183377, 1, 5.96, 0},
    {0.26227, 2, 0.7, 0},
    {-0.00351688, 2, 6.0, 0},
    {0.0116181, 4, 0.3, 0},
    {0.00105992, 6, 0.7, 0},
    {0.850922, 1, 1.7, 1},
    {-0.520084, 1, 3.3, 1},
    {-0.0464225, 1, 7.0, 1},
    {0.62119, 2, 2.05, 1},
    {-0.195505, 2, 4.3, 1},
    {0.336159, 3, 2.7, 1},
    {-0.0376062, 4, 1.8, 1},
    {-0.00636579, 7, 1.25, 1},
    {-0.0758262, 2, 12.0, 2},
    {-0.0221041, 3, 6.0, 2},
    {0.0310441, 4, 8.7, 2},
    {0.0132798, 4, 11.6, 2},
    {0.0689437, 2, 13.0, 3},
    {-0.0507525, 3, 17.0, 3},
    {0.0161382, 5, 16.0, 3},
};

// Tillner-Roth and Baehr, "An international standard formulation for the thermodynamic properties of
// 1,1,1,2-tetrafluoroethane (HFC-134a) for temperatures from 170 K to 455 K and pressures up to 70 MPa", J. Phys.
// Chem. Ref. Data 23 (1994) 657-729
inline constexpr IdealTerm kR134aIdealPower[] = {{-9.723916, -0.5}, {-3.92717, -0.75}};
inline constexpr ResidualTerm kR134aResidual[] = {
    {0.05586817, 2, -0.5, 0},
    {0.498223, 1, 0.0, 0},
    {0.02458698, 3, 0.0, 0},
    {0.0008570145, 6, 0.0, 0},
    {0.0004788584, 6, 1.5, 0},
    {-1.800808, 1, 1.5, 0},
    {0.2671641, 1, 2.0, 0},
    {-0.04781652, 2, 2.0, 0},
    {0.01423987, 5, 1.0, 1},
    {0.3324062, 2, 3.0, 1},
    {-0.007485907, 2, 5.0, 1},
    {0.0001017263, 4, 1.0, 2},
    {-0.5184567, 1, 5.0, 2},
    {-0.08692288, 4, 5.0, 2},
    {0.2057144, 1, 6.0, 2},
    {-0.005000457, 2, 10.0, 2},
    {0.0004603262, 4, 10.0, 2},
    {-0.003497836, 1, 10.0, 3},
    {0.006995038, 5, 18.0, 3},
    {-0.01452184, 3, 22.0, 3},
    {-0.0001285458, 10, 50.0, 4},
};

}  // namespace fluid

// In Fluid order.
inline constexpr FluidCoefficients kFluidCoefficients[] = {
    {// R290
     .MolarMass = 0.04409562, .GasConstant = 8.314472, .Tc = 369.89, .RhoC = 5000.000000000001,
     .Acentric = 0.1521,
     .LogTau = 3.0, .IdealPower = {}, .IdealEinstein = fluid::kR290IdealEinstein,
     .Residual = fluid::kR290Residual,
     .BubblePressure = {369.89, 4251200.0, 6,
        {-23.998635747391152, 18.313017605233238, -0.42240851966839504,
         -2.7378298813798962, 0.257888414168987, -1.3113462226130785},
        {1.05, 1.084, 2.259, 4.287, 7.66, 18.584}, true},
     .LiquidDensity = {369.89, 5000.000000000001, 6,
        {2.104068052280433, 0.3371892411622086, 0.4401223810964251,
         -3.5679018989260567, 59.93889697061387, -70.9402469085883},
        {0.368, 0.875, 3.009, 9.51, 15.381, 17.001}, false},
     .VapourDensity = {369.89, 5000.000000000001, 6,
        {-3.401360845132903, -1.9443653795380451, -0.4101211459709529,
         -15.598374206544214, 15.844867806184942, -15.298907422332046},
        {0.431, 1.339, 2.091, 6.822, 8.214, 19.706}, true}},
    {// R600a
     .MolarMass = 0.0581222, .GasConstant = 8.314472, .Tc = 407.81, .RhoC = 3879.756788283995,
     .Acentric = 0.183531783208,
     .LogTau = 3.05956619, .IdealPower = {}, .IdealEinstein = fluid::kR600aIdealEinstein,
     .Residual = fluid::kR600aResidual,
     .BubblePressure = {407.817, 3629000.0, 6,
        {-48.02915589537987, 43.34653680580028, -1.4421317283854331,
         -3.1322275225078413, 5.203481182010376, -6.173022897817098},
        {1.082, 1.108, 1.463, 4.045, 13.157, 14.042}, true},
     .LiquidDensity = {407.817, 3879.756788283995, 6,
        {2.0418147224188545, 0.4363922893974425, 1.915261424521202,
         -2.1807762762122045, 1.068664850362356, -6.816247938174933},
        {0.356, 0.824, 3.142, 3.696, 6.863, 18.441}, false},
     .VapourDensity = {407.817, 3879.756788283995, 6,
        {-2.8656855559386294, 0.7330458189287201, -4.254613288675131,
         2.9956235180226516, -5.671641417558254, 0.14361022568133902},
        {0.37, 0.502, 1.021, 2.003, 3.403, 10.717}, true}},
    {// R1270
     .MolarMass = 0.04207974, .GasConstant = 8.314472, .Tc = 364.211, .RhoC = 5457.0,
     .Acentric = 0.146,
     .LogTau = 3.0, .IdealPower = {}, .IdealEinstein = fluid::kR1270IdealEinstein,
     .Residual = fluid::kR1270Residual,
     .BubblePressure = {364.211, 4555000.0, 6,
        {-6.15754746767542, 0.8043847738472081, -2.629218877933464,
         -20.055797246021456, 23.93889034404838, -5.927221357425409},
        {0.985, 1.914, 3.354, 8.871, 9.472, 12.201}, true},
     .LiquidDensity = {364.211, 5457.0, 6,
        {1.1500616940414559, 0.7037673936905474, 0.6950815609799416,
         1.8850870474961088, -2.1702211585216302, 2.21238242151199},
        {0.286, 0.521, 0.701, 5.657, 6.864, 15.279}, false},
     .VapourDensity = {364.211, 5457.0, 6,
        {-5.13562614673855, 4.2053374767917395, -8.021462611933476,
         4.971018368148577, -4.664302402572978, -1.7964631156271889},
        {0.42, 0.56, 1.051, 1.479, 3.598, 16.862}, true}},
    {// R22
     .MolarMass = 0.086468, .GasConstant = 8.31451, .Tc = 369.295, .RhoC = 6058.220000000001,
     .Acentric = 0.22082,
     .LogTau = 3.0052614044599997, .IdealPower = fluid::kR22IdealPower, .IdealEinstein = fluid::kR22IdealEinstein,
     .Residual = fluid::kR22Residual,
     .BubblePressure = {369.295, 4990000.0, 6,
        {-7.2670371701641265, 1.2860929616388512, -0.10790119794275199,
         -0.989473291657183, -2.9393096353041623, 0.488431917326884},
        {0.999, 1.272, 1.692, 2.74, 4.539, 15.876}, true},
     .LiquidDensity = {369.295, 6058.220000000001, 6,
        {1.854194439375902, 0.5825631843499427, 3.174073656022523,
         -10.117473443656856, 12.021023952475513, -39.819978547168276},
        {0.351, 0.588, 3.365, 5.022, 6.849, 16.221}, false},
     .VapourDensity = {369.295, 6058.220000000001, 6,
        {-1.7899191799956613, -1.332183889152018, -2.5626654031276335,
         -5.6750215901718954, 0.6059879695747222, 3.499235901423112},
        {0.343, 0.528, 1.104, 4.839, 7.214, 11.11}, true}},
    {// R12
     .MolarMass = 0.120913, .GasConstant = 8.314471, .Tc = 385.12, .RhoC = 4672.781255944357,
     .Acentric = 0.1794783173435512,
     .LogTau = 3.00361975, .IdealPower = {}, .IdealEinstein = fluid::kR12IdealEinstein,
     .Residual = fluid::kR12Residual,
     .BubblePressure = {385.12, 4136100.0000000005, 6,
        {-0.4180899251614923, -6.821426208906223, 1.4450198472690974,
         -1.4837613030063526, -2.1731387101462754, -5.72739817030707},
        {0.894, 1.009, 1.274, 3.0, 4.927, 19.696}, true},
     .LiquidDensity = {385.12, 4672.781255944357, 6,
        {2.6029953147390845, -1.289157172326326, 1.8650658616334526,
         -0.7403291941448226, 24.389351468278143, -67.79326638866661},
        {0.391, 0.803, 1.301, 2.566, 12.555, 16.134}, false},
     .VapourDensity = {385.12, 4672.781255944357, 6,
        {-7.9660647155295505, 23.959910083444367, -23.82796401904973,
         3.215927599962643, -4.437766797843962, -3.5598094489847374},
        {0.499, 0.743, 0.857, 1.368, 3.716, 14.833}, true}},
    {// R404a
     .MolarMass = 0.0976038, .GasConstant = 8.314472, .Tc = 345.27, .RhoC = 4939.999999999999,
     .Acentric = 0.293,
     .LogTau = -1.0, .IdealPower = fluid::kR404aIdealPower, .IdealEinstein = fluid::kR404aIdealEinstein,
     .Residual = fluid::kR404aResidual,
     .BubblePressure = {345.27, 3734800.0, 4,
        {0.061067, -6.5646, -3.6162, -3.9771},
        {0.54, 0.965, 3.7, 9.0}, true},
     .DewPressure = {345.27, 3734800.0, 4,
        {-0.00026863, -6.5757, -4.1802, -7.9102},
        {0.1, 0.972, 3.8, 9.0}, true},
     .LiquidDensity = {345.27, 4939.999999999999, 6,
        {-0.011777381218307114, 2.4984547682678704, 5367.932468376006,
         -3732982.2139762687, 33474569.015986394, -80262239.93679684},
        {0.066, 0.377, 8.99, 13.98, 15.982, 17.954}, false},
     .VapourDensity = {345.27, 4939.999999999999, 6,
        {-5.211849919504925, 6.798109425092868, -13.038945243933242,
         9.654798311425768, -320.35292894913766, 80023.04183470446},
        {0.485, 0.989, 1.431, 2.495, 7.812, 15.329}, true}},
    {// R134a
     .MolarMass = 0.102032, .GasConstant = 8.314471, .Tc = 374.18, .RhoC = 4978.830171000001,
     .Acentric = 0.32684,
     .LogTau = -1.629789, .IdealPower = fluid::kR134aIdealPower, .IdealEinstein = {},
     .Residual = fluid::kR134aResidual,
     .BubblePressure = {374.21, 4059280.0, 6,
        {0.4331478287291047, -9.090302559074352, 2.1476074125217703,
         -1.557687007603464, -3.5020328972698604, 14.958442337201044},
        {0.845, 0.99, 1.14, 2.651, 4.507, 17.235}, true},
     .LiquidDensity = {374.21, 5017.053, 6,
        {18.772731940930015, -51.49939472178225, 40.793536440596085,
         -1481.6500471538966, 1600.534434298925, -67338.52423732559},
        {0.673, 0.994, 1.257, 5.783, 5.943, 19.94}, false},
     .VapourDensity = {374.21, 5017.053, 6,
        {-5.147386240766544, 5.34618043286371, -7.611015272838434, -28.85436432788653, -9.079306067130748, 64.0},
        {0.476, 0.966, 1.321, 8.491, 13.463, 13.463}, true}},
};

}  // namespace torvik
