// Every control a window's tables name is one the bindings make: each window's controls
// are the ones it registered while being made, so a control left out of the list would
// be a field no binding shows. And no control can be made outside a window's set.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <type_traits>
#include <variant>

#include "window/form1.h"
#include "window/window_tables.h"

namespace torvik {
namespace {

static_assert(!std::is_constructible_v<Label, const Look&>, "a label is made inside a window's set");
static_assert(!std::is_constructible_v<PushButton, const Look&, bool>);
static_assert(!std::is_constructible_v<TextBox, const Look&>);
static_assert(!std::is_copy_constructible_v<ControlSet> && !std::is_move_constructible_v<ControlSet>,
              "a copied set would point into the window it came from");

// The controls the bindings see of a window, each once and each inside the window object.
template <class W, class... Extra>
std::set<const Control*> BoundControls(const W& window, const Extra&... extra) {
    std::set<const Control*> seen;
    const auto add = [&](const Control& control) {
        const auto* at = reinterpret_cast<const char*>(&control);
        EXPECT_TRUE(at >= reinterpret_cast<const char*>(&window) && at < reinterpret_cast<const char*>(&window + 1))
            << control.look().name << " belongs to another object";
        EXPECT_TRUE(seen.insert(&control).second) << control.look().name << " is visited twice";
    };
    window.forEachControl(add);
    (extra.forEachControl(add), ...);
    return seen;
}

template <class W, class Member>
void ExpectBound(const std::set<const Control*>& bound, const W& window, Member member) {
    if (member == nullptr) return;
    const Control& control = window.*member;
    EXPECT_TRUE(bound.contains(&control)) << control.look().name << " is not in its window's list";
}
template <class W, class... Members>
void ExpectBound(const std::set<const Control*>& bound, const W& window, const std::variant<Members...>& member) {
    std::visit([&](auto m) { ExpectBound(bound, window, m); }, member);
}

TEST(ControlRegistry, EveryControlOfTheMainWindowsTablesIsBound) {
    Form1 form{[](const std::string&, const std::string&) {}};
    std::set<const Control*> bound = BoundControls(form);
    form.forEachAddedControl([&](const Control& control) { bound.insert(&control); });
    bound.insert(&form.footerMenu());

    for (const auto& order :
         {std::span<const Focusable>(kCpuReadingOrder), std::span<const Focusable>(kHeatsinkReadingOrder),
          std::span<const Focusable>(kPhaseReadingOrder)})
        for (const Focusable& stop : order) ExpectBound(bound, form, stop);
    for (const CaptionOf& c : kCaptions) ExpectBound(bound, form, c.caption), ExpectBound(bound, form, c.input);
    for (const auto results : {std::span<Label Form1::*const>(kResults), std::span<Label Form1::*const>(kAddedResults)})
        for (Label Form1::*result : results) ExpectBound(bound, form, result);
    for (const ResultCaption& r : kResultCaptions) {
        ExpectBound(bound, form, r.result), ExpectBound(bound, form, r.caption);
        if (const Label* unit = r.unit(form)) {
            EXPECT_TRUE(bound.contains(unit)) << unit->look().name;
        }
    }
    for (PushButton Form1::*button : kFooterReadingOrder) ExpectBound(bound, form, button);
    for (const ShortcutButton& s : kShortcutButtons) ExpectBound(bound, form, s.button);
    for (const PictureKey& k : kPictureKeys) ExpectBound(bound, form, k.spin);
    for (const SpinSpeech& s : kSpinSpeech) ExpectBound(bound, form, s.spin), ExpectBound(bound, form, s.box);
    ExpectBound(bound, form, kStatusLine);
}

// Every control of the main window, in whichever of its sets, is accounted for by its
// tables: one that takes the focus (a kind a reading order can name) is a stop of a page's
// or the footer's reading order, the footer's menu, or listed as no stop; a control in the
// set no binding walks is listed as unshown. A control added by hand to a set and to no
// table would be one the keyboard cannot reach, or one that no binding ever shows.
TEST(ControlRegistry, EveryControlOfTheMainWindowIsAStopOrListedAsNone) {
    Form1 form{[](const std::string&, const std::string&) {}};
    std::set<const Control*> stops{&form.footerMenu()}, noStops;
    const auto stop = [&](const auto& member) {
        std::visit([&](auto m) { stops.insert(&(form.*m)); }, Focusable{member});
    };
    for (const PageKeys& page : kPageKeys)
        for (const Focusable& member : page.readingOrder) stop(member);
    for (PushButton Form1::*button : kFooterReadingOrder) stop(button);
    for (TextBox Form1::*box : kNotTabStops) noStops.insert(&(form.*box));

    const auto check = [&](const auto& control) {
        using C = std::decay_t<decltype(control)>;
        if constexpr (std::is_same_v<C, OptionButton> || std::is_same_v<C, DropDownList> ||
                      std::is_same_v<C, TextBox> || std::is_same_v<C, PushButton> || std::is_same_v<C, PictureBox>) {
            EXPECT_TRUE(stops.contains(&control) || noStops.contains(&control))
                << control.look().name << " takes the focus but is in no reading order nor listed as no stop";
        }
    };
    form.forEachControl(check);
    form.forEachAddedControl(check);
    check(form.footerMenu());
    std::set<const Control*> unshown, listedUnshown;
    for (Label Form1::*label : kUnshown) listedUnshown.insert(&(form.*label));
    form.forEachUnshownControl([&](const Control& control) {
        unshown.insert(&control);
        EXPECT_TRUE(listedUnshown.contains(&control)) << control.look().name << " is in the unshown set, not listed";
    });
    EXPECT_EQ(unshown, listedUnshown) << "every control listed as unshown is in the unshown set";
}

template <class W>
void ExpectTableBound(const W& window, const WindowTable<W>& table) {
    const std::set<const Control*> bound = BoundControls(window);
    for (const auto& stop : table.readingOrder) ExpectBound(bound, window, stop);
    ExpectBound(bound, window, table.firstFocus);
    ExpectBound(bound, window, table.defaultButton);
    for (const auto& c : table.captions) ExpectBound(bound, window, c.caption), ExpectBound(bound, window, c.input);
    for (Label W::*result : table.results) ExpectBound(bound, window, result);
    for (const auto& key : table.enterKeys) ExpectBound(bound, window, key.button);
    ExpectBound(bound, window, table.status);
    for (TextBox W::*box : table.nameInputs) ExpectBound(bound, window, box);
}

TEST(ControlRegistry, EveryControlOfEachWindowsTableIsBound) {
    Form1 form{[](const std::string&, const std::string&) {}};
    Form2 about{form.window, {}};
    ExpectTableBound(about, kAboutTable);
    ExpectTableBound(GrafikWindow{{}}, kGrafikTable);
    ExpectTableBound(BandingkanWindow{{}}, kBandingkanTable);
    ExpectTableBound(PilihPendinginWindow{{}}, kPilihPendinginTable);
    const PartsHooks hooks{};
    ExpectTableBound(ProsesorLainWindow{form, hooks, {}}, kProsesorLainTable);
    ExpectTableBound(RefrigeranLainWindow{form, {}}, kRefrigeranLainTable);
}

}  // namespace
}  // namespace torvik
