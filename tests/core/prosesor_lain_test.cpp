// "Prosesor lain" driven as a user would: after every step each group's current kept row
// is the one the step leaves, a step in one group never touches the other's list or
// fields, "Hapus" can be undone, and the list is stored after every change through the
// binding's hook, a failed store, export or import being told.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "numbers/number_text.h"
#include "support/worked_example.h"
#include "window/form1.h"
#include "window/status_line.h"

namespace torvik {
namespace {

using support::Message;

class ProsesorLainTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(form.parts.keep(parts::ProcessorTexts{"Ryzen 5 5600X", "3700", "1.1", "65"}));
        ASSERT_FALSE(form.parts.keep(parts::ProcessorTexts{"Core i5-12400", "2500", "1.2", "65"}));
        ASSERT_FALSE(form.parts.keep(parts::CoolerTexts{"Noctua NH-D15", "0.15"}));
        ASSERT_FALSE(form.parts.keep(parts::CoolerTexts{"Hyper 212", "0.22"}));
        form.setPartsHooks({[this](const std::string& json) {
                                stored.push_back(json);
                                return storeSucceeds;
                            },
                            [this](const SaveRequest& request) {
                                exported.push_back(request);
                                return exportSucceeds ? SaveOutcome::Written : SaveOutcome::Failed;
                            },
                            [this] { ++importsAsked; }});
        form.ProsesorLain.click();
        ASSERT_NE(form.prosesorLainWindow(), nullptr);
    }

    ProsesorLainWindow& dialog() { return *form.prosesorLainWindow(); }

    // A group as the user sees it: its list, the current row and its fields.
    static std::string Processors(ProsesorLainWindow& d) {
        std::string s;
        for (int i = 0; i < d.CustomSaved.count(); ++i) s += d.CustomSaved.item(i) + "|";
        return s + " current " + std::to_string(d.CustomSaved.selectedIndex()) + ": " + d.CustomName.text() + ", " +
               d.CustomMHz.text() + ", " + d.CustomVolt.text() + ", " + d.CustomWatt.text();
    }
    static std::string Coolers(ProsesorLainWindow& d) {
        std::string s;
        for (int i = 0; i < d.CoolerSaved.count(); ++i) s += d.CoolerSaved.item(i) + "|";
        return s + " current " + std::to_string(d.CoolerSaved.selectedIndex()) + ": " + d.CoolerName.text() + ", " +
               d.CoolerCW.text() + (d.CoolerUndo.enabled() ? ", undo" : "");
    }

    support::StartedWindow started;
    Form1& form = started.form;
    std::vector<std::string> stored;
    std::vector<SaveRequest> exported;
    int importsAsked = 0;
    bool storeSucceeds = true, exportSucceeds = true;
};

TEST_F(ProsesorLainTest, ItOpensWithEmptyFieldsAndNoRowCurrent) {
    EXPECT_EQ(Processors(dialog()), "Ryzen 5 5600X|Core i5-12400| current -1: , , , ");
    EXPECT_EQ(Coolers(dialog()), "Noctua NH-D15|Hyper 212| current -1: , ");
    EXPECT_EQ(dialog().CustomSaved.placeholder(), "(pilih yang tersimpan)");
    EXPECT_FALSE(dialog().CustomUndo.enabled() || dialog().CoolerUndo.enabled());
    // A pick shows the part's values as the CPU page writes them.
    dialog().CustomSaved.pick(1);
    EXPECT_EQ(Processors(dialog()), "Ryzen 5 5600X|Core i5-12400| current 1: Core i5-12400, 2500, 1.2, 65");
}

TEST_F(ProsesorLainTest, EachStepLeavesItsOwnRowCurrent) {
    ProsesorLainWindow& d = dialog();
    struct Step {
        const char* what;
        void (*act)(ProsesorLainWindow&);
        const char* processors;  // the group afterwards
        const char* word;        // the status line afterwards
    } steps[] = {
        {"Simpan of a new name, blanks around it",
         [](ProsesorLainWindow& w) {
             w.CustomName.type("  Ryzen 7 7700X\t"), w.CustomMHz.type("4500"), w.CustomVolt.type("1.25"),
                 w.CustomWatt.type("105"), w.CustomSave.click();
         },
         "Ryzen 5 5600X|Core i5-12400|Ryzen 7 7700X| current 2: Ryzen 7 7700X, 4500, 1.25, 105", "Prosesor disimpan"},
        {"Simpan of a kept name takes the new values",
         [](ProsesorLainWindow& w) {
             w.CustomName.type("Ryzen 5 5600X "), w.CustomWatt.type("76"), w.CustomSave.click();
         },
         "Ryzen 5 5600X|Core i5-12400|Ryzen 7 7700X| current 0: Ryzen 5 5600X, 4500, 1.25, 76", "Prosesor disimpan"},
        {"Ganti nama",
         [](ProsesorLainWindow& w) { w.CustomSaved.pick(1), w.CustomName.type("Core i5 "), w.CustomRename.click(); },
         "Ryzen 5 5600X|Core i5|Ryzen 7 7700X| current 1: Core i5, 2500, 1.2, 65", "Nama prosesor diganti"},
        {"Hapus keeps the fields", [](ProsesorLainWindow& w) { w.CustomSaved.pick(0), w.CustomDelete.click(); },
         "Core i5|Ryzen 7 7700X| current -1: Ryzen 5 5600X, 4500, 1.25, 76", "Prosesor dihapus"},
        {"Urungkan brings it back at the end",
         [](ProsesorLainWindow& w) { w.CustomName.type("something else"), w.CustomUndo.click(); },
         "Core i5|Ryzen 7 7700X|Ryzen 5 5600X| current 2: Ryzen 5 5600X, 4500, 1.25, 76", "Prosesor dikembalikan"},
        {"a refused Simpan changes nothing",
         [](ProsesorLainWindow& w) { w.CustomMHz.type("cepat"), w.CustomSave.click(); },
         "Core i5|Ryzen 7 7700X|Ryzen 5 5600X| current 2: Ryzen 5 5600X, cepat, 1.25, 76", ""},
        {"Ganti nama to a name kept already is refused",
         [](ProsesorLainWindow& w) { w.CustomName.type("Core i5"), w.CustomRename.click(); },
         "Core i5|Ryzen 7 7700X|Ryzen 5 5600X| current 2: Core i5, cepat, 1.25, 76", ""},
    };
    for (const Step& step : steps) {
        step.act(d);
        EXPECT_EQ(Processors(d), step.processors) << step.what;
        EXPECT_EQ(d.StatusDaftar.caption(), step.word) << step.what;
    }
    EXPECT_EQ(
        started.messages,
        (std::vector<Message>{{"Masukkan hanya nilai angka pada frekuensi default CPU", "Frekuensi Default Error"},
                              {"Nama itu sudah dipakai oleh prosesor lain yang tersimpan", "Nama Prosesor Error"}}))
        << started.messages.size();
    // Stored after each of the five steps that went through, the last text the whole list.
    EXPECT_EQ(stored.size(), 5u);
    EXPECT_EQ(stored.back(), form.parts.json());
}

// The members of one group of the dialog, so that one list of steps serves both groups.
struct Group {
    DropDownList ProsesorLainWindow::*saved;
    TextBox ProsesorLainWindow::*name;
    PushButton ProsesorLainWindow::*save;
    PushButton ProsesorLainWindow::*rename;
    PushButton ProsesorLainWindow::*remove;
    PushButton ProsesorLainWindow::*undo;
    int row;  // the row a pick makes current
};
constexpr Group kProcessorGroup{&ProsesorLainWindow::CustomSaved,
                                &ProsesorLainWindow::CustomName,
                                &ProsesorLainWindow::CustomSave,
                                &ProsesorLainWindow::CustomRename,
                                &ProsesorLainWindow::CustomDelete,
                                &ProsesorLainWindow::CustomUndo,
                                0};
constexpr Group kCoolerGroup{&ProsesorLainWindow::CoolerSaved,
                             &ProsesorLainWindow::CoolerName,
                             &ProsesorLainWindow::CoolerSave,
                             &ProsesorLainWindow::CoolerRename,
                             &ProsesorLainWindow::CoolerDelete,
                             &ProsesorLainWindow::CoolerUndo,
                             1};

struct GroupStep {
    const char* what;
    void (*act)(ProsesorLainWindow&, const Group&);
};
constexpr GroupStep kGroupSteps[] = {
    {"pick", [](ProsesorLainWindow& w, const Group& g) { (w.*g.saved).pick(g.row); }},
    {"Simpan", [](ProsesorLainWindow& w, const Group& g) { (w.*g.name).type("Baru"), (w.*g.save).click(); }},
    {"Ganti nama", [](ProsesorLainWindow& w, const Group& g) { (w.*g.name).type("Lama"), (w.*g.rename).click(); }},
    {"Hapus", [](ProsesorLainWindow& w, const Group& g) { (w.*g.remove).click(); }},
    {"Urungkan", [](ProsesorLainWindow& w, const Group& g) { (w.*g.undo).click(); }},
    {"Hapus again", [](ProsesorLainWindow& w, const Group& g) { (w.*g.remove).click(); }},
    {"Ganti nama without a pick", [](ProsesorLainWindow& w, const Group& g) { (w.*g.rename).click(); }},
};

TEST_F(ProsesorLainTest, AStepInOneGroupNeverTouchesTheOther) {
    ProsesorLainWindow& d = dialog();
    d.CoolerSaved.pick(0);
    d.CoolerCW.type("0.16");  // typed, not kept: stays as typed
    for (const GroupStep& step : kGroupSteps) {
        const std::string coolers = Coolers(d);
        step.act(d, kProcessorGroup);
        EXPECT_EQ(Coolers(d), coolers) << "processor " << step.what;
    }
    d.CustomSaved.pick(0);
    d.CustomWatt.type("70");
    for (const GroupStep& step : kGroupSteps) {
        const std::string processors = Processors(d);
        step.act(d, kCoolerGroup);
        EXPECT_EQ(Processors(d), processors) << "cooler " << step.what;
    }
    // The cooler group's own steps still work on its current row.
    d.CoolerSaved.pick(0);
    ASSERT_EQ(started.messages.size(), 2u);  // the renames without a pick
    EXPECT_EQ(started.messages[0],
              (Message{"Pilih prosesor yang tersimpan terlebih dahulu", "Prosesor Tersimpan Error"}));
    EXPECT_EQ(started.messages[1],
              (Message{"Pilih Heatsink Fan yang tersimpan terlebih dahulu", "Heatsink Fan Tersimpan Error"}));
    d.CoolerUse.click();
    EXPECT_EQ(form.prosesorLainWindow(), nullptr);
    EXPECT_TRUE(form.Cek2.chosen());
    EXPECT_EQ(form.CWHSF.text(), NumberToText(form.parts.saved().Coolers[0].ThermalResistance));
}

TEST_F(ProsesorLainTest, OkPutsTheTypedProcessorOnTheCpuPageAndCloses) {
    dialog().CustomName.type("Ryzen 7 7700X");
    dialog().CustomMHz.type("4500");
    dialog().CustomVolt.type("1.25");
    dialog().CustomWatt.type("");
    dialog().CustomOK.click();  // refused: the window stays, with what was typed
    ASSERT_NE(form.prosesorLainWindow(), nullptr);
    EXPECT_EQ(started.messages.size(), 1u);
    EXPECT_EQ(dialog().CustomMHz.text(), "4500");
    dialog().CustomWatt.type("105");
    dialog().CustomOK.click();
    EXPECT_EQ(form.prosesorLainWindow(), nullptr);
    EXPECT_EQ(form.NamaProsesor.caption(), "Ryzen 7 7700X");
    EXPECT_EQ(form.FrekDef.caption(), "4500");
    EXPECT_TRUE(stored.empty());  // nothing kept
}

TEST_F(ProsesorLainTest, ClosingForgetsTheFieldsButNotTheList) {
    dialog().CustomName.type("Cepat");
    dialog().CustomCancel.click();
    EXPECT_EQ(form.prosesorLainWindow(), nullptr);
    form.ProsesorLain.click();
    EXPECT_EQ(dialog().CustomName.text(), "");
    EXPECT_EQ(dialog().CustomSaved.count(), 2);
}

TEST_F(ProsesorLainTest, ImportKeepsEachCurrentRowByName) {
    ProsesorLainWindow& d = dialog();
    d.CustomSaved.pick(1);
    d.CoolerSaved.pick(1);
    Form1 other{[](const std::string&, const std::string&) {}};
    ASSERT_FALSE(other.parts.keep(parts::ProcessorTexts{"Athlon 64", "2200", "1.4", "89"}));
    ASSERT_FALSE(other.parts.keep(parts::CoolerTexts{"Hyper 212", "0.2"}));
    d.PartsImport.click();
    EXPECT_EQ(importsAsked, 1);
    d.importChosen(other.parts.json());
    EXPECT_EQ(Processors(d), "Ryzen 5 5600X|Core i5-12400|Athlon 64| current 1: Core i5-12400, 2500, 1.2, 65");
    EXPECT_EQ(Coolers(d), "Noctua NH-D15|Hyper 212| current 1: Hyper 212, 0.22");  // the fields as they were
    EXPECT_EQ(form.parts.saved().Coolers[1].ThermalResistance, 0.2);
    EXPECT_EQ(stored.size(), 1u);
    EXPECT_EQ(d.StatusDaftar.caption(), "1 prosesor dan 1 Heatsink Fan diimpor");

    d.importChosen(std::nullopt);
    d.importChosen(std::string("{ bukan json"));
    ASSERT_EQ(started.messages.size(), 2u);
    EXPECT_EQ(started.messages[0], (Message{"Berkas itu tidak dapat dibuka, pilih berkas lain", "Impor Error"}));
    EXPECT_EQ(started.messages[1].title, "Impor Error");
    EXPECT_EQ(form.parts.saved().Processors.size(), 3u);
    EXPECT_EQ(stored.size(), 1u);
    EXPECT_EQ(d.StatusDaftar.caption(), "");
}

TEST(ImportedStatusTest, NamesOnlyTheKindsTheFileHolds) {
    EXPECT_EQ(ImportedStatus(3, 1), "3 prosesor dan 1 Heatsink Fan diimpor");
    EXPECT_EQ(ImportedStatus(12, 0), "12 prosesor diimpor");
    EXPECT_EQ(ImportedStatus(0, 2), "2 Heatsink Fan diimpor");
    EXPECT_EQ(ImportedStatus(0, 0), "Berkas itu tidak berisi prosesor atau Heatsink Fan");
}

TEST_F(ProsesorLainTest, AChangeFromAnotherWindowShowsTheListsWithNothingPicked) {
    ProsesorLainWindow& d = dialog();
    d.CustomSaved.pick(1);
    d.CustomMHz.type("2600");
    d.CoolerSaved.pick(0);
    // Another window kept a processor and changed a cooler; the binding merged it in.
    ASSERT_FALSE(form.parts.keep(parts::ProcessorTexts{"Athlon 64", "2200", "1.4", "89"}));
    ASSERT_FALSE(form.parts.keep(parts::CoolerTexts{"Noctua NH-D15", "0.12"}));
    form.partsChanged();
    EXPECT_EQ(Processors(d), "Ryzen 5 5600X|Core i5-12400|Athlon 64| current -1: Core i5-12400, 2600, 1.2, 65");
    EXPECT_EQ(Coolers(d), "Noctua NH-D15|Hyper 212| current -1: Noctua NH-D15, 0.15");
    // A pick now shows what is kept now.
    d.CoolerSaved.pick(0);
    EXPECT_EQ(Coolers(d), "Noctua NH-D15|Hyper 212| current 0: Noctua NH-D15, 0.12");
    EXPECT_TRUE(stored.empty());
    form.ProsesorLain.click();
    d.close();
    form.partsChanged();  // nothing open: nothing to show
    EXPECT_EQ(form.prosesorLainWindow(), nullptr);
}

TEST_F(ProsesorLainTest, AFailedStoreOrExportIsTold) {
    ProsesorLainWindow& d = dialog();
    storeSucceeds = false;
    d.CoolerName.type("Baru");
    d.CoolerCW.type("0.3");
    d.CoolerSave.click();
    ASSERT_EQ(started.messages.size(), 1u);
    EXPECT_EQ(started.messages[0].title, "Simpan Error");
    EXPECT_EQ(d.CoolerSaved.count(), 3);  // kept for this session all the same
    EXPECT_EQ(d.StatusDaftar.caption(), "");

    d.PartsExport.click();
    ASSERT_EQ(exported.size(), 1u);
    EXPECT_EQ(exported[0].kind.fileName, std::string("torvik-daftar-tersimpan.json"));
    EXPECT_EQ(exported[0].bytes, form.parts.json());
    EXPECT_EQ(started.messages.size(), 1u);
    EXPECT_EQ(d.StatusDaftar.caption(), "Daftar tersimpan diekspor");
    exportSucceeds = false;
    d.PartsExport.click();
    EXPECT_EQ(d.StatusDaftar.caption(), "");
    ASSERT_EQ(started.messages.size(), 2u);
    EXPECT_EQ(started.messages[1],
              (Message{"Berkas tidak dapat disimpan di tempat itu, pilih tempat lain", "Ekspor Error"}));
}

TEST(ProsesorLainEmptyTest, AnEmptyListSaysNothingIsKept) {
    support::StartedWindow started;
    started.form.ProsesorLain.click();
    ProsesorLainWindow& d = *started.form.prosesorLainWindow();
    EXPECT_EQ(d.CustomSaved.placeholder(), "(belum ada yang tersimpan)");
    EXPECT_EQ(d.CoolerSaved.placeholder(), "(belum ada yang tersimpan)");
    d.CoolerName.type("Baru");
    d.CoolerCW.type("0.3");
    d.CoolerSave.click();  // no binding: nothing is stored, and nothing is said
    EXPECT_EQ(d.CoolerSaved.placeholder(), "(pilih yang tersimpan)");
    EXPECT_EQ(d.CustomSaved.placeholder(), "(belum ada yang tersimpan)");
    EXPECT_TRUE(started.messages.empty());
}

}  // namespace
}  // namespace torvik
