// "Salin tautan": a link replayed on a fresh window gives every control the state it
// had, and a link that cannot be used changes nothing and says why in one message.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/random_user.h"
#include "support/session.h"
#include "support/worked_example.h"
#include "window/link.h"
#include "window/window_tables.h"

namespace torvik {
namespace {

// One line per control of the main window: what a user sees of it. Where the focus is,
// is not part of it: a link does not carry it.
std::vector<std::string> StateOf(Form1& form) {
    std::vector<std::string> lines;
    struct Visit {
        std::vector<std::string>& out;
        static std::string flag(bool on) { return on ? "1" : "0"; }
        static std::string colour(BackColour c) { return c == BackColour::Window ? "window" : "face"; }
        void add(const Control& c, const std::string& state) {
            out.push_back(c.look().name + std::string(": ") + state);
        }
        void operator()(const OptionButton& c) { add(c, flag(c.chosen())); }
        void operator()(const DropDownList& c) {
            std::string items;
            for (int i = 0; i < c.count(); ++i) items += c.item(i) + '|';
            add(c, std::to_string(c.selectedIndex()) + " " + flag(c.enabled()) + colour(c.background()) + " " + items);
        }
        void operator()(const TextBox& c) {
            add(c, support::Quote(c.text()) + " " + flag(c.enabled()) + colour(c.background()));
        }
        void operator()(const Label& c) { add(c, support::Quote(c.caption()) + " " + support::Quote(c.description())); }
        void operator()(const PushButton& c) { add(c, flag(c.enabled())); }
        void operator()(const SpinButton& c) {
            add(c, std::to_string(c.value()) + " " + std::to_string(c.minimum()) + ".." + std::to_string(c.maximum()));
        }
        void operator()(const TabControl& c) { add(c, std::to_string(c.page())); }
        void operator()(const Control&) {}
    } visit{lines};
    form.forEachControl(visit);
    form.forEachAddedControl(visit);
    return lines;
}

// The state a link gives back: what it does not carry taken out of the original's.
std::vector<std::string> CarriedStateOf(Form1& form) {
    std::vector<std::string> lines = StateOf(form);
    for (std::string& line : lines) {
        // Hitung2 follows the last of its four handlers; the link types the case temperature last.
        if (line.starts_with("Hitung2: ")) line = std::string("Hitung2: ") + (form.CaseTemp.text().empty() ? "0" : "1");
        // A press refused after it wrote the motor size is not a press the link carries.
        if (line.starts_with("PK: ") && form.BP.caption().empty()) line = "PK: \"\" \"\"";
    }
    return lines;
}

// The first line that differs, or the empty text.
std::string FirstDifference(const std::vector<std::string>& want, const std::vector<std::string>& got) {
    for (std::size_t i = 0; i < want.size() && i < got.size(); ++i)
        if (want[i] != got[i]) return "want " + want[i] + "\n got " + got[i];
    return want.size() == got.size() ? std::string() : "a different number of controls";
}

// The link opened on a fresh window; the first difference from `form`, or the empty text.
std::string ReopenAndCompare(Form1& form) {
    const std::string link = LinkTo(form, "https://example.org/torvik/");
    support::StartedWindow fresh;
    if (!openLink(fresh.form, link)) return link + " refused: " + fresh.messages.at(0).text;
    if (!fresh.messages.empty()) return link + " showed " + fresh.messages[0].text;
    const std::string difference = FirstDifference(CarriedStateOf(form), StateOf(fresh.form));
    return difference.empty() ? difference : link + "\n" + difference;
}

TEST(LinkTest, TheWorkedExampleIsShortAndReadable) {
    support::StartedWindow started;
    support::ComputeWorkedExample(started.form);
    started.form.SSTab2.show(1);
    EXPECT_EQ(LinkTo(started.form, "https://example.org/"),
              "https://example.org/#v=1&tipe=Athlon_XP_2500+_(Barton)&frek=2300&volt=1.75"
              "&hsf=Zalman_CNPS9500(Tembaga)&case=30&tab=heatsink&hitung=1,2");
    EXPECT_EQ(LinkTo(started.form, ""), "#" + LinkFragment(started.form));
    EXPECT_EQ(ReopenAndCompare(started.form), "");
}

// A decimal comma is typed text like any other: the link escapes it, so it neither splits
// a value nor comes back as a point.
TEST(LinkTest, ATypedDecimalCommaComesBackAsTyped) {
    support::StartedWindow started;
    support::ComputeWattage(started.form, "2300", "1,75");
    started.form.MerkHSF.pick(support::kWorkedExample.cooler);
    started.form.CaseTemp.type("30,5");
    started.form.Hitung2.click();
    ASSERT_EQ(started.form.WattOC.caption(), "96.4");
    const std::string fragment = LinkFragment(started.form);
    EXPECT_NE(fragment.find("&volt=1%2C75&"), std::string::npos) << fragment;
    EXPECT_NE(fragment.find("&case=30%2C5&"), std::string::npos) << fragment;
    EXPECT_EQ(ReopenAndCompare(started.form), "");
}

// What only a link of its own can reach: a name shared by two rows, a kept processor
// with a comma, TK stepped back to where it started, a page with nothing typed.
TEST(LinkTest, EveryInputComesBackAsItWas) {
    const std::vector<std::string> fragments = {
        "v=1&cpu=intel&tipe=Pentium_4_EE_3.4G_(Gallatin)&ke=2&frek=3800&volt=1.6&hitung=1",
        "v=1&cpu=via&lain=Ryzen_7%2C_baru_%C3%A9,4500,1.2,105&frek=5000&volt=1.4&cw=0.25&case=28&ref=R-404a"
        "&kap=0.9&te=-1&tk=6&tab=phase&hitung=1,2,3",
        "v=1&deftemp=55&tk=17",
        "v=1&cw=&case=_30_",
    };
    for (const std::string& fragment : fragments) {
        support::StartedWindow opened;
        ASSERT_TRUE(openLink(opened.form, fragment)) << opened.messages.at(0).text;
        EXPECT_TRUE(opened.messages.empty()) << fragment;
        EXPECT_EQ(LinkFragment(opened.form), fragment);
        EXPECT_EQ(ReopenAndCompare(opened.form), "") << fragment;
    }
}

// "Refrigeran lain" is carried while it is open: the link reopens it with its inputs and
// presses its "Hitung" when its results were shown; never the results themselves.
TEST(LinkTest, RefrigeranLainComesBackOpenWithItsInputs) {
    support::StartedWindow started;
    Form1& form = started.form;
    support::ComputeWattage(form);
    form.SSTab2.show(2);
    EXPECT_EQ(LinkFragment(form).find("rl"), std::string::npos);  // closed: nothing of it
    form.RefrigeranLain.click();
    RefrigeranLainWindow& w = *form.refrigeranLainWindow();
    w.LainJenis.pick(1);
    w.LainTE.type("-25");
    w.LainTK.type("45,5");
    w.LainDiameter.type("0.7");
    EXPECT_NE(LinkFragment(form).find("&rl=R-600a&rlte=-25&rltk=45%2C5&rlsh=5&rlsc=5&rld=0.7&tab=phase&hitung=1"),
              std::string::npos)
        << LinkFragment(form);
    w.LainHitung.click();
    ASSERT_TRUE(w.computed());
    const std::string link = LinkTo(form, "");
    EXPECT_TRUE(link.ends_with("&hitung=1,4")) << link;
    EXPECT_EQ(link.find("bar"), std::string::npos) << link;

    support::StartedWindow opened;
    ASSERT_TRUE(openLink(opened.form, link));
    ASSERT_TRUE(opened.messages.empty()) << opened.messages[0].text;
    const RefrigeranLainWindow* again = opened.form.refrigeranLainWindow();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->window.visible());
    EXPECT_EQ(again->LainJenis.selectedIndex(), 1);
    for (TextBox RefrigeranLainWindow::*box :
         {&RefrigeranLainWindow::LainTE, &RefrigeranLainWindow::LainTK, &RefrigeranLainWindow::LainDiameter})
        EXPECT_EQ((again->*box).text(), (w.*box).text());
    for (Label RefrigeranLainWindow::*result : kRefrigeranLainResults)
        EXPECT_EQ((again->*result).caption(), (w.*result).caption()) << (w.*result).look().name;
    EXPECT_EQ(LinkTo(opened.form, ""), link);
}

TEST(LinkTest, RandomSessionsComeBackControlByControl) {
    for (std::uint32_t seed : {7u, 8u, 9u}) {
        support::RandomUser user(seed);
        for (int s = 0; s < 60; ++s) {
            support::Session session;
            Form1& form = session.form();
            for (int n = 0; n < 120; ++n) {
                session.apply(user.next(form));
                if (n == 40 && s % 3 == 0)
                    form.pickOtherProcessor({"Core i9, " + std::to_string(s), "5800", "1.35", "253"});
                if (n % 20 == 19) {
                    ASSERT_EQ(ReopenAndCompare(form), "") << "seed " << seed << ", session " << s << ", action " << n;
                }
            }
        }
    }
}

struct BrokenLink {
    const char* link;
    const char* why;  // between "Tautan ini tidak dapat dipakai: " and ". Kalkulator dibuka ..."
};
constexpr BrokenLink kBrokenLinks[] = {
    {"", "bagian setelah # tidak diawali v=1 seperti tautan Torvik Kalkulator"},
    {"https://example.org/torvik/", "bagian setelah # tidak diawali v=1 seperti tautan Torvik Kalkulator"},
    {"#tipe=Athlon_XP_2500+_(Barton)&v=1", "bagian setelah # tidak diawali v=1 seperti tautan Torvik Kalkulator"},
    {"#v=2&warna=biru", "tautan versi \"2\" belum dikenal oleh versi program ini"},
    {"#v=1&warna=biru", "bagian \"warna=biru\" tidak dapat dibaca"},
    {"#v=1&frek", "bagian \"frek\" tidak dapat dibaca"},
    {"#v=1&frek=2300&frek=2400", "bagian \"frek\" ada dua kali"},
    {"#v=1&", "bagian \"\" tidak dapat dibaca"},
    {"#v=1&frek=23%G0", "bagian \"frek=23%G0\" tidak dapat dibaca"},
    {"#v=1&frek=23%", "bagian \"frek=23%\" tidak dapat dibaca"},
    {"#v=1&volt=%FF", "bagian \"volt=%FF\" tidak dapat dibaca"},
    {"#v=1&volt=1%0A2", "bagian \"volt=1%0A2\" tidak dapat dibaca"},
    {"#v=1&cpu=arm", "merk \"arm\" tidak dikenal"},
    {"#v=1&tipe=Athlon_XP_9999+", "tipe CPU \"Athlon XP 9999+\" tidak ada di daftar"},
    {"#v=1&cpu=intel&tipe=Athlon_XP_2500+_(Barton)", "tipe CPU \"Athlon XP 2500+ (Barton)\" tidak ada di daftar"},
    {"#v=1&cpu=intel&tipe=Pentium_4_EE_3.4G_(Gallatin)&ke=3",
     "tipe CPU \"Pentium 4 EE 3.4G (Gallatin)\" tidak ada di daftar"},
    {"#v=1&ke=2", "bagian \"ke=2\" tidak dapat dibaca"},
    {"#v=1&tipe=Athlon_XP_2500+_(Barton)&ke=1", "bagian \"ke=1\" tidak dapat dibaca"},
    {"#v=1&tipe=Athlon_XP_2500+_(Barton)&lain=X,1,1,1", "bagian \"lain=X,1,1,1\" tidak dapat dibaca"},
    {"#v=1&lain=X,1,1", "bagian \"lain=X,1,1\" tidak dapat dibaca"},
    {"#v=1&lain=X,1,1,1,1", "bagian \"lain=X,1,1,1,1\" tidak dapat dibaca"},
    {"#v=1&lain=X,0,1.2,100",
     "Prosesor lain ditolak dengan pesan \"Masukkan hanya nilai positif pada frekuensi default CPU\""},
    {"#v=1&hsf=Kipas_Angin", "Heatsink Fan \"Kipas Angin\" tidak ada di daftar"},
    {"#v=1&hsf=Zalman_CNPS9500(Tembaga)&cw=0.2", "bagian \"cw=0.2\" tidak dapat dibaca"},
    {"#v=1&ref=R-410a", "refrigeran \"R-410a\" tidak ada di daftar"},
    {"#v=1&kap=1.0", "diameter kapiler \"1.0\" tidak ada di daftar"},
    {"#v=1&ref=R-22&te=-1", "langkah TE \"-1\" di luar batas"},
    {"#v=1&tk=18", "langkah TK \"18\" di luar batas"},
    {"#v=1&tk=+5", "langkah TK \"+5\" di luar batas"},
    {"#v=1&tk=2147483648", "langkah TK \"2147483648\" di luar batas"},
    {"#v=1&tab=grafik", "tab \"grafik\" tidak dikenal"},
    {"#v=1&rl=R-410a", "refrigeran \"R-410a\" tidak ada di daftar"},
    {"#v=1&rlte=-30&hitung=4",
     "Hitung di Refrigeran lain ditolak dengan pesan \"Hitung wattage CPU (overclock) terlebih dahulu di tab CPU\""},
    {"#v=1&hitung=4,1", "bagian \"hitung=4,1\" tidak dapat dibaca"},
    {"#v=1&hitung=5", "bagian \"hitung=5\" tidak dapat dibaca"},
    {"#v=1&hitung=2,1", "bagian \"hitung=2,1\" tidak dapat dibaca"},
    {"#v=1&hitung=", "bagian \"hitung=\" tidak dapat dibaca"},
    {"#v=1&hitung=1,", "bagian \"hitung=1,\" tidak dapat dibaca"},
    {"#v=1&hitung=1", "HITUNG di tab CPU tidak dapat ditekan karena masukannya belum lengkap"},
    {"#v=1&hitung=2", "HITUNG di tab Heatsink Fan tidak dapat ditekan karena masukannya belum lengkap"},
    {"#v=1&case=30&hitung=2",
     "HITUNG di tab Heatsink Fan ditolak dengan pesan \"Hitung wattage CPU (overclock) terlebih dahulu di tab CPU\""},
    {"#v=1&tipe=Athlon_XP_2500+_(Barton)&frek=2300&volt=abc&hitung=1", "HITUNG di tab CPU ditolak dengan pesan \""},
    {"#v=1&ref=R-12&kap=0.6&hitung=3", "HITUNG di tab Phase Cooling ditolak dengan pesan \""},
    // Refused at its last part: the parts before it leave nothing behind either.
    {"#v=1&tipe=Athlon_XP_2500+_(Barton)&frek=2300&volt=1.75&hitung=1&tab=grafik", "tab \"grafik\" tidak dikenal"},
    {"#v=1&tipe="
     "Sebuah_nama_prosesor_yang_jauh_lebih_panjang_dari_biasanya",
     "tipe CPU \"Sebuah nama prosesor yang jauh lebih pan\u2026\" tidak ada di daftar"},
};

TEST(LinkTest, ABrokenLinkChangesNothingAndSaysWhatCouldNotBeUsed) {
    support::StartedWindow untouched;
    const std::vector<std::string> startUp = StateOf(untouched.form);
    for (const BrokenLink& broken : kBrokenLinks) {
        support::StartedWindow opened;
        EXPECT_FALSE(openLink(opened.form, broken.link)) << broken.link;
        ASSERT_EQ(opened.messages.size(), 1u) << broken.link;
        const support::Message& message = opened.messages[0];
        EXPECT_EQ(message.title, kLinkErrorTitle);
        const std::string prefix = "Tautan ini tidak dapat dipakai: ";
        const std::string suffix = ". Kalkulator dibuka dalam keadaan awal.";
        EXPECT_TRUE(message.text.starts_with(prefix + broken.why) && message.text.ends_with(suffix))
            << broken.link << "\n  " << message.text;
        EXPECT_EQ(FirstDifference(startUp, StateOf(opened.form)), "") << broken.link;
    }
}

// As the page does with its own address: nothing after "#" is nothing to open.
TEST(LinkTest, AnEmptyFragmentIsIgnored) {
    support::StartedWindow untouched;
    for (const char* link : {"#", "https://example.org/torvik/#"}) {
        support::StartedWindow opened;
        EXPECT_TRUE(openLink(opened.form, link)) << link;
        EXPECT_TRUE(opened.messages.empty()) << link << ": " << opened.messages.at(0).text;
        EXPECT_EQ(FirstDifference(StateOf(untouched.form), StateOf(opened.form)), "") << link;
    }
    // Anything after it is read as a link, and refused when it is none.
    support::StartedWindow opened;
    EXPECT_FALSE(openLink(opened.form, "# "));
    EXPECT_EQ(opened.messages.size(), 1u);
}

}  // namespace
}  // namespace torvik
