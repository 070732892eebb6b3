// The windows opened from the footer as models: each made on its first opening and
// destroyed by every way out, every control inside its window and clear of the others,
// Tab through every input and button in reading order, every input named by its caption.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "support/worked_example.h"
#include "window/form1.h"
#include "window/window_tables.h"

namespace torvik {
namespace {

// How a test reaches one kind of window.
template <class W, class Get = W* (Form1::*)()>
struct WindowKind {
    const char* name;
    Get get;
    PushButton W::*tutup;
    const WindowTable<W>& table;
};
constexpr WindowKind<GrafikWindow> kGrafik{"Grafik", &Form1::grafikWindow, &GrafikWindow::TutupGrafik, kGrafikTable};
constexpr WindowKind<BandingkanWindow> kBandingkan{"Bandingkan", &Form1::bandingkanWindow,
                                                   &BandingkanWindow::TutupBandingkan, kBandingkanTable};
constexpr WindowKind<PilihPendinginWindow> kPilihPendingin{"Pilih pendingin", &Form1::pilihPendinginWindow,
                                                           &PilihPendinginWindow::TutupPilihPendingin,
                                                           kPilihPendinginTable};
constexpr WindowKind<ProsesorLainWindow> kProsesorLain{"Prosesor lain", &Form1::prosesorLainWindow,
                                                       &ProsesorLainWindow::CustomCancel, kProsesorLainTable};
constexpr WindowKind<RefrigeranLainWindow, RefrigeranLainWindow* (Form1::*)() const> kRefrigeranLain{
    "Refrigeran lain", &Form1::refrigeranLainWindow, &RefrigeranLainWindow::TutupLain, kRefrigeranLainTable};

// Runs check(kind) for each of the windows.
template <class Check>
void ForEachWindowKind(Check&& check) {
    check(kGrafik);
    check(kBandingkan);
    check(kPilihPendingin);
    check(kProsesorLain);
    check(kRefrigeranLain);
}

// Runs check(kind, window) for each of the windows, opened by its button in a window of
// its own.
template <class Check>
void ForEachOpenWindow(Check&& check) {
    ForEachWindowKind([&check](const auto& kind) {
        support::StartedWindow started;
        (started.form.*kind.table.opener).click();
        check(kind, *(started.form.*kind.get)());
    });
}

// A control's place in its window: a control inside a frame counts from the frame's corner.
template <class W>
Place PlaceInWindow(W& window, const Control& control) {
    // A copy, so adding the frame's corner leaves the control's own place as it was. One level of
    // frames is resolved: a control at 10, 20 in a frame at 100, 200 comes out at 110, 220, and
    // one standing directly on the window matches no frame and keeps its place.
    Place place = control.look().place;
    window.forEachControl([&](const auto& c) {
        if constexpr (std::is_same_v<std::decay_t<decltype(c)>, Frame>) {
            if (c.self() == control.look().parent) place.left += c.look().place.left, place.top += c.look().place.top;
        }
    });
    return place;
}

// The size of the container a control stands in: its frame, or the window.
template <class W>
Place ContainerOf(W& window, const Control& control) {
    // The answer for a control whose parent is none of the window's frames.
    Place area = W::kClientArea;
    window.forEachControl([&](const auto& c) {
        if constexpr (std::is_same_v<std::decay_t<decltype(c)>, Frame>) {
            // The corner is 0, 0 and not the frame's own place, because the places of the controls
            // inside are counted from that corner. A frame 3000 wide therefore gives its controls
            // the range 0 to 3000, wherever it stands.
            if (c.self() == control.look().parent) area = {0, 0, c.look().place.width, c.look().place.height};
        }
    });
    return area;
}

// Both places must count from the same corner. The comparisons are strict, so controls that share
// an edge do not overlap: with a at left 0, width 100 and b at left 100, the test 100 < 100 fails
// and the answer is false.
bool Overlap(const Place& a, const Place& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// Turns an entry of a window's table into the control of this particular window. The reference is
// good as long as the window is open.
template <class W>
const Control& ControlOf(W& window, const WindowFocusable<W>& member) {
    // The return type has to be written out: std::visit needs the same type from every
    // alternative, and a deduced one would be the control's own class, returned as a copy.
    return std::visit([&window](auto m) -> const Control& { return window.*m; }, member);
}

// Opens, fronts, closes and reopens one window through its opener, while a watcher keeps a log of
// what was made and destroyed. The log is compared at the end, so an extra notice or a missing one
// fails as well.
TEST(WindowModelsTest, EachWindowIsMadeOnItsFirstOpeningAndDestroyedByEveryWayOut) {
    ForEachWindowKind([](const auto& kind) {
        // A new form for each kind, so no window or message is left over from the kind before.
        support::StartedWindow started;
        Form1& form = started.form;
        std::vector<bool> told;  // true: made; false: destroyed
        // Registered before the first click, so that the first making is in the log. The callback
        // asks the getter at the moment it is told, which also checks that the form's pointer is
        // already set or cleared by then.
        form.watchWindows([&] { told.push_back((form.*kind.get)() != nullptr); });
        PushButton& opener = form.*kind.table.opener;
        EXPECT_EQ((form.*kind.get)(), nullptr) << kind.name;

        opener.click();
        auto* window = (form.*kind.get)();
        ASSERT_NE(window, nullptr) << kind.name;
        EXPECT_TRUE(window->window.visible()) << kind.name;
        // The count is taken after the opening and compared with one more, so the check does not
        // depend on how many requests the opening itself makes.
        const int fronts = window->window.frontRequests();
        opener.click();  // a second press brings the same window to the front
        EXPECT_EQ((form.*kind.get)(), window) << kind.name;
        EXPECT_EQ(window->window.frontRequests(), fronts + 1) << kind.name;

        // "Tutup"; then Escape and the close box, which both close it as close() does.
        (window->*kind.tutup).click();
        EXPECT_EQ((form.*kind.get)(), nullptr) << kind.name;
        opener.click();
        // Fatal, because the next lines call close() through this pointer.
        ASSERT_NE((form.*kind.get)(), nullptr) << kind.name;
        // The key itself is not pressed here: the table's flag is checked, and close() is then
        // called directly.
        EXPECT_TRUE(kind.table.escapeCloses) << kind.name;
        (form.*kind.get)()->close();
        EXPECT_EQ((form.*kind.get)(), nullptr) << kind.name;
        // Two openings and two closings give four entries. The second press of the opener added
        // none, so bringing a window to the front is not told to the watcher.
        EXPECT_EQ(told, (std::vector<bool>{true, false, true, false})) << kind.name;
        EXPECT_TRUE(started.messages.empty());

        // The main window works on, and is destroyed safely with the window open.
        opener.click();
        support::ComputeWorkedExample(form);
        EXPECT_FALSE(form.OCTemp.caption().empty());
    });
}

// Three windows are open at once and the middle one is closed; the other two must keep their
// pointers. The about box is then opened and closed beside them in the same way.
TEST(WindowModelsTest, TheWindowsLiveSideBySideAndCloseEachOnItsOwn) {
    support::StartedWindow started;
    Form1& form = started.form;
    form.Grafik.click();
    form.Bandingkan.click();
    form.PilihPendingin.click();
    form.bandingkanWindow()->close();
    EXPECT_NE(form.grafikWindow(), nullptr);
    EXPECT_EQ(form.bandingkanWindow(), nullptr);
    EXPECT_NE(form.pilihPendinginWindow(), nullptr);
    form.Command1.click();  // the about box beside them
    form.aboutBox()->close();
    EXPECT_NE(form.grafikWindow(), nullptr);
}

TEST(WindowModelsTest, EveryControlStandsInsideItsWindowClearOfTheOthers) {
    ForEachOpenWindow([](const auto& kind, auto& window) {
        using W = std::remove_cvref_t<decltype(window)>;
        EXPECT_EQ(window.window.look().place.width, W::kClientArea.width);
        std::vector<const Control*> controls;
        window.forEachControl([&](const Control& control) { controls.push_back(&control); });
        for (const Control* c : controls) {
            const Place p = c->look().place;
            const Place area = ContainerOf(window, *c);
            EXPECT_TRUE(p.width > 0 && p.height > 0) << c->look().name;
            EXPECT_TRUE(p.left >= 0 && p.top >= 0 && p.left + p.width <= area.width && p.top + p.height <= area.height)
                << kind.name << ": " << c->look().name << " is outside its container";
            for (const Control* other : controls) {
                if (other >= c || other->look().parent != c->look().parent) continue;
                EXPECT_FALSE(Overlap(p, other->look().place))
                    << kind.name << ": " << c->look().name << " covers " << other->look().name;
            }
        }
    });
    // Grafik's picture has the chart's size in pixels.
    constexpr Place picture{120, 1020, kChartWidth * kTwipsPerPixel, kChartHeight * kTwipsPerPixel};
    support::StartedWindow started;
    started.form.Grafik.click();
    EXPECT_EQ(started.form.grafikWindow()->GrafikGambar.look().place.width, picture.width);
    EXPECT_EQ(started.form.grafikWindow()->GrafikGambar.look().place.height, picture.height);
}

TEST(WindowModelsTest, TabGoesThroughEveryInputAndButtonOnceInReadingOrder) {
    ForEachOpenWindow([](const auto& kind, auto& window) {
        using W = std::remove_cvref_t<decltype(window)>;
        std::set<const Control*> focusable;
        window.forEachControl([&](const auto& control) {
            using C = std::decay_t<decltype(control)>;
            if constexpr (std::is_same_v<C, TextBox> || std::is_same_v<C, DropDownList> ||
                          std::is_same_v<C, PushButton> || std::is_same_v<C, Table>)
                focusable.insert(&control);
        });
        std::set<const Control*> reached;
        const Control* previous = nullptr;
        for (const WindowFocusable<W>& member : kind.table.readingOrder) {
            const Control& control = ControlOf(window, member);
            EXPECT_TRUE(reached.insert(&control).second) << kind.name << ": " << control.look().name << " twice";
            if (previous) {
                // The next stop stands on the same row further right, or on a later row.
                const Place a = PlaceInWindow(window, *previous), b = PlaceInWindow(window, control);
                const bool sameRow = b.top < a.top + a.height && a.top < b.top + b.height;
                EXPECT_TRUE(sameRow ? b.left > a.left : b.top > a.top)
                    << kind.name << ": " << control.look().name << " after " << previous->look().name;
            }
            previous = &control;
        }
        EXPECT_EQ(reached, focusable) << kind.name;
        EXPECT_TRUE(reached.contains(&ControlOf(window, kind.table.firstFocus))) << kind.name;
        if (kind.table.defaultButton) {
            EXPECT_TRUE(reached.contains(&(window.*kind.table.defaultButton)));
        }

        // The opener is a button of the main window with a shortcut: the focus returns there.
        bool opener = false;
        for (const ShortcutButton& b : kShortcutButtons) opener = opener || b.button == kind.table.opener;
        EXPECT_TRUE(opener) << kind.name;
        for (const EnterKey<W>& key : kind.table.enterKeys) EXPECT_TRUE(reached.contains(&(window.*key.button)));
    });
}

TEST(WindowModelsTest, EveryInputIsNamedByTheCaptionBeforeIt) {
    ForEachOpenWindow([](const auto& kind, auto& window) {
        using W = std::remove_cvref_t<decltype(window)>;
        std::set<const Control*> named;
        for (const WindowCaption<W>& c : kind.table.captions) {
            const Label& caption = window.*c.caption;
            const Control& input = std::visit([&window](auto m) -> const Control& { return window.*m; }, c.input);
            named.insert(&input);
            EXPECT_FALSE(caption.caption().empty()) << input.look().name;
            EXPECT_EQ(caption.look().parent, input.look().parent) << input.look().name;
            const Place a = caption.look().place, b = input.look().place;
            EXPECT_TRUE(a.left + a.width <= b.left || a.top + a.height <= b.top)
                << caption.look().name << " does not stand before " << input.look().name;
        }
        window.forEachControl([&](const auto& control) {
            using C = std::decay_t<decltype(control)>;
            if constexpr (std::is_same_v<C, TextBox> || std::is_same_v<C, DropDownList>) {
                EXPECT_TRUE(named.contains(&control)) << control.look().name << " has no caption";
            }
            if constexpr (std::is_same_v<C, Table> || std::is_same_v<C, Picture>) {
                EXPECT_STRNE(control.look().caption, "") << control.look().name << " has no name";
            }
        });
    });
}

// The footer's buttons are 24 pixels tall, in order in the strip under the footer; their
// menu button stands in the footer's room between the version label and "?", under the tab
// control, at most 22 pixels tall, and the window keeps its 502 x 320.
TEST(WindowModelsTest, TheFooterButtonsStandInTheirStripAndTheirMenuBesideTheHelpButton) {
    support::StartedWindow started;
    Form1& form = started.form;
    constexpr int k24Pixels = 24 * kTwipsPerPixel;
    const Place strip = Form1::kFooterStrip;
    int left = strip.left;
    for (const ShortcutButton& b : kFooterButtons) {
        const Place p = (form.*b.button).look().place;
        EXPECT_GT(p.left, left) << (form.*b.button).look().name;
        EXPECT_GE(p.height, k24Pixels);
        EXPECT_TRUE(p.top >= strip.top && p.top + p.height <= strip.top + strip.height);
        left = p.left + p.width;
    }
    EXPECT_LT(left, strip.left + strip.width);

    const Place menu = form.footerMenu().look().place;
    const Place help = form.Command1.look().place;
    const Place footer = form.Label2.look().place;
    const Place tabs = form.SSTab2.look().place;
    const Place room = Form1::kFooterRoom;
    EXPECT_EQ(Form1::kClientArea.width, 502 * kTwipsPerPixel);
    EXPECT_EQ(Form1::kClientArea.height, 320 * kTwipsPerPixel);
    EXPECT_EQ(room.left, footer.left + footer.width);
    EXPECT_EQ(room.left + room.width, help.left);
    EXPECT_EQ(room.top, tabs.top + tabs.height);
    EXPECT_EQ(room.top + room.height, Form1::kClientArea.height);
    EXPECT_LE(menu.height, 22 * kTwipsPerPixel);
    EXPECT_GT(menu.left, room.left);
    EXPECT_LT(menu.left + menu.width, room.left + room.width);
    EXPECT_GT(menu.top, room.top);
    EXPECT_LE(menu.top + menu.height, room.top + room.height);
    EXPECT_EQ(strip.top, Form1::kClientArea.height);
}

}  // namespace
}  // namespace torvik
