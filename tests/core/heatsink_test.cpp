// The heatsink page: the cooler list, the three input modes, the Hitung2 enable rules,
// the clearing of OCTemp and the CPU temperature at the overclock wattage.

#include "heatsink/heatsink_mode.h"
#include "heatsink/heatsink_page.h"
#include "window/form1.h"
#include "support/message.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace torvik {
namespace {

using support::Message;

const Message kNoWattage{"Hitung wattage CPU (overclock) terlebih dahulu di tab CPU", "CPU Wattage Error"};
const Message kNoCooler{"Pilih merk Heatsink Fan terlebih dahulu", "Merk Heatsink Fan Error"};
const Message kCustomNotNumber{"Masukkan hanya nilai angka pada konstanta C/W Heatsink Fan custom",
                               "Konstanta C/W Error"};
const Message kCustomNotPositive{
    "Heatsink Fan bukan generator daya Seebeck untuk pendingin subzero! Masukkan nilai positif pada konstanta C/W",
    "Konstanta C/W Error"};
const Message kDefaultNotNumber{"Masukkan hanya nilai angka pada temperatur CPU (default)",
                                "Temperatur CPU Default Error"};
const Message kDefaultBelowCase{
    "Heatsink Fan bukan pendingin subzero/evaporatif yang memungkinkan temperatur CPU lebih rendah dari "
    "temperatur ruang/case",
    "Temperatur CPU Default Error"};
const Message kCaseNotNumber{"Masukkan hanya nilai angka pada temperatur ruang/case", "Temperatur Ruang/Case Error"};
const Message kTooLarge{"Nilai temperatur atau konstanta C/W terlalu besar, temperatur CPU tidak dapat dihitung",
                        "Temperatur CPU Error"};

// "Athlon 64 2800+ 512kb (Clawhammer/Newcastle)": 1800 MHz, 1.5 V, 89 W.
constexpr int kAthlon64 = 40;
// "Pentium M 800 (Banias)": 600 MHz, 0.84 V, 4 W.
constexpr int kPentiumM = 79;

// What WattOC holds when Hitung2 is clicked, reached through the CPU page.
enum class Wattage {
    None,   // empty: nothing computed
    Dot,    // ".": a power below 0.05 W
    W89,    // "89.": the Athlon 64 at its own 1800 MHz and 1.5 V
    W120_5  // "120.5": the Athlon 64 at 2437 MHz and 1.5 V (120.496 W unrounded)
};

// What the user enters on the heatsink page; nullptr leaves a box untouched, and a
// cooler of -1 picks none.
struct Inputs {
    Wattage wattage;
    HeatsinkMode mode;
    int cooler;
    const char* cw;
    const char* defTemp;
    const char* caseTemp;
};


// A main window after its load handler, with a recording message box, driven as the
// user drives it.
class HeatsinkPage {
public:
    HeatsinkPage() { form.load(); }

    OptionButton& option(HeatsinkMode mode) {
        switch (mode) {
            case HeatsinkMode::ByBrand: return form.Cek1;
            case HeatsinkMode::Custom: return form.Cek2;
            case HeatsinkMode::FromDefaultTemperature: return form.Cek3;
        }
        return form.Cek1;
    }

    void computeWattage(Wattage wattage) {
        switch (wattage) {
            case Wattage::None: return;
            case Wattage::Dot:
                form.Intel.click();
                form.ComboTipe.pick(kPentiumM);
                form.TextBoxFrek.type("1");
                form.TextBoxVolt.type("0.1");
                form.Hitung.click();
                EXPECT_EQ(form.WattOC.caption(), ".");
                return;
            case Wattage::W89:
            case Wattage::W120_5:
                form.ComboTipe.pick(kAthlon64);
                form.TextBoxFrek.type(wattage == Wattage::W89 ? "1800" : "2437");
                form.TextBoxVolt.type("1.5");
                form.Hitung.click();
                EXPECT_EQ(form.WattOC.caption(), wattage == Wattage::W89 ? "89." : "120.5");
                EXPECT_EQ(form.WattDef.caption(), "89");
                return;
        }
    }

    // Computes the wattage, then chooses the mode and fills in the page in its order.
    void enter(const Inputs& in) {
        computeWattage(in.wattage);
        option(in.mode).click();
        if (in.cooler >= 0) form.MerkHSF.pick(in.cooler);
        if (in.cw) form.CWHSF.type(in.cw);
        if (in.defTemp) form.DefTemp.type(in.defTemp);
        if (in.caseTemp) form.CaseTemp.type(in.caseTemp);
        EXPECT_TRUE(form.Hitung2.enabled());
    }

    // A valid entry for each mode, with a temperature shown.
    void showTemperature(HeatsinkMode mode) {
        switch (mode) {
            case HeatsinkMode::ByBrand: enter({Wattage::W89, mode, 7, nullptr, nullptr, "30"}); break;
            case HeatsinkMode::Custom: enter({Wattage::W89, mode, -1, "0.3", nullptr, "30"}); break;
            case HeatsinkMode::FromDefaultTemperature: enter({Wattage::W89, mode, -1, nullptr, "45", "30"}); break;
        }
        form.Hitung2.click();
        EXPECT_NE(form.OCTemp.caption(), "");
        EXPECT_TRUE(messages.empty());
    }

    std::vector<Message> messages;
    Form1 form{[this](const std::string& text, const std::string& title) { messages.push_back({text, title}); }};
};

const char* modeName(HeatsinkMode mode) {
    switch (mode) {
        case HeatsinkMode::ByBrand: return "ByBrand";
        case HeatsinkMode::Custom: return "Custom";
        case HeatsinkMode::FromDefaultTemperature: return "FromDefaultTemperature";
    }
    return "";
}

TEST(HeatsinkPageTest, StartsInByBrandWithTheCoolersListed) {
    HeatsinkPage w;
    Form1& form = w.form;
    EXPECT_TRUE(form.Cek1.chosen());
    EXPECT_FALSE(form.Cek2.chosen());
    EXPECT_FALSE(form.Cek3.chosen());

    ASSERT_EQ(form.MerkHSF.count(), 33);
    EXPECT_EQ(form.MerkHSF.item(0), "Zalman CNPS2005 - Silent Fan (Aluminium)");
    EXPECT_EQ(form.MerkHSF.item(7), "Zalman CNPS9500(Tembaga)");
    EXPECT_EQ(form.MerkHSF.item(16), "Thermalright HR-1 High Riser - Fanless (Tembaga+Heatpipe)");
    EXPECT_EQ(form.MerkHSF.item(19), "Titan TTC-D4T(Aluminium)");
    EXPECT_EQ(form.MerkHSF.item(32), "Gigabyte G-Power Pro (Tembaga+Heatpipe)");
    EXPECT_EQ(form.MerkHSF.selectedIndex(), -1);
    EXPECT_EQ(form.MerkHSF.text(), "");
    EXPECT_TRUE(form.MerkHSF.enabled());
    EXPECT_EQ(form.MerkHSF.background(), BackColour::Window);

    for (const TextBox* box : {&form.CWHSF, &form.DefTemp}) {
        EXPECT_FALSE(box->enabled()) << box->look().name;
        EXPECT_EQ(box->background(), BackColour::ButtonFace) << box->look().name;
        EXPECT_EQ(box->text(), "") << box->look().name;
    }
    EXPECT_TRUE(form.CaseTemp.enabled());
    EXPECT_FALSE(form.Hitung2.enabled());
    EXPECT_EQ(form.OCTemp.caption(), "");
    EXPECT_TRUE(w.messages.empty());
}

TEST(HeatsinkPageTest, ShowsTheTemperatureOfEachMode) {
    using enum HeatsinkMode;
    struct Case {
        const char* what;
        Inputs in;
        std::string shown;
    };
    const Case cases[] = {
        {"worked example: Zalman CNPS9500, 89 x 0.18 + 30 = 46.02",
         {Wattage::W89, ByBrand, 7, nullptr, nullptr, "30"}, "46."},
        {"worked example: 120.5 x 0.25 + 28 = 58.125", {Wattage::W120_5, Custom, -1, "0.25", nullptr, "28"}, "58.1"},
        {"worked example: 120.5 x 15 / 89 + 30 = 50.309",
         {Wattage::W120_5, FromDefaultTemperature, -1, nullptr, "45", "30"}, "50.3"},
        {"first cooler, 0.42", {Wattage::W89, ByBrand, 0, nullptr, nullptr, "30"}, "67.4"},
        {"fanless cooler, 0.84", {Wattage::W89, ByBrand, 16, nullptr, nullptr, "30"}, "104.8"},
        {"0.185: 46.465 rounds up on its decimal digits", {Wattage::W89, ByBrand, 27, nullptr, nullptr, "30"}, "46.5"},
        {"last cooler, 0.148", {Wattage::W89, ByBrand, 32, nullptr, nullptr, "30"}, "43.2"},
        {"a tiny C/W is accepted", {Wattage::W120_5, Custom, -1, "0.001", nullptr, "28"}, "28.1"},
        {"the wattage as shown: 120.5 x 100, not 120.496 x 100", {Wattage::W120_5, Custom, -1, "100", nullptr, "0"},
         "12050."},
        {"a negative case temperature", {Wattage::W120_5, Custom, -1, "0.25", nullptr, "-40"}, "-9.9"},
        {"a sum below 0.05 shows the point alone", {Wattage::W120_5, Custom, -1, "0.25", nullptr, "-30.1"}, "."},
        {"C/W = 70 / 89", {Wattage::W120_5, FromDefaultTemperature, -1, nullptr, "100", "30"}, "124.8"},
        {"equal temperatures give C/W 0", {Wattage::W120_5, FromDefaultTemperature, -1, nullptr, "30", "30"}, "30."},
        {"blanks around the numbers", {Wattage::W120_5, Custom, -1, " 0.25 ", nullptr, " 28 "}, "58.1"},
        {"huge but finite is shown in full", {Wattage::W120_5, Custom, -1, "0.25", nullptr, "1e300"},
         "1" + std::string(300, '0') + "."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeatsinkPage w;
        w.enter(c.in);
        w.form.Hitung2.click();
        EXPECT_EQ(w.form.OCTemp.caption(), c.shown);
        EXPECT_TRUE(w.messages.empty());
    }
}

// Each refused click shows exactly one message and writes nothing. OCTemp is emptied
// by every input change, so a stand-in caption set just before the click shows that
// a refusal leaves the label as it was.
TEST(HeatsinkPageTest, RefusesBadInputWithTheFirstFailingCheck) {
    using enum HeatsinkMode;
    struct Case {
        const char* what;
        Inputs in;
        Message message;
    };
    const Case cases[] = {
        {"no wattage, all else fine", {Wattage::None, ByBrand, 7, nullptr, nullptr, "30"}, kNoWattage},
        {"no wattage before a bad C/W and case", {Wattage::None, Custom, -1, "abc", nullptr, "abc"}, kNoWattage},
        {"no wattage before a low default", {Wattage::None, FromDefaultTemperature, -1, nullptr, "9", "30"},
         kNoWattage},
        {"no wattage before no cooler", {Wattage::None, ByBrand, -1, nullptr, nullptr, "30"}, kNoWattage},
        {"a wattage of \".\"", {Wattage::Dot, Custom, -1, "0.25", nullptr, "30"}, kNoWattage},

        {"no cooler picked", {Wattage::W89, ByBrand, -1, nullptr, nullptr, "30"}, kNoCooler},
        {"no cooler before a bad case", {Wattage::W89, ByBrand, -1, nullptr, nullptr, "abc"}, kNoCooler},
        {"a cooler and a bad case", {Wattage::W89, ByBrand, 7, nullptr, nullptr, "abc"}, kCaseNotNumber},

        {"C/W not typed", {Wattage::W89, Custom, -1, nullptr, nullptr, "30"}, kCustomNotNumber},
        {"C/W abc", {Wattage::W89, Custom, -1, "abc", nullptr, "30"}, kCustomNotNumber},
        {"C/W a single blank", {Wattage::W89, Custom, -1, " ", nullptr, "30"}, kCustomNotNumber},
        {"C/W abc before a bad case", {Wattage::W89, Custom, -1, "abc", nullptr, "x"}, kCustomNotNumber},
        {"C/W 0", {Wattage::W89, Custom, -1, "0", nullptr, "30"}, kCustomNotPositive},
        {"C/W -0.2", {Wattage::W89, Custom, -1, "-0.2", nullptr, "30"}, kCustomNotPositive},
        {"C/W underflowing to 0", {Wattage::W89, Custom, -1, "1e-400", nullptr, "30"}, kCustomNotPositive},
        {"C/W 0 before a bad case", {Wattage::W89, Custom, -1, "0", nullptr, "x"}, kCustomNotPositive},
        {"C/W fine, case abc", {Wattage::W89, Custom, -1, "0.25", nullptr, "abc"}, kCaseNotNumber},

        {"default not typed", {Wattage::W89, FromDefaultTemperature, -1, nullptr, nullptr, "30"}, kDefaultNotNumber},
        {"default abc before a bad case", {Wattage::W89, FromDefaultTemperature, -1, nullptr, "abc", "abc"},
         kDefaultNotNumber},
        {"default fine, case abc", {Wattage::W89, FromDefaultTemperature, -1, nullptr, "45", "abc"}, kCaseNotNumber},
        {"case tested before the comparison", {Wattage::W89, FromDefaultTemperature, -1, nullptr, "9", "abc"},
         kCaseNotNumber},
        {"default below case", {Wattage::W89, FromDefaultTemperature, -1, nullptr, "9", "30"}, kDefaultBelowCase},
        {"default just below case", {Wattage::W89, FromDefaultTemperature, -1, nullptr, "29.9", "30"},
         kDefaultBelowCase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeatsinkPage w;
        w.enter(c.in);
        w.form.OCTemp.setCaption("77.7");
        w.form.Hitung2.click();
        EXPECT_EQ(w.messages, std::vector<Message>{c.message});
        EXPECT_EQ(w.form.OCTemp.caption(), "77.7");
    }
}

TEST(HeatsinkPageTest, RefusesATemperatureBeyondTheRangeOfNumbers) {
    using enum HeatsinkMode;
    struct Case {
        const char* what;
        Inputs in;
    };
    const Case cases[] = {
        {"120.5 x 1e308 overflows", {Wattage::W120_5, Custom, -1, "1e308", nullptr, "30"}},
        {"an infinite C/W", {Wattage::W120_5, Custom, -1, "1e400", nullptr, "30"}},
        {"an infinite case temperature", {Wattage::W89, ByBrand, 7, nullptr, nullptr, "1e400"}},
        {"inf - inf is not a number", {Wattage::W120_5, FromDefaultTemperature, -1, nullptr, "1e400", "1e400"}},
        {"the temperature difference overflows",
         {Wattage::W120_5, FromDefaultTemperature, -1, nullptr, "1e308", "-1e308"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeatsinkPage w;
        w.enter(c.in);
        w.form.OCTemp.setCaption("77.7");
        w.form.Hitung2.click();
        EXPECT_EQ(w.messages, std::vector<Message>{kTooLarge});
        EXPECT_EQ(w.form.OCTemp.caption(), "77.7");
    }
}

TEST(HeatsinkPageTest, ShowsTheLargestFiniteTemperatureInFull) {
    // A sum that rounds to the largest double is still a number: its text keeps the
    // largest 15 digits that read back as a double.
    HeatsinkPage w;
    w.enter({Wattage::W120_5, HeatsinkMode::Custom, -1, "0.25", nullptr, "1.7976931348623157e308"});
    w.form.Hitung2.click();
    EXPECT_TRUE(w.messages.empty());
    EXPECT_EQ(w.form.OCTemp.caption(), "179769313486231" + std::string(294, '0') + ".");
}

TEST(HeatsinkPageTest, CaseTempAloneEnablesHitung2) {
    HeatsinkPage w;
    Form1& form = w.form;
    form.CaseTemp.type("30");  // no cooler picked
    EXPECT_TRUE(form.Hitung2.enabled());
    form.CaseTemp.type("");
    EXPECT_FALSE(form.Hitung2.enabled());
    form.CaseTemp.type(" ");
    EXPECT_TRUE(form.Hitung2.enabled());

    // It ignores the mode: in Custom with CWHSF empty a case temperature enables it.
    form.Cek2.click();
    form.CWHSF.type("0.3");
    form.CWHSF.type("");
    EXPECT_FALSE(form.Hitung2.enabled());
    form.CaseTemp.type("31");
    EXPECT_TRUE(form.Hitung2.enabled());
}

TEST(HeatsinkPageTest, ModeInputAndCaseTempAreBothNeeded) {
    struct Case {
        HeatsinkMode mode;
        TextBox Form1::*box;
    };
    for (const Case c : {Case{HeatsinkMode::Custom, &Form1::CWHSF},
                         Case{HeatsinkMode::FromDefaultTemperature, &Form1::DefTemp}}) {
        SCOPED_TRACE(modeName(c.mode));
        HeatsinkPage w;
        Form1& form = w.form;
        TextBox& box = form.*c.box;
        w.option(c.mode).click();
        box.type("0.3");
        EXPECT_FALSE(form.Hitung2.enabled());  // CaseTemp empty
        form.CaseTemp.type(" ");
        EXPECT_TRUE(form.Hitung2.enabled());  // one blank is text
        box.type("");
        EXPECT_FALSE(form.Hitung2.enabled());
        box.type(" ");
        EXPECT_TRUE(form.Hitung2.enabled());
        form.CaseTemp.type("");
        EXPECT_FALSE(form.Hitung2.enabled());
        box.type("5");
        EXPECT_FALSE(form.Hitung2.enabled());
    }

    HeatsinkPage w;
    Form1& form = w.form;
    form.MerkHSF.pick(3);
    EXPECT_FALSE(form.Hitung2.enabled());  // CaseTemp empty
    form.CaseTemp.type(" ");
    EXPECT_TRUE(form.Hitung2.enabled());
    form.CaseTemp.type("");
    form.MerkHSF.pick(4);
    EXPECT_FALSE(form.Hitung2.enabled());

    // A pick alone enables it when CaseTemp holds one blank: disable it through an
    // emptied CWHSF, then come back to the cooler list.
    form.CaseTemp.type(" ");
    form.Cek2.click();
    form.CWHSF.type("1");
    form.CWHSF.type("");
    form.Cek1.click();
    ASSERT_FALSE(form.Hitung2.enabled());
    form.MerkHSF.pick(4);
    EXPECT_TRUE(form.Hitung2.enabled());
}

// Every switch leaves the new mode's input in use and the others out of use and
// empty; it disables Hitung2 only through the change handler of a box it empties.
TEST(HeatsinkPageTest, ModeSwitchSetsTheInputsInUse) {
    using enum HeatsinkMode;
    for (HeatsinkMode from : {ByBrand, Custom, FromDefaultTemperature}) {
        for (HeatsinkMode to : {ByBrand, Custom, FromDefaultTemperature}) {
            if (from == to) continue;
            SCOPED_TRACE(std::string(modeName(from)) + " -> " + modeName(to));
            HeatsinkPage w;
            Form1& form = w.form;
            w.showTemperature(from);
            w.option(to).click();

            EXPECT_EQ(form.Cek1.chosen(), to == ByBrand);
            EXPECT_EQ(form.Cek2.chosen(), to == Custom);
            EXPECT_EQ(form.Cek3.chosen(), to == FromDefaultTemperature);
            const auto role = [](bool inUse) { return inUse ? BackColour::Window : BackColour::ButtonFace; };
            EXPECT_EQ(form.MerkHSF.enabled(), to == ByBrand);
            EXPECT_EQ(form.MerkHSF.background(), role(to == ByBrand));
            EXPECT_EQ(form.MerkHSF.count(), to == ByBrand ? 33 : 0);
            EXPECT_EQ(form.MerkHSF.selectedIndex(), -1);  // the picked cooler is lost
            EXPECT_EQ(form.CWHSF.enabled(), to == Custom);
            EXPECT_EQ(form.CWHSF.background(), role(to == Custom));
            EXPECT_EQ(form.CWHSF.text(), "");
            EXPECT_EQ(form.DefTemp.enabled(), to == FromDefaultTemperature);
            EXPECT_EQ(form.DefTemp.background(), role(to == FromDefaultTemperature));
            EXPECT_EQ(form.DefTemp.text(), "");
            EXPECT_EQ(form.CaseTemp.text(), "30");
            EXPECT_EQ(form.OCTemp.caption(), "");
            EXPECT_EQ(form.Hitung2.enabled(), from == ByBrand);
            EXPECT_TRUE(w.messages.empty());
        }
    }
}

const char* role(BackColour colour) { return colour == BackColour::Window ? "window" : "face"; }
const char* state(bool enabled) { return enabled ? "enabled" : "disabled"; }

// The order in which a mode switch changes what the page shows, as a binding watching
// the controls sees it. The change handler of an emptied box runs between the colours
// and the enabled states.
TEST(HeatsinkPageTest, ModeSwitchStepsRunInTheirOrder) {
    using enum HeatsinkMode;
    using Log = std::vector<std::string>;
    struct Case {
        HeatsinkMode from, to;
        Log expected;
    };
    const Case cases[] = {
        {Custom, ByBrand,
         {"MerkHSF 0 -1 disabled window", "CWHSF '0.3' enabled face", "CWHSF '' enabled face", "Hitung2 disabled",
          "OCTemp ''", "MerkHSF 0 -1 enabled window", "CWHSF '' disabled face", "MerkHSF 33 -1 enabled window"}},
        {ByBrand, Custom,
         {"MerkHSF 33 7 enabled face", "CWHSF '' disabled window", "MerkHSF 33 7 disabled face",
          "CWHSF '' enabled window", "OCTemp ''", "MerkHSF 0 -1 disabled face"}},
        {FromDefaultTemperature, Custom,
         {"CWHSF '' disabled window", "DefTemp '45' enabled face", "DefTemp '' enabled face", "Hitung2 disabled",
          "OCTemp ''", "CWHSF '' enabled window", "DefTemp '' disabled face"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(modeName(c.from)) + " -> " + modeName(c.to));
        HeatsinkPage w;
        Form1& form = w.form;
        w.showTemperature(c.from);

        Log log;
        const auto watchList = [&log](const DropDownList& list) {
            return [&log, &list] {
                log.push_back(std::string(list.look().name) + " " + std::to_string(list.count()) + " " +
                              std::to_string(list.selectedIndex()) + " " + state(list.enabled()) + " " +
                              role(list.background()));
            };
        };
        const auto watchBox = [&log](const TextBox& box) {
            return [&log, &box] {
                log.push_back(std::string(box.look().name) + " '" + box.text() + "' " + state(box.enabled()) + " " +
                              role(box.background()));
            };
        };
        form.MerkHSF.watch(watchList(form.MerkHSF));
        form.CWHSF.watch(watchBox(form.CWHSF));
        form.DefTemp.watch(watchBox(form.DefTemp));
        form.Hitung2.watch([&] { log.push_back(std::string("Hitung2 ") + state(form.Hitung2.enabled())); });
        form.OCTemp.watch([&] { log.push_back("OCTemp '" + form.OCTemp.caption() + "'"); });

        w.option(c.to).click();
        EXPECT_EQ(log, c.expected);
    }
}

TEST(HeatsinkPageTest, EveryInputChangeEmptiesOCTemp) {
    using enum HeatsinkMode;
    struct Case {
        const char* what;
        HeatsinkMode mode;
        std::function<void(Form1&)> change;
    };
    const Case cases[] = {
        {"CPU vendor", ByBrand, [](Form1& f) { f.Intel.click(); }},
        {"CPU vendor logo", Custom, [](Form1& f) { f.Image2.click(); }},
        {"CPU model", ByBrand, [](Form1& f) { f.ComboTipe.pick(41); }},
        {"overclock frequency", FromDefaultTemperature, [](Form1& f) { f.TextBoxFrek.type("1801"); }},
        {"overclock voltage", ByBrand, [](Form1& f) { f.TextBoxVolt.type("1.55"); }},
        {"cooler", ByBrand, [](Form1& f) { f.MerkHSF.pick(8); }},
        {"custom C/W", Custom, [](Form1& f) { f.CWHSF.type("0.31"); }},
        {"default temperature", FromDefaultTemperature, [](Form1& f) { f.DefTemp.type("46"); }},
        {"case temperature", ByBrand, [](Form1& f) { f.CaseTemp.type("31"); }},
        {"case temperature emptied", Custom, [](Form1& f) { f.CaseTemp.type(""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeatsinkPage w;
        w.showTemperature(c.mode);
        c.change(w.form);
        EXPECT_EQ(w.form.OCTemp.caption(), "");
    }
}

}  // namespace
}  // namespace torvik
