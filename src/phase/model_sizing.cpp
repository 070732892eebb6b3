#include "phase/model_sizing.h"

#include <cmath>
#include <string_view>

#include "model/joined_text.h"
#include "numbers/number_text.h"
#include "phase/capillary_length.h"
#include "phase/capillary_model.h"
#include "phase/compressor_sizing.h"
#include "phase/refrigerant_sizing.h"
#include "phase/vapour_cycle.h"

namespace torvik::phase {
namespace {

// The standard atmosphere, which a gauge reads from (ISO 2533): 1.01325 bar.
constexpr double kAtmosphere = 101325.0;
constexpr double kPascalPerBar = 1e5;

const std::string kDegrees = " \u00B0C";

constexpr const char* kBoreText = "Masukkan diameter kapiler antara 0.5 mm dan 1.2 mm";
constexpr const char* kSubcoolingText = "Masukkan subcooling antara 0 K dan 20 K";
constexpr const char* kSuperheatText = "Masukkan superheat antara 0 K dan 20 K";
constexpr const char* kTkAboveTeText = "TK harus lebih tinggi daripada TE";
constexpr const char* kNoCycleText = "Siklus refrigeran tidak dapat dihitung dengan masukan ini";

// Under atmospheric pressure a leak draws air and moisture in, where above it only lets
// the refrigerant out.
constexpr const char* kVacuumNote =
    "Tekanan evaporator di bawah tekanan atmosfer (vakum): pada kebocoran sekecil apa pun udara dan uap air masuk ke "
    "dalam sirkuit";
// IEC 60335-2-24 (household refrigerating appliances) allows at most 150 g of a flammable
// refrigerant per circuit.
constexpr const char* kHydrocarbonNote = "mudah terbakar, muatan paling banyak 150 g";
constexpr const char* kHydrocarbonDetail =
    "Mudah terbakar: muatannya dibatasi kecil, paling banyak 150 g per sirkuit pada peralatan pendingin rumah tangga "
    "(IEC 60335-2-24); isi sesedikit mungkin dan jauhkan dari api serta percikan listrik";
constexpr const char* kNonFlammableNote = "tidak mudah terbakar";
constexpr const char* kNonFlammableDetail = "Tidak merambatkan nyala api, toksisitas rendah";
constexpr const char* kGwpShortSource = "IPCC AR4, 100 tahun";
constexpr const char* kGwpSource = "IPCC AR4 (2007), WG1 bab 2 tabel 2.14, nilai 100 tahun";

std::optional<double> NumberOf(const std::string& text) {
    if (!IsNumericText(text)) return std::nullopt;
    const double value = TextToNumber(text);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

ModelShown Refused(std::string text, const char* title) {
    ModelShown shown;
    shown.refusal = ModelRefusal{std::move(text), title};
    return shown;
}

std::string BarText(double pascal) { return DecimalText(pascal / kPascalPerBar, 2); }

// "1.68 bar absolut (gauge 0.67 bar)", or "(vakum, gauge -0.55 bar)" under the atmosphere.
Shown PressureShown(double pascal, std::string_view which, std::string_view name, std::string_view at,
                    std::string_view temperature) {
    const double gauge = pascal - kAtmosphere;
    const bool vacuum = gauge < 0;
    const std::string gaugeText = BarText(gauge);
    Shown shown{Joined(BarText(pascal), " bar absolut (", vacuum ? "vakum, " : "", "gauge ", gaugeText, " bar)"),
                Joined("Tekanan jenuh ", name, " pada ", at, " ", temperature, kDegrees, " (", which,
                       "): ", BarText(pascal), " bar absolut\nGauge = ", BarText(pascal), " bar - ",
                       BarText(kAtmosphere), " bar atmosfer = ", gaugeText, " bar")};
    if (vacuum) AppendJoined(shown.explanation, "\n", kVacuumNote);
    return shown;
}

}  // namespace

ModelShown SizeByModel(const ModelTexts& in) {
    if (!IsNumericText(in.wattOC)) return Refused(kNoWattageText, kNoWattageTitle);
    const std::optional<double> te = NumberOf(in.te), tk = NumberOf(in.tk), bore = NumberOf(in.bore),
                                subcooling = NumberOf(in.subcooling), superheat = NumberOf(in.superheat);
    if (!te) return Refused("Masukkan hanya nilai angka pada TE", kTeTitle);
    if (!tk) return Refused("Masukkan hanya nilai angka pada TK", kTkTitle);
    if (!bore || *bore < kModelBoreMin || *bore > kModelBoreMax) return Refused(kBoreText, kBoreTitle);
    if (!subcooling || *subcooling < 0 || *subcooling > kModelDeltaMax)
        return Refused(kSubcoolingText, kSubcoolingTitle);
    if (!superheat || *superheat < 0 || *superheat > kModelDeltaMax) return Refused(kSuperheatText, kSuperheatTitle);
    if (*tk <= *te) return Refused(kTkAboveTeText, kTkTitle);

    const std::string name = kFluidNames[static_cast<int>(in.fluid)];
    // The saturation line the model knows, from 200 K to 3 K under the critical point.
    const double lowest = kLowestTemperature - kCelsiusZero;
    const double highest = CriticalTemperature(in.fluid) - kSaturationBelowCritical - kCelsiusZero;
    // Named in whole degrees inside the range, so that both named ends are taken.
    const std::string range = Joined(" untuk ", name, " antara ", DecimalText(std::ceil(lowest), 0), kDegrees, " dan ",
                                     DecimalText(std::floor(highest), 0), kDegrees);
    if (*te < lowest || *te > highest) return Refused(Joined("Masukkan TE", range), kTeTitle);
    if (*tk < lowest || *tk > highest) return Refused(Joined("Masukkan TK", range), kTkTitle);

    const double wattOC = TextToNumber(in.wattOC);
    const std::optional<CycleResult> cycle = ComputeCycle({in.fluid, wattOC, *te, *tk, *superheat, *subcooling});
    if (!cycle || !std::isfinite(cycle->Displacement) || !std::isfinite(cycle->Cop) || cycle->MassFlow <= 0)
        return Refused(kNoCycleText, kNoCycleTitle);

    const CompressorAssumptions& compressor = kCompressorAssumptions;
    const std::string wattText = NumberToText(wattOC), teText = NumberToText(*te), tkText = NumberToText(*tk);
    const std::string superheatText = NumberToText(*superheat), subcoolingText = NumberToText(*subcooling);
    ModelShown shown;
    shown.evaporator = PressureShown(cycle->EvaporatorPressure, in.fluid == Fluid::R404a ? "titik embun" : "jenuh",
                                     name, "TE", teText);
    shown.condenser = PressureShown(cycle->CondenserPressure, in.fluid == Fluid::R404a ? "titik gelembung" : "jenuh",
                                    name, "TK", tkText);
    if (cycle->EvaporatorPressure < kAtmosphere) shown.note = kVacuumNote;
    const std::string ratioText = DecimalText(cycle->PressureRatio, 2);
    shown.ratio = {ratioText, Joined(BarText(cycle->CondenserPressure), " bar / ", BarText(cycle->EvaporatorPressure),
                                     " bar = ", ratioText)};

    const double effect = cycle->SuctionEnthalpy - cycle->LiquidEnthalpy;
    const std::string massText = DecimalText(cycle->MassFlow * 1000, 3);
    shown.massFlow = {Joined(massText, " g/s"),
                      Joined("Beban panas = Wattage Overclock di tab CPU = ", wattText,
                             " W\nEntalpi uap keluar evaporator (TE + ", superheatText,
                             " K superheat) = ", DecimalText(cycle->SuctionEnthalpy / 1000, 1),
                             " kJ/kg\nEntalpi cairan masuk kapiler (TK - ", subcoolingText, " K subcooling) = ",
                             DecimalText(cycle->LiquidEnthalpy / 1000, 1), " kJ/kg\nAliran massa = ", wattText, " W / ",
                             DecimalText(effect / 1000, 1), " kJ/kg = ", massText, " g/s")};

    const std::string speedText = NumberToText(compressor.Speed);
    const std::string etaVText = NumberToText(compressor.VolumetricEfficiency);
    const std::string displacementText = DecimalText(cycle->Displacement * 1e6, 2);
    shown.displacement = {Joined(displacementText, " cm\u00B3/putaran pada ", speedText, " rpm"),
                          Joined("Kerapatan uap hisap = ", DecimalText(cycle->SuctionDensity, 3),
                                 " kg/m\u00B3\nDisplacement = ", massText,
                                 " g/s / (kerapatan \u00D7 efisiensi volumetrik ", etaVText, " \u00D7 ", speedText,
                                 " rpm / 60) = ", displacementText, " cm\u00B3 per putaran")};

    const std::string powerText = DecimalText(cycle->CompressorPower, 1);
    const std::string copText = DecimalText(cycle->Cop, 2);
    shown.cop = {copText, Joined("Daya kompresor (efisiensi isentropik ", NumberToText(compressor.IsentropicEfficiency),
                                 ") = ", powerText, " W\nCOP = ", wattText, " W / ", powerText, " W = ", copText)};

    static const std::string kWattPerPkText = NumberToText(kWattPerPk);
    const double compressorPK = cycle->CompressorPower / kWattPerPk;
    const char* pkText = MotorSizeText(compressorPK);
    shown.pk = {Joined(pkText, " PK"), Joined(powerText, " W / ", kWattPerPkText, " W per PK = ",
                                              DecimalText(compressorPK, 4), " PK \u2192 ", pkText, " PK")};

    const std::string boreText = NumberToText(*bore);
    const std::optional<CapillaryResult> tube =
        CapillaryTubeLength({in.fluid, cycle->MassFlow, *bore / 1000, cycle->CondenserPressure,
                             cycle->LiquidTemperature, cycle->EvaporatorPressure});
    if (!tube || !std::isfinite(tube->Length)) {
        shown.advice = Joined("Diameter kapiler ", boreText,
                              " mm terlalu kecil untuk aliran ini, gunakan diameter yang lebih besar");
    } else {
        const CapillaryLengthShown length = CapillaryLengthText(tube->Length * 100);
        const std::string cm = Joined(length.Length.empty() ? "0" : length.Length, " cm");
        std::string explanation =
            Joined("Model homogen kapiler adiabatik, diameter ", boreText, " mm, kekasaran dinding 1.5 \u00B5m\n",
                   "Bagian cair ", DecimalText(tube->LiquidLength * 100, 0), " cm, mulai mendidih pada ",
                   BarText(tube->FlashPressure), " bar\n");
        if (tube->Choked)
            AppendJoined(explanation, "Aliran tercekik pada ", BarText(tube->ExitPressure), " bar: panjang ", cm);
        else
            AppendJoined(explanation, "Sampai tekanan evaporator ", BarText(tube->ExitPressure), " bar: panjang ", cm);
        shown.length = {cm, std::move(explanation)};
        shown.advice = length.Advice;
    }

    const FluidFacts& facts = kFluidFacts[static_cast<int>(in.fluid)];
    shown.safety = {Joined(facts.SafetyClass, ", ", facts.Flammable ? kHydrocarbonNote : kNonFlammableNote),
                    Joined("Kelas keamanan ", name, " menurut ASHRAE 34 / ISO 817: ", facts.SafetyClass, "\n",
                           facts.Flammable ? kHydrocarbonDetail : kNonFlammableDetail)};
    shown.gwp = {Joined(Digits(facts.Gwp), " (", kGwpShortSource, ")"),
                 Joined("GWP ", name, " = ", Digits(facts.Gwp), " kali CO2 selama 100 tahun, menurut ", kGwpSource)};
    return shown;
}

}  // namespace torvik::phase
