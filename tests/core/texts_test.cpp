// The texts the program adds to the window's own follow docs/glossary.md: a number in a
// sentence, a heading, an explanation, an axis, a table or the summary is written as a
// reader writes it ("48 W", never the result label's "48. W"), one word for each thing
// ("tab", "masukan", "merk"), captions in sentence case, a full stop only after a message
// of more than one sentence, one description of the program everywhere, and every
// window's title names the program. Driven with inputs whose results are whole numbers,
// so that every result label shows the window's trailing point.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "parts/part_limits.h"
#include "parts/parts_book.h"
#include "parts/parts_store.h"
#include "support/fake_storage.h"
#include "support/text_rules.h"
#include "support/worked_example.h"
#include "views/page_summary.h"
#include "views/window_views.h"
#include "window/status_line.h"
#include "window/app_version.h"
#include "window/link.h"
#include "window/page_notices.h"
#include "window/window_tables.h"

namespace torvik {
namespace {

using support::AvoidedWord;
using support::FullStopFault;
using support::HasTrailingPoint;
using support::TitleCaseWord;

// Each rule on a text that keeps it and on one that breaks it, as a text added next might.
TEST(TextsCheckTest, EachRuleTellsAKeptTextFromABrokenOne) {
    struct Case {
        const char* text;
        bool avoided, titleCase, fullStop;
    };
    const Case cases[] = {
        {"Untuk 48. W", true, false, false},
        {"(-30. \u00B0C)", true, false, false},
        {"= 53.", true, false, true},
        {"Untuk 48 W", false, false, false},
        {"41.1% pada 0.5 \u00B0C/W, versi 1.2", false, false, false},
        {"HITUNG di halaman CPU", true, false, false},
        {"Muat ulang halaman web ini", false, false, false},
        {"Salin tautan dengan isian yang sama", true, false, false},
        {"Salin tautan dengan masukan yang sama", false, false, false},
        {"TE -15 \u2212 45", true, false, false},
        {"Vendor \"arm\" tidak dikenal", true, false, false},
        {"Simpan Sebagai", false, true, false},
        {"&Ganti Nama", false, true, false},
        {"Pakai di Heatsink Fan", false, false, false},
        {"Konstanta C/W (\u00B0C/W)", false, false, false},
        {"Berkas itu tidak dapat dibuka, pilih berkas lain.", false, false, true},
        {"Daftar tidak disimpan. Pilih tempat lain", false, false, true},
        {"Daftar tidak disimpan. Pilih tempat lain.", false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(!AvoidedWord(c.text).empty(), c.avoided) << c.text;
        EXPECT_EQ(!TitleCaseWord(c.text).empty(), c.titleCase) << c.text;
        EXPECT_EQ(!FullStopFault(c.text).empty(), c.fullStop) << c.text;
    }
}

// The messages the program adds, as they are shown: the constant ones, and those put
// together at run time (a refused link, a stored list that cannot be read).
std::vector<std::string> AddedMessages() {
    std::vector<std::string> messages{kCopiedText,
                                      kCopyFailedText,
                                      kLinkCopiedText,
                                      kFragmentCopiedText,
                                      kLinkCopyFailedText,
                                      kSaveFailedText,
                                      kDownloadFailedText,
                                      parts::kStoreFailedText,
                                      parts::kExportFailedText,
                                      parts::kImportUnreadableText,
                                      kModuleFailedText,
                                      kFromFileText,
                                      kUpdateText};
    for (const char* link : {"#foo", "#v=1&frek=1&frek=2", "#v=1&hitung=1", "#v=1&cpu=amiga", "#v=1&tab=gpu",
                             "#v=1&lain=X,0,1.2,100", "#v=1&case=30&hitung=2"}) {
        support::StartedWindow opened;
        openLink(opened.form, link);
        for (const support::Message& message : opened.messages) messages.push_back(message.text);
    }
    for (const parts::StoredPlace& place : {parts::FilePlace("parts.json", "/home/u/.local/share/torvik-kalkulator"),
                                            parts::BrowserPlace("torvik-kalkulator.parts")}) {
        for (const support::FakeStorage::Aside aside :
             {support::FakeStorage::Aside::Fails, support::FakeStorage::Aside::Moves}) {
            support::FakeStorage stored("[");
            stored.aside = aside;
            parts::PartsBook book;
            for (const parts::Refusal& message : parts::PartsStore(place).start(book, stored, {}))
                messages.push_back(message.Text);
        }
    }
    // The dialog's refusals: a name, a value, a pick, a name taken, an import.
    parts::PartsBook book;
    auto refused = [&](const std::optional<parts::Refusal>& refusal) {
        EXPECT_TRUE(refusal);
        if (refusal) messages.push_back(refusal->Text);
    };
    refused(book.keep(parts::ProcessorTexts{"", "1000", "1", "50"}));
    refused(book.keep(parts::CoolerTexts{"X", "abc"}));
    refused(book.keep(parts::ProcessorTexts{"A", "1000", "11", "50"}));
    refused(book.rename(parts::PartKind::Cooler, 0, "Y"));
    EXPECT_FALSE(book.keep(parts::CoolerTexts{"Y", "0.2"}) || book.keep(parts::CoolerTexts{"Z", "0.3"}));
    refused(book.rename(parts::PartKind::Cooler, 1, "Y"));
    refused(book.importJson("{"));
    return messages;
}

// The texts written beside the window's own, as constants: the tool tips, the dialog's
// words, the messages and notices. A text added next is added here.
std::vector<std::string> AddedConstantTexts() {
    std::vector<std::string> texts{kPicture1Name, kPicture1KeysDescription, kFooterMenuCaption, kFooterMenuToolTip,
                                   kRankingHint,  kUnderLimitMark};
    for (const ShortcutButton& button : kShortcutButtons) {
        texts.emplace_back(button.toolTip);
        texts.emplace_back(button.webToolTip);
    }
    for (const TableColumn& column : kRankingColumns) texts.emplace_back(column.caption);
    for (const TableColumn& column : kCompareColumns) texts.emplace_back(column.caption);
    for (const char* text :
         {parts::kButtonToolTip, parts::kNothingSaved, parts::kPickSaved, parts::kCwUnit, parts::kExportDialogTitle,
          parts::kImportDialogTitle, parts::kFileFilter, parts::kExportFileName, parts::kMhzLimit.MaximumText,
          parts::kVoltLimit.MaximumText, parts::kWattLimit.MaximumText, parts::kCwLimit.MaximumText})
        texts.emplace_back(text);
    for (const std::string& message : AddedMessages()) texts.push_back(message);
    return texts;
}

class AddedTextsTest : public ::testing::Test {
protected:
    // 48 W at 1000 MHz and 1 V, unchanged at the same clock; 0.5 °C/W in a 29 °C case: 53 °C.
    void ComputeWholeNumbers() {
        ASSERT_TRUE(form.pickOtherProcessor({"Prosesor Uji", "1000", "1", "48"}));
        form.TextBoxFrek.type("1500");
        form.TextBoxVolt.type("1");
        form.Hitung.click();
        ASSERT_EQ(form.WattOC.caption(), "72.");
        form.Cek2.click();
        form.CWHSF.type("0.5");
        form.CaseTemp.type("29");
        form.Hitung2.click();
        ASSERT_EQ(form.OCTemp.caption(), "65.");
    }

    // Every text the program writes beside the window's own labels, each with where it is.
    std::vector<std::pair<std::string, std::string>> AddedTexts() {
        std::vector<std::pair<std::string, std::string>> texts;
        auto add = [&](const std::string& where, const std::string& text) { texts.emplace_back(where, text); };
        add("SelisihWattage", form.SelisihWattage.caption());
        add("SelisihTemperatur", form.SelisihTemperatur.caption());
        add("WattOC explanation", form.WattOC.description());
        add("OCTemp explanation", form.OCTemp.description());
        for (int page = 0; page < 3; ++page) {
            form.SSTab2.show(page);
            add("summary of page " + std::to_string(page), PageSummary(form));
        }
        form.SSTab2.show(0);
        GrafikWindow& grafik = *form.grafikWindow();
        grafik.forEachControl([&](auto& control) {
            if constexpr (std::is_same_v<std::decay_t<decltype(control)>, Label>)
                add(std::string(control.look().name), control.caption());
        });
        // The chart's own texts, its axes' numbers and the labels of its marked points.
        const std::string svg = grafik.GrafikGambar.svg();
        static const std::regex textNode(">([^<>]*)</text>");
        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), textNode); it != std::sregex_iterator(); ++it)
            add("chart", (*it)[1]);
        add("BandingkanJudul", form.bandingkanWindow()->BandingkanJudul.caption());
        const Table& compare = form.bandingkanWindow()->BandingkanTabel;
        for (int r = 0; r < compare.rowCount(); ++r)
            for (int c = 0; c < compare.columnCount(); ++c) add("comparison detail", compare.cell(r, c).detail);
        add("PilihPendinginJudul", form.pilihPendinginWindow()->PilihPendinginJudul.caption());
        add("PilihPendinginBatas", form.pilihPendinginWindow()->PilihPendinginBatas.caption());
        const Table& ranking = form.pilihPendinginWindow()->PilihPendinginTabel;
        for (int r = 0; r < ranking.rowCount(); ++r)
            for (int c = 0; c < ranking.columnCount(); ++c) {
                add("ranking cell", ranking.cell(r, c).text);
                add("ranking detail", ranking.cell(r, c).detail);
            }
        return texts;
    }

    support::StartedWindow started;
    Form1& form = started.form;
    std::vector<std::string> copied;
    WindowViews views{form, {[this](const std::string& text) { copied.push_back(text); }, {}}};
};

TEST_F(AddedTextsTest, NumbersAndWordsInEveryViewAreWrittenOneWay) {
    ComputeWholeNumbers();
    form.Grafik.click();
    form.Bandingkan.click();
    form.PilihPendingin.click();
    // The lowest TE of each refrigerant is named in the refused cells' explanations.
    for (int step = 0; step < 200; ++step) form.SpinTE.down();
    form.Refrigeran.pick(0);
    form.KapDiameter.pick(0);
    for (const auto& [where, text] : AddedTexts()) EXPECT_EQ(AvoidedWord(text), "") << where << ": " << text;
    // "Refrigeran lain" for every fluid, each result and its explanation.
    form.RefrigeranLain.click();
    RefrigeranLainWindow& other = *form.refrigeranLainWindow();
    for (int fluid = 0; fluid < kFluidCount; ++fluid) {
        other.LainJenis.pick(fluid);
        other.LainHitung.click();
        other.forEachControl([&](const auto& control) {
            // LainSaran shows the Phase Cooling page's own advice, in its own words.
            if constexpr (std::is_same_v<std::decay_t<decltype(control)>, Label>) {
                if (&control == &other.LainSaran) return;
                EXPECT_EQ(AvoidedWord(control.caption()), "") << control.caption();
                EXPECT_EQ(AvoidedWord(control.description()), "") << control.description();
            }
        });
    }
    // Then the phase page computed, as its explanation reads the shown results too.
    form.SpinTE.up();
    form.Hitung3.click();
    for (const Label* result : {&form.PK, &form.PanjangKap})
        EXPECT_EQ(AvoidedWord(result->description()), "") << result->description();
    // The summary reads the spins' texts, which a step to a whole degree writes with the window's point.
    for (int step = 0; step < 100 && !form.TE.text().ends_with("."); ++step) form.SpinTE.up();
    ASSERT_TRUE(form.TE.text().ends_with(".")) << form.TE.text();
    form.SSTab2.show(2);
    EXPECT_EQ(AvoidedWord(PageSummary(form)), "") << PageSummary(form);
}

TEST_F(AddedTextsTest, SalinRingkasanSaysItWasCopiedOnTheStatusLineOrThatItFailedInABox) {
    ComputeWholeNumbers();
    form.SalinRingkasan.click();
    ASSERT_EQ(copied.size(), 1u);
    EXPECT_NE(copied[0].find("Prosesor lain: Prosesor Uji\n"), std::string::npos) << copied[0];
    EXPECT_EQ(copied[0].find("Vendor"), std::string::npos) << copied[0];
    views.copied(true);
    EXPECT_TRUE(started.messages.empty());
    EXPECT_EQ(form.Status.caption(), kSummaryCopiedStatus);
    EXPECT_EQ(form.Status.description(), "Ringkasan tab CPU disalin ke papan klip");
    views.copied(false);
    ASSERT_EQ(started.messages.size(), 1u);
    EXPECT_EQ(started.messages[0].title, kCopyFailedTitle);
}

TEST_F(AddedTextsTest, SalinTautanSaysWhatWasCopiedOrThatItFailed) {
    form.SalinTautan.click();
    views.copied(false);
    EXPECT_EQ(started.messages, (std::vector<support::Message>{{kLinkCopyFailedText, kCopyFailedTitle}}));
    EXPECT_EQ(form.Status.caption(), "");
    views.setPageAddress("");
    form.SalinTautan.click();
    views.copied(true);
    EXPECT_EQ(form.Status.caption(), kLinkCopiedStatus);
    EXPECT_EQ(form.Status.description(), kFragmentCopiedText);
    views.setPageAddress("https://example.org/");
    form.SalinTautan.click();
    views.copied(true);
    EXPECT_EQ(form.Status.caption(), kLinkCopiedStatus);
    EXPECT_EQ(form.Status.description(), kLinkCopiedText);
    EXPECT_EQ(started.messages.size(), 1u);
}

TEST_F(AddedTextsTest, TheSameWordAgainIsToldAgain) {
    int told = 0;
    form.Status.watch([&told] { ++told; });
    views.setPageAddress("https://example.org/");
    form.SalinTautan.click();
    views.copied(true);
    form.SalinTautan.click();
    views.copied(true);
    EXPECT_EQ(form.Status.caption(), kLinkCopiedStatus);
    EXPECT_GE(told, 3) << "the second copy must change the line, or no one hears it";
}

TEST(WindowTitlesTest, EveryWindowTitleNamesTheProgram) {
    const std::string program = Form1::kTitle;
    for (const char* title : {Form1::kTitle, GrafikWindow::kTitle, BandingkanWindow::kTitle,
                              PilihPendinginWindow::kTitle, ProsesorLainWindow::kTitle, RefrigeranLainWindow::kTitle})
        EXPECT_NE(std::string(title).find(program), std::string::npos) << title;
}

TEST(TextTablesTest, TheAddedTextsWriteNumbersAndWordsOneWay) {
    for (const std::string& text : AddedConstantTexts()) EXPECT_EQ(AvoidedWord(text), "") << text;
}

// The messages, and the tool tips and descriptions beside them.
TEST(TextTablesTest, ATextEndsWithAFullStopOnlyAfterMoreThanOneSentence) {
    for (const std::string& text : AddedConstantTexts()) EXPECT_EQ(FullStopFault(text), "") << text;
}

// The captions of every window opened from the main window, of its footer and of the
// tables, in sentence case; the window's own captions that the dialog repeats keep theirs.
TEST(TextTablesTest, TheAddedCaptionsAreInSentenceCase) {
    const std::vector<std::string> windowsOwn{parts::kMhzCaption, parts::kVoltCaption, parts::kWattCaption};
    support::StartedWindow started;
    Form1& form = started.form;
    std::vector<std::string> captions{kFooterMenuCaption, parts::kExportDialogTitle, parts::kImportDialogTitle};
    for (const ShortcutButton& button : kShortcutButtons) captions.emplace_back((form.*button.button).look().caption);
    for (const TableColumn& column : kRankingColumns) captions.emplace_back(column.caption);
    for (const TableColumn& column : kCompareColumns) captions.emplace_back(column.caption);
    auto addCaptions = [&](auto& window) {
        window.forEachControl([&](const auto& control) {
            const std::string caption = control.look().caption;
            if (std::find(windowsOwn.begin(), windowsOwn.end(), caption) == windowsOwn.end())
                captions.push_back(caption);
        });
    };
    form.Grafik.click(), form.Bandingkan.click(), form.PilihPendingin.click(), form.ProsesorLain.click();
    form.RefrigeranLain.click();
    addCaptions(*form.grafikWindow());
    addCaptions(*form.bandingkanWindow());
    addCaptions(*form.pilihPendinginWindow());
    addCaptions(*form.prosesorLainWindow());
    addCaptions(*form.refrigeranLainWindow());
    for (const std::string& caption : captions) EXPECT_EQ(TitleCaseWord(caption), "") << caption;
}

std::string FileText(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    EXPECT_TRUE(file) << path;
    return text.str();
}

// The one sentence that describes the program, in --help and in the four files that carry
// it beside the program: each holds it exactly.
TEST(TextTablesTest, TheProgramIsDescribedByOneSentenceEverywhere) {
    const std::string top = TORVIK_TEST_DATA_DIR "/../../";
    std::string manual = FileText(top + "data/torvik-kalkulator.1.in");
    for (std::size_t at; (at = manual.find("\\-")) != std::string::npos;) manual.erase(at, 1);
    const std::string description = kAppDescription;
    const std::pair<std::string, std::string> places[] = {
        {"menu entry", FileText(top + "data/torvik-kalkulator.desktop.in")},
        {"metainfo", FileText(top + "data/torvik-kalkulator.metainfo.xml.in")},
        {"manifest", FileText(top + "web/manifest.webmanifest")},
        {"web page", FileText(top + "web/index.html")},
        {"manual page", manual},
    };
    const std::string written[] = {"Comment[id]=" + description + "\n",
                                   "<summary xml:lang=\"id\">" + description + "</summary>",
                                   "\"description\": \"" + description + "\"",
                                   "<meta name=\"description\" content=\"" + description + "\">",
                                   ".SH NAMA\ntorvik-kalkulator - " + description + "\n"};
    for (std::size_t i = 0; i < std::size(places); ++i)
        EXPECT_NE(places[i].second.find(written[i]), std::string::npos) << places[i].first << " lacks " << written[i];
}

}  // namespace
}  // namespace torvik
