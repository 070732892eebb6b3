#pragma once
// What must hold of the window after any user action, whatever was typed, picked or
// clicked before: every caption is a text the program writes, every shown result is
// the one that the inputs on screen give, every "HITUNG" button follows its rule, and
// every message box is one of the program's own. Shared by the randomised session
// test and the window fuzzer; each check returns the first thing that is wrong, or
// the empty text.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "cpu/cpu_table.h"
#include "heatsink/heatsink_table.h"
#include "window/form1.h"
#include "window/form2.h"
#include "numbers/number_text.h"
#include "support/message.h"

namespace torvik::support {


// Every message box of the program, text and title together.
inline constexpr std::pair<std::string_view, std::string_view> kKnownMessages[] = {
    // CPU page.
    {"Masukkan hanya nilai angka pada frekuensi overclock CPU", "Frekuensi CPU Error"},
    {"Masukkan hanya nilai positif pada frekuensi overclock CPU", "Frekuensi CPU Error"},
    {"Masukkan hanya nilai angka pada voltase overclock CPU", "Voltase CPU Error"},
    {"Masukkan hanya nilai positif pada voltase overclock CPU", "Voltase CPU Error"},
    {"Nilai frekuensi atau voltase overclock terlalu besar, wattage overclock tidak dapat dihitung",
     "Wattage Overclock Error"},
    // Heatsink Fan page.
    {"Hitung wattage CPU (overclock) terlebih dahulu di tab CPU", "CPU Wattage Error"},
    {"Pilih merk Heatsink Fan terlebih dahulu", "Merk Heatsink Fan Error"},
    {"Masukkan hanya nilai angka pada konstanta C/W Heatsink Fan custom", "Konstanta C/W Error"},
    {"Heatsink Fan bukan generator daya Seebeck untuk pendingin subzero! Masukkan nilai positif pada konstanta C/W",
     "Konstanta C/W Error"},
    {"Masukkan hanya nilai angka pada temperatur CPU (default)", "Temperatur CPU Default Error"},
    {"Heatsink Fan bukan pendingin subzero/evaporatif yang memungkinkan temperatur CPU lebih rendah dari "
     "temperatur ruang/case",
     "Temperatur CPU Default Error"},
    {"Masukkan hanya nilai angka pada temperatur ruang/case", "Temperatur Ruang/Case Error"},
    {"Nilai temperatur atau konstanta C/W terlalu besar, temperatur CPU tidak dapat dihitung",
     "Temperatur CPU Error"},
    // Phase Cooling page.
    {"Hitung wattage CPU (overclock) terlebih dahulu di tab CPU", "Wattage CPU Error"},
    {"CPU wattage (overclock) diluar jangkauan - (min 115 /max 340) untuk R-22", "Database kapiler R-22 error"},
    {"CPU wattage (overclock) diluar jangkauan - (min 80 /max 220) untuk R-12", "Database kapiler R-12 error"},
    {"CPU wattage (overclock) diluar jangkauan - (min 150 /max 370) untuk R-404a", "Database kapiler R-404a error"},
    {"CPU wattage (overclock) diluar jangkauan - (min 115 /max 220) untuk R-134a", "Database kapiler R-134a error"},
};

inline bool IsKnownMessage(const Message& message) {
    for (const auto& [text, title] : kKnownMessages)
        if (message.text == text && message.title == title) return true;
    return false;
}

// The only texts of BP, CC, PK and Pesan3.
inline constexpr std::string_view kBpTexts[] = {"", "LBP", "HBP/MBP"};
inline constexpr std::string_view kCcTexts[] = {"", "Low", "Very Low", "High", "Medium"};
inline constexpr std::string_view kPkTexts[] = {"",    "MONSTER", "2",   "1 1/2", "1",   "3/4", "1/2",
                                                "1/3", "1/4",     "1/5", "1/6",   "1/8", "1/10"};
inline constexpr std::string_view kPesan3Texts[] = {
    "",
    "Panjang kapiler diluar rekomendasi, gunakan diameter yang lebih besar",
    "Panjang kapiler diluar rekomendasi, gunakan diameter yang lebih kecil",
    "Beban panas di luar database kapiler, panjang kapiler tidak dapat dihitung",
};

// TE and TK as the spin steps write them, for spin values -1 to 17 (TK has no -1).
inline constexpr std::string_view kTeTexts[] = {"-42.8", "-40.",  "-37.2", "-34.4", "-31.7", "-28.9", "-26.1",
                                                "-23.3", "-20.6", "-17.8", "-15.",  "-12.2", "-9.4",  "-6.7",
                                                "-3.9",  "-1.1",  "1.7",   "4.4",   "7.2"};
inline constexpr std::string_view kTkTexts[] = {"18.3", "21.1", "23.9", "26.7", "29.4", "32.2",
                                                "35.",  "37.8", "40.6", "43.3", "46.1", "48.9",
                                                "51.7", "54.4", "57.2", "60.",  "62.8", "65.6"};

// The lowest value of SpinTE for each refrigerant, in list order.
inline constexpr int kSpinTeMinimum[] = {0, 4, -1, 4};

template <std::size_t N>
bool IsOneOf(std::string_view text, const std::string_view (&texts)[N]) {
    for (std::string_view t : texts)
        if (text == t) return true;
    return false;
}

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// True iff the text is one that FormatPattern writes for a finite number with a
// pattern of `decimals` decimals after its point (0: a pattern without a point): an
// optional "-" before a non-zero number, an integer part without leading zeros (none
// at all for 0), then for decimals > 0 the point and up to that many digits whose
// last is not 0. So "53.", ".5", ".", "-40." and "12345.7" for one decimal; "150",
// "-3" or the empty text without a point.
inline bool IsPatternText(std::string_view text, int decimals) {
    if (text.empty()) return true;  // a value that rounds to zero without a point
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    const std::size_t intStart = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    const std::size_t intDigits = i - intStart;
    if (intDigits > 0 && text[intStart] == '0') return false;
    std::size_t fracDigits = 0;
    if (decimals > 0) {
        if (i >= text.size() || text[i] != '.') return false;
        ++i;
        const std::size_t fracStart = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        fracDigits = i - fracStart;
        if (fracDigits > static_cast<std::size_t>(decimals)) return false;
        if (fracDigits > 0 && text[i - 1] == '0') return false;
    }
    if (i != text.size()) return false;
    if (negative && intDigits == 0 && fracDigits == 0) return false;  // "-" or "-."
    return true;
}

// The inputs on screen, everything a result is computed from.
struct ScreenInputs {
    CpuVendor vendor = CpuVendor::AMD;
    int model = -1;
    std::string processor, defaultMhz, defaultVolt, defaultWatt;  // one of "Prosesor lain", in place of a model
    std::string frequency, voltage;
    int mode = 0;  // 0 Cek1, 1 Cek2, 2 Cek3
    int cooler = -1;
    std::string custom, defaultTemperature, caseTemperature;
    int refrigerant = -1, diameter = -1;
    int spinTe = 6, spinTk = 6;

    static ScreenInputs of(const Form1& f) {
        ScreenInputs in;
        in.vendor = f.Intel.chosen() ? CpuVendor::Intel : f.VIA.chosen() ? CpuVendor::VIA : CpuVendor::AMD;
        in.model = f.ComboTipe.selectedIndex();
        in.processor = f.NamaProsesor.caption();
        if (!in.processor.empty())
            in.defaultMhz = f.FrekDef.caption(), in.defaultVolt = f.VoltDef.caption(),
            in.defaultWatt = f.WattDef.caption();
        in.frequency = f.TextBoxFrek.text();
        in.voltage = f.TextBoxVolt.text();
        in.mode = f.Cek2.chosen() ? 1 : f.Cek3.chosen() ? 2 : 0;
        in.cooler = f.MerkHSF.selectedIndex();
        in.custom = f.CWHSF.text();
        in.defaultTemperature = f.DefTemp.text();
        in.caseTemperature = f.CaseTemp.text();
        in.refrigerant = f.Refrigeran.selectedIndex();
        in.diameter = f.KapDiameter.selectedIndex();
        in.spinTe = f.SpinTE.value();
        in.spinTk = f.SpinTK.value();
        return in;
    }
};

// Every label that holds a computed value.
struct Results {
    std::string FrekDef, VoltDef, WattDef, WattOC, OCTemp, BP, PK, CC, PanjangKap, Pesan3;
    bool operator==(const Results&) const = default;

    static Results of(const Form1& f) {
        return {f.FrekDef.caption(), f.VoltDef.caption(), f.WattDef.caption(), f.WattOC.caption(),
                f.OCTemp.caption(),  f.BP.caption(),      f.PK.caption(),      f.CC.caption(),
                f.PanjangKap.caption(), f.Pesan3.caption()};
    }
    bool anyPhase() const {
        return !BP.empty() || !PK.empty() || !CC.empty() || !PanjangKap.empty() || !Pesan3.empty();
    }
    std::string describe() const {
        std::ostringstream out;
        out << "FrekDef \"" << FrekDef << "\" VoltDef \"" << VoltDef << "\" WattDef \"" << WattDef << "\" WattOC \""
            << WattOC << "\" OCTemp \"" << OCTemp << "\" BP \"" << BP << "\" PK \"" << PK << "\" CC \"" << CC
            << "\" PanjangKap \"" << PanjangKap << "\" Pesan3 \"" << Pesan3 << '"';
        return out.str();
    }
};

inline std::string Quote(std::string_view text) {
    std::string out = "\"";
    out.append(text.substr(0, 80));
    if (text.size() > 80) out += "...";
    out += '"';
    return out;
}

inline bool IsCpuRow(CpuVendor vendor, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < cpuRows(vendor).size();
}

// The results that carry an explanation, and how its last line ends after the shown text.
struct Explained {
    const Label Form1::*label;
    std::string_view before;  // what stands right before the shown text
    std::string_view unit;    // what follows it
};
inline constexpr Explained kExplained[] = {
    {&Form1::WattOC, " = ", " W"}, {&Form1::OCTemp, " = ", " \u00B0C"}, {&Form1::BP, ": ", ""},
    {&Form1::CC, ": ", ""},        {&Form1::PK, " \u2192 ", " PK"},       {&Form1::PanjangKap, "dibulatkan ", " cm"},
};

// An explanation is there exactly while its result is, and its final number is the
// shown text as a sentence writes it (SentenceNumber); every other label explains nothing.
inline std::string CheckExplanations(const Form1& f) {
    for (const Explained& e : kExplained) {
        const Label& label = f.*e.label;
        const std::string& caption = label.caption();
        const std::string& description = label.description();
        if (caption.empty() != description.empty())
            return std::string(label.look().name) + (caption.empty() ? " is empty but explains " + Quote(description)
                                                                     : " reads " + Quote(caption) + " unexplained");
        if (!caption.empty() &&
            !description.ends_with(std::string(e.before) + SentenceNumber(caption) + std::string(e.unit)))
            return std::string(label.look().name) + " reads " + Quote(caption) + " but its explanation ends " +
                   Quote(description.substr(description.size() > 60 ? description.size() - 60 : 0));
    }
    std::string fault;
    const_cast<Form1&>(f).forEachControl([&](const auto& control) {
        if constexpr (std::is_same_v<std::decay_t<decltype(control)>, Label>) {
            bool explained = false;
            for (const Explained& e : kExplained) explained = explained || &(f.*e.label) == &control;
            if (!explained && !control.description().empty() && fault.empty())
                fault = std::string(control.look().name) + " explains " + Quote(control.description());
        }
    });
    return fault;
}

// The texts and states that the window can show, judged from the window alone.
inline std::string CheckWindow(const Form1& f) {
    std::ostringstream why;

    // Static captions never change.
    bool staticChanged = false;
    const_cast<Form1&>(f).forEachControl([&](const auto& control) {
        using C = std::decay_t<decltype(control)>;
        if constexpr (std::is_same_v<C, Label>) {
            const bool result = &control == &f.FrekDef || &control == &f.VoltDef || &control == &f.WattDef ||
                                &control == &f.WattOC || &control == &f.OCTemp || &control == &f.BP ||
                                &control == &f.PK || &control == &f.CC || &control == &f.PanjangKap ||
                                &control == &f.Pesan3;
            if (!result && control.caption() != control.look().caption && !staticChanged) {
                staticChanged = true;
                why << "fixed label " << control.look().name << " reads " << Quote(control.caption());
            }
        }
    });
    if (staticChanged) return why.str();

    // CPU page: one vendor, its list, and the picked row's defaults.
    const int vendors = int{f.AMD.chosen()} + int{f.Intel.chosen()} + int{f.VIA.chosen()};
    if (vendors != 1) return "not exactly one vendor is chosen";
    const CpuVendor vendor = f.Intel.chosen() ? CpuVendor::Intel : f.VIA.chosen() ? CpuVendor::VIA : CpuVendor::AMD;
    const auto rows = cpuRows(vendor);
    if (static_cast<std::size_t>(f.ComboTipe.count()) != rows.size()) return "ComboTipe does not list the vendor";
    const int model = f.ComboTipe.selectedIndex();
    if (model >= 0) {
        if (!IsCpuRow(vendor, model)) return "ComboTipe selection outside the list";
        const CpuSpec& row = rows[static_cast<std::size_t>(model)];
        if (f.ComboTipe.text() != row.Model()) return "ComboTipe text is not the picked model";
        if (f.FrekDef.caption() != std::to_string(row.DefaultMHz()) ||
            f.VoltDef.caption() != NumberToText(row.DefaultVolt()) ||
            f.WattDef.caption() != NumberToText(row.DefaultWatt()))
            return "FrekDef/VoltDef/WattDef do not belong to the picked model: " + Results::of(f).describe();
    } else if (!f.NamaProsesor.caption().empty()) {
        // A processor of "Prosesor lain": its defaults are numbers as the page writes them.
        for (const Label* value : {&f.FrekDef, &f.VoltDef, &f.WattDef})
            if (!IsNumericText(value->caption()) || NumberToText(TextToNumber(value->caption())) != value->caption())
                return "the typed processor's " + std::string(value->look().name) + " reads " + Quote(value->caption());
    } else if (!f.FrekDef.caption().empty() || !f.VoltDef.caption().empty() || !f.WattDef.caption().empty()) {
        return "defaults shown without a model: " + Results::of(f).describe();
    }

    // Result shapes.
    if (!IsPatternText(f.WattOC.caption(), 1)) return "WattOC reads " + Quote(f.WattOC.caption());
    if (!IsPatternText(f.OCTemp.caption(), 1)) return "OCTemp reads " + Quote(f.OCTemp.caption());
    if (!IsPatternText(f.PanjangKap.caption(), 0)) return "PanjangKap reads " + Quote(f.PanjangKap.caption());
    if (!IsOneOf(f.BP.caption(), kBpTexts)) return "BP reads " + Quote(f.BP.caption());
    if (!IsOneOf(f.CC.caption(), kCcTexts)) return "CC reads " + Quote(f.CC.caption());
    if (!IsOneOf(f.PK.caption(), kPkTexts)) return "PK reads " + Quote(f.PK.caption());
    if (!IsOneOf(f.Pesan3.caption(), kPesan3Texts)) return "Pesan3 reads " + Quote(f.Pesan3.caption());

    // Every result explains itself, ending in the shown text; nothing else explains anything.
    if (const std::string fault = CheckExplanations(f); !fault.empty()) return fault;

    // The compute buttons.
    const bool hitungRule = !f.TextBoxVolt.text().empty() && !f.TextBoxFrek.text().empty() &&
                            !f.VoltDef.caption().empty() && !f.FrekDef.caption().empty();
    if (f.Hitung.enabled() != hitungRule) return "Hitung's enabled state breaks its rule";
    // Every rule that enables Hitung2 needs a room/case temperature.
    if (f.Hitung2.enabled() && f.CaseTemp.text().empty()) return "Hitung2 enabled without a room/case temperature";
    const bool phasePicked = f.Refrigeran.selectedIndex() >= 0 && f.KapDiameter.selectedIndex() >= 0;
    if (f.Hitung3.enabled() != phasePicked) return "Hitung3's enabled state breaks its rule";

    // Heatsink page: the chosen mode's input in use, the others out of use and empty.
    const int modes = int{f.Cek1.chosen()} + int{f.Cek2.chosen()} + int{f.Cek3.chosen()};
    if (modes != 1) return "not exactly one heatsink mode is chosen";
    const bool byBrand = f.Cek1.chosen(), custom = f.Cek2.chosen(), fromDefault = f.Cek3.chosen();
    const auto role = [](bool inUse) { return inUse ? BackColour::Window : BackColour::ButtonFace; };
    if (f.MerkHSF.enabled() != byBrand || f.CWHSF.enabled() != custom || f.DefTemp.enabled() != fromDefault)
        return "heatsink inputs enabled against the mode";
    if (f.MerkHSF.background() != role(byBrand) || f.CWHSF.background() != role(custom) ||
        f.DefTemp.background() != role(fromDefault))
        return "heatsink input colours against the mode";
    if (!custom && !f.CWHSF.text().empty()) return "CWHSF holds text outside the custom mode";
    if (!fromDefault && !f.DefTemp.text().empty()) return "DefTemp holds text outside its mode";
    if (f.MerkHSF.count() != (byBrand ? static_cast<int>(std::size(kHeatsinks)) : 0))
        return "MerkHSF does not list the coolers of the mode";
    if (!byBrand && f.MerkHSF.selectedIndex() != -1) return "a cooler is picked outside the brand mode";

    // Phase page: spins in range, TE and TK as the spins write them.
    const int refrigerant = f.Refrigeran.selectedIndex();
    if (f.Refrigeran.count() != 4 || f.KapDiameter.count() != 4) return "phase lists lost items";
    const int teMin = refrigerant >= 0 ? kSpinTeMinimum[refrigerant] : 0;
    if (f.SpinTE.minimum() != teMin || f.SpinTE.maximum() != 17) return "SpinTE limits wrong";
    if (f.SpinTK.minimum() != 0 || f.SpinTK.maximum() != 17) return "SpinTK limits changed";
    const int te = f.SpinTE.value(), tk = f.SpinTK.value();
    if (te < teMin || te > 17 || tk < 0 || tk > 17) return "a spin value outside its limits";
    if (f.TE.text() != kTeTexts[te + 1]) return "TE reads " + Quote(f.TE.text()) + " at spin value " + std::to_string(te);
    if (f.TK.text() != kTkTexts[tk] && !(tk == 6 && f.TK.text() == "35"))
        return "TK reads " + Quote(f.TK.text()) + " at spin value " + std::to_string(tk);

    if (f.SSTab2.page() < 0 || f.SSTab2.page() >= f.SSTab2.pageCount()) return "no page in front";
    return {};
}

inline std::string CheckAboutBox(Form1& f) {
    Form2* about = f.aboutBox();
    if (about == nullptr) return {};
    if (about->Label1.caption() != "Torvik Kalkulator" || about->Label2.caption() != "Versi 3.1" ||
        about->Label7.caption() != "CPU : 5 Desember 2005" || about->Label3.caption() != "HSF : 3 Desember 2005" ||
        about->Label8.caption() != "Refrigeran : 13 Januari 2006")
        return "the about box's texts changed";
    if (!about->Command1.enabled()) return "the about box's OK is disabled";
    return {};
}

inline std::string ExplanationsOf(const Form1& f) {
    std::string all;
    for (const Explained& e : kExplained) all += (f.*e.label).description() + '|';
    return all;
}

// Brings a fresh window to the given inputs as a user would, and presses the compute
// buttons that the shown results need; its explanations, joined, go to `explanations`.
inline Results Recompute(const ScreenInputs& in, const Results& shown, std::string* explanations = nullptr) {
    Form1 fresh{[](const std::string&, const std::string&) {}};
    fresh.load();
    if (in.vendor == CpuVendor::Intel) fresh.Intel.click();
    if (in.vendor == CpuVendor::VIA) fresh.VIA.click();
    if (in.model >= 0) fresh.ComboTipe.pick(in.model);
    if (!in.processor.empty()) fresh.pickOtherProcessor({in.processor, in.defaultMhz, in.defaultVolt, in.defaultWatt});
    fresh.TextBoxFrek.type(in.frequency);
    fresh.TextBoxVolt.type(in.voltage);
    if (!shown.WattOC.empty()) fresh.Hitung.click();

    if (in.mode == 1) fresh.Cek2.click();
    if (in.mode == 2) fresh.Cek3.click();
    fresh.CWHSF.type(in.custom);
    fresh.DefTemp.type(in.defaultTemperature);
    if (in.cooler >= 0) fresh.MerkHSF.pick(in.cooler);
    fresh.CaseTemp.type(in.caseTemperature);
    if (!shown.OCTemp.empty()) fresh.Hitung2.click();

    if (shown.anyPhase()) {
        if (in.refrigerant >= 0) fresh.Refrigeran.pick(in.refrigerant);
        if (in.diameter >= 0) fresh.KapDiameter.pick(in.diameter);
        for (int i = 0; i < 40 && fresh.SpinTE.value() < in.spinTe; ++i) fresh.SpinTE.up();
        for (int i = 0; i < 40 && fresh.SpinTE.value() > in.spinTe; ++i) fresh.SpinTE.down();
        for (int i = 0; i < 40 && fresh.SpinTK.value() < in.spinTk; ++i) fresh.SpinTK.up();
        for (int i = 0; i < 40 && fresh.SpinTK.value() > in.spinTk; ++i) fresh.SpinTK.down();
        fresh.Hitung3.click();
    }
    if (explanations) *explanations = ExplanationsOf(fresh);
    return Results::of(fresh);
}

// A shown result belongs to the inputs on screen: a fresh window brought to the same
// inputs computes the same texts.
inline std::string CheckResultsBelong(const Form1& f) {
    const Results shown = Results::of(f);
    if (shown.WattOC.empty() && shown.OCTemp.empty() && !shown.anyPhase()) return {};
    std::string explanations;
    const Results again = Recompute(ScreenInputs::of(f), shown, &explanations);
    if (again == shown && explanations == ExplanationsOf(f)) return {};
    return "shown results do not belong to the inputs on screen:\n  shown      " + shown.describe() +
           "\n  recomputed " + again.describe();
}

}  // namespace torvik::support
