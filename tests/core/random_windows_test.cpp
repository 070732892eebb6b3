// Randomised sessions over the main window and every window opened from it: windows
// opened and closed in any order by every way out, their inputs typed, their tables
// moved in and activated, the kept parts changed, mixed with the main window's own
// steps. After each step every open window shows the views' answer, the main window
// keeps its invariants, and a step of one group of "Prosesor lain" leaves the other
// group as it was. The seeds are fixed: a failure repeats.

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "support/invariants.h"
#include "support/window_views_check.h"
#include "support/worked_example.h"
#include "views/window_views.h"

namespace torvik {
namespace {

constexpr const char* kTexts[] = {"",     "70",   "45.5", "abc",  "-5",    "1E308",  "0",    "24",   "1444.7", "2300",
                                  "1.75", "1.8",  "0.2",  "0.15", "30",    " Baru ", "Lama", "3700", "1.1",    "65",
                                  "1e-9", "25.5", "2800", "9e99", "Rp 10", "47.4",   "8",    "100"};

// Either group of "Prosesor lain" as the user sees it.
std::string ProcessorGroup(const ProsesorLainWindow& d) {
    std::string s = std::to_string(d.CustomSaved.selectedIndex()) + "/" + std::to_string(d.CustomSaved.count()) + " " +
                    d.CustomSaved.placeholder() + (d.CustomUndo.enabled() ? " undo" : "");
    for (const TextBox* box : {&d.CustomName, &d.CustomMHz, &d.CustomVolt, &d.CustomWatt}) s += "|" + box->text();
    for (int i = 0; i < d.CustomSaved.count(); ++i) s += "|" + d.CustomSaved.item(i);
    return s;
}
std::string CoolerGroup(const ProsesorLainWindow& d) {
    std::string s = std::to_string(d.CoolerSaved.selectedIndex()) + "/" + std::to_string(d.CoolerSaved.count()) + " " +
                    d.CoolerSaved.placeholder() + (d.CoolerUndo.enabled() ? " undo" : "");
    for (const TextBox* box : {&d.CoolerName, &d.CoolerCW}) s += "|" + box->text();
    for (int i = 0; i < d.CoolerSaved.count(); ++i) s += "|" + d.CoolerSaved.item(i);
    return s;
}

class WindowSession {
public:
    explicit WindowSession(std::uint32_t seed) : rng_(seed) {}

    // One step; the empty text, or what went wrong.
    std::string step(std::string& what) {
        Form1& f = started_.form;
        switch (below(16)) {
            case 0: return mainStep(what);
            case 1: return mainStep(what);
            case 2: return mainStep(what);
            case 3: {
                PushButton* openers[] = {&f.Grafik, &f.Bandingkan, &f.PilihPendingin, &f.ProsesorLain,
                                         &f.RefrigeranLain};
                const int i = below(5);
                what = std::string("open ") + openers[i]->look().name;
                openers[i]->click();
                break;
            }
            case 4: what = "close a window"; return closeOne();
            case 5:
            case 6:
                if (GrafikWindow* w = f.grafikWindow()) {
                    TextBox* boxes[] = {&w->BatasTemperatur, &w->JamPerHari, &w->HargaListrik};
                    TextBox& box = *boxes[below(3)];
                    const std::string text = randomText();
                    what = std::string("type \"") + text + "\" in " + box.look().name;
                    box.type(text);
                    if (chance(20)) w->JenisGambar.pick(below(3) - 1);
                }
                break;
            case 7:
                if (PilihPendinginWindow* w = f.pilihPendinginWindow()) {
                    Table& table = w->PilihPendinginTabel;
                    const int row = below(table.rowCount() + 2) - 1;
                    what = "ranking row " + std::to_string(row);
                    if (chance(50)) {
                        table.setCurrent(row, 0);
                    } else {
                        table.activate(row);
                    }
                }
                break;
            case 8:
                if (BandingkanWindow* w = f.bandingkanWindow()) {
                    what = "comparison cell";
                    w->BandingkanTabel.setCurrent(below(5) - 1, below(9) - 1);
                }
                break;
            case 9:
            case 10:
            case 11:
                if (RefrigeranLainWindow* w = f.refrigeranLainWindow()) otherRefrigerantStep(*w, what);
                break;
            default:
                if (ProsesorLainWindow* d = f.prosesorLainWindow()) return partsStep(*d, what);
                break;
        }
        return check();
    }

    std::string check() {
        Form1& f = started_.form;
        if (std::string why = support::CheckWindow(f); !why.empty()) return why;
        if (std::string why = support::CheckResultsBelong(f); !why.empty()) return why;
        if (std::string why = support::CheckWindowViews(f, views_.limitText()); !why.empty()) return why + " disagrees";
        for (const Table* table : {f.bandingkanWindow() ? &f.bandingkanWindow()->BandingkanTabel : nullptr,
                                   f.pilihPendinginWindow() ? &f.pilihPendinginWindow()->PilihPendinginTabel : nullptr})
            if (table && (table->currentRow() >= table->rowCount() || table->currentColumn() >= table->columnCount()))
                return std::string(table->look().name) + "'s current cell is outside it";
        // What the steps reached: a session that never computes proves little.
        if (GrafikWindow* w = f.grafikWindow(); w && !w->TambahanBiaya.caption().empty()) ++reached.cost;
        if (PilihPendinginWindow* w = f.pilihPendinginWindow(); w && w->PilihPendinginTabel.rowCount() > 0)
            ++reached.ranking;
        if (ProsesorLainWindow* d = f.prosesorLainWindow(); d && d->CustomSaved.count() + d->CoolerSaved.count() > 0)
            ++reached.kept;
        return {};
    }

    struct {
        int cost = 0, ranking = 0, kept = 0, otherRefrigerant = 0;
    } reached;

private:
    int below(int n) { return static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }
    std::string randomText() { return kTexts[below(static_cast<int>(std::size(kTexts)))]; }

    std::string mainStep(std::string& what) {
        Form1& f = started_.form;
        switch (below(10)) {
            case 0:
                what = "the worked example";
                support::ComputeWorkedExample(f);
                break;
            case 1:
                what = "a model";
                f.ComboTipe.pick(below(f.ComboTipe.count()));
                break;
            case 2:
                what = "a frequency";
                f.TextBoxFrek.type(randomText());
                break;
            case 3:
                what = "Hitung";
                f.Hitung.click();
                break;
            case 4:
                what = "a case";
                f.CaseTemp.type(randomText()), f.Hitung2.click();
                break;
            case 5:
                what = "a mode";
                (below(2) ? f.Cek2 : f.Cek1).click(), f.CWHSF.type(randomText());
                break;
            case 6:
                what = "a refrigerant";
                f.Refrigeran.pick(below(4)), f.KapDiameter.pick(below(4));
                break;
            case 7:
                what = "Hitung3";
                f.Hitung3.click();
                break;
            case 8:
                what = "TE";
                (below(2) ? f.SpinTE.up() : f.SpinTE.down());
                break;
            default:
                what = "a page";
                f.SSTab2.show(below(3));
                break;
        }
        return check();
    }

    std::string closeOne() {
        Form1& f = started_.form;
        const int way = below(2);  // "Tutup" / "Batal", or close() as Escape and the close box do
        switch (below(5)) {
            case 0:
                if (GrafikWindow* w = f.grafikWindow()) way ? w->TutupGrafik.click() : w->close();
                if (f.grafikWindow()) return "Grafik did not close";
                break;
            case 1:
                if (BandingkanWindow* w = f.bandingkanWindow()) way ? w->TutupBandingkan.click() : w->close();
                if (f.bandingkanWindow()) return "Bandingkan did not close";
                break;
            case 2:
                if (PilihPendinginWindow* w = f.pilihPendinginWindow())
                    way ? w->TutupPilihPendingin.click() : w->close();
                if (f.pilihPendinginWindow()) return "Pilih pendingin did not close";
                break;
            case 3:
                if (RefrigeranLainWindow* w = f.refrigeranLainWindow()) way ? w->TutupLain.click() : w->close();
                if (f.refrigeranLainWindow()) return "Refrigeran lain did not close";
                break;
            default:
                if (ProsesorLainWindow* w = f.prosesorLainWindow()) way ? w->CustomCancel.click() : w->close();
                if (f.prosesorLainWindow()) return "Prosesor lain did not close";
                break;
        }
        return check();
    }

    // A pick, a typed box (now and then a temperature or bore of its range), or "Hitung".
    void otherRefrigerantStep(RefrigeranLainWindow& w, std::string& what) {
        static constexpr const char* kOwnTexts[] = {"-30", "40", "-40", "0,7", "0.5", "1.2", "5", "10", "-10"};
        TextBox* boxes[] = {&w.LainTE, &w.LainTK, &w.LainSuperheat, &w.LainSubcooling, &w.LainDiameter};
        switch (below(4)) {
            case 0:
                what = "pick a fluid";
                w.LainJenis.pick(below(kFluidCount));
                break;
            case 1: {
                TextBox& box = *boxes[below(5)];
                const std::string text = chance(50) ? kOwnTexts[below(std::size(kOwnTexts))] : randomText();
                what = std::string("type \"") + text + "\" in " + box.look().name;
                box.type(text);
                break;
            }
            default:
                what = "Hitung in Refrigeran lain";
                w.LainHitung.click();
                if (w.computed()) ++reached.otherRefrigerant;
                break;
        }
    }

    std::string partsStep(ProsesorLainWindow& d, std::string& what) {
        const bool processors = chance(50);
        const std::string other = processors ? CoolerGroup(d) : ProcessorGroup(d);
        bool closes = false;
        const int step = below(9);
        what = std::string(processors ? "processor" : "cooler") + " step " + std::to_string(step);
        if (processors) {
            switch (step) {
                case 0: d.CustomSaved.pick(below(d.CustomSaved.count() + 1) - 1); break;
                case 1: {
                    TextBox* boxes[] = {&d.CustomName, &d.CustomMHz, &d.CustomVolt, &d.CustomWatt};
                    boxes[below(4)]->type(randomText());
                    break;
                }
                case 2: d.CustomSave.click(); break;
                case 3: d.CustomRename.click(); break;
                case 4: d.CustomDelete.click(); break;
                case 5: d.CustomUndo.click(); break;
                case 6: closes = true, d.CustomOK.click(); break;
                default:
                    d.CustomName.type("Ryzen"), d.CustomMHz.type("3700"), d.CustomVolt.type("1.1");
                    d.CustomWatt.type("65"), d.CustomSave.click();
                    break;
            }
        } else {
            switch (step) {
                case 0: d.CoolerSaved.pick(below(d.CoolerSaved.count() + 1) - 1); break;
                case 1: (chance(50) ? d.CoolerName : d.CoolerCW).type(randomText()); break;
                case 2: d.CoolerSave.click(); break;
                case 3: d.CoolerRename.click(); break;
                case 4: d.CoolerDelete.click(); break;
                case 5: d.CoolerUndo.click(); break;
                case 6: closes = true, d.CoolerUse.click(); break;
                default: d.CoolerName.type("Noctua"), d.CoolerCW.type("0.15"), d.CoolerSave.click(); break;
            }
        }
        // A step that closed the dialog (OK, Pakai) leaves nothing to compare.
        if (ProsesorLainWindow* still = started_.form.prosesorLainWindow(); still && !(closes && still != &d)) {
            if ((processors ? CoolerGroup(*still) : ProcessorGroup(*still)) != other)
                return "the other group changed:\n  before " + other + "\n  after  " +
                       (processors ? CoolerGroup(*still) : ProcessorGroup(*still));
        }
        return check();
    }

    std::mt19937 rng_;
    support::StartedWindow started_;
    WindowViews views_{started_.form,
                       {[](const std::string&) {}, [](const SaveRequest&) { return SaveOutcome::Written; }}};
};

TEST(RandomWindowsTest, EveryWindowFollowsEveryStepAndTheGroupsStayApart) {
    for (std::uint32_t seed : {1u, 7u, 20261225u}) {
        int cost = 0, ranking = 0, kept = 0, otherRefrigerant = 0;
        for (int s = 0; s < 20; ++s) {
            WindowSession session(seed * 100 + static_cast<std::uint32_t>(s));
            std::vector<std::string> log;
            for (int n = 0; n < 150; ++n) {
                std::string what = "nothing";
                const std::string why = session.step(what);
                log.push_back(what);
                if (!why.empty()) {
                    std::string trail;
                    for (std::size_t i = log.size() > 25 ? log.size() - 25 : 0; i < log.size(); ++i)
                        trail += "  " + log[i] + "\n";
                    FAIL() << "seed " << seed << ", session " << s << ", step " << n << ":\n" << trail << why;
                }
            }
            cost += session.reached.cost, ranking += session.reached.ranking, kept += session.reached.kept;
            otherRefrigerant += session.reached.otherRefrigerant;
        }
        EXPECT_GT(cost, 100) << "seed " << seed;
        EXPECT_GT(ranking, 100) << "seed " << seed;
        EXPECT_GT(kept, 100) << "seed " << seed;
        EXPECT_GT(otherRefrigerant, 10) << "seed " << seed;
    }
}

}  // namespace
}  // namespace torvik
