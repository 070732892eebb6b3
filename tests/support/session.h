#pragma once
// A user session on a started window: one user action at a time, each followed by the
// checks of invariants.h and by those that need to know what the action was (which
// messages it may show, which labels it may change, what Hitung2 and the about box
// must do). The randomised session test and the window fuzzer drive the same session,
// each with its own source of actions.

#include <cstdint>
#include <string>
#include <vector>

#include "support/invariants.h"

namespace torvik::support {

enum class Op : std::uint8_t {
    Vendor,           // index 0..2: the option AMD, Intel, VIA
    Logo,             // index 0..2: the picture Image1, Image2, Image4
    PickModel,        // index: an item of ComboTipe
    TypeFrequency,    // text: TextBoxFrek
    TypeVoltage,      // text: TextBoxVolt
    Hitung,
    Mode,             // index 0..2: Cek1, Cek2, Cek3
    PickCooler,       // index: an item of MerkHSF
    TypeCustom,       // text: CWHSF
    TypeDefault,      // text: DefTemp
    TypeCase,         // text: CaseTemp
    Hitung2,
    PickRefrigerant,  // index: an item of Refrigeran
    PickDiameter,     // index: an item of KapDiameter
    SpinTeUp,
    SpinTeDown,
    SpinTkUp,
    SpinTkDown,
    TypeTe,           // text: TE, read-only for the user
    TypeTk,           // text: TK, read-only for the user
    ClickBox,         // index 0..6: a click into TextBoxFrek, TextBoxVolt, CWHSF, DefTemp, CaseTemp, TE, TK
    Hitung3,
    ShowPage,         // index: a page of SSTab2
    About,            // "?"
    AboutOk,          // "OK" of the about box, when it is shown
    AboutClose,       // the about box's close box, when it is shown
};
inline constexpr int kOpCount = static_cast<int>(Op::AboutClose) + 1;

struct Action {
    Op op = Op::Hitung;
    int index = 0;
    std::string text;
};

inline const char* OpName(Op op) {
    static constexpr const char* kNames[kOpCount] = {
        "Vendor",       "Logo",         "PickModel",       "TypeFrequency", "TypeVoltage", "Hitung",
        "Mode",         "PickCooler",   "TypeCustom",      "TypeDefault",   "TypeCase",    "Hitung2",
        "PickRefrigerant", "PickDiameter", "SpinTeUp",     "SpinTeDown",    "SpinTkUp",    "SpinTkDown",
        "TypeTe",       "TypeTk",       "ClickBox",        "Hitung3",       "ShowPage",    "About",
        "AboutOk",      "AboutClose"};
    return kNames[static_cast<int>(op)];
}

inline std::string Describe(const Action& a) {
    std::string out = OpName(a.op);
    switch (a.op) {
        case Op::TypeFrequency: case Op::TypeVoltage: case Op::TypeCustom: case Op::TypeDefault:
        case Op::TypeCase: case Op::TypeTe: case Op::TypeTk:
            return out + " " + Quote(a.text);
        case Op::Vendor: case Op::Logo: case Op::PickModel: case Op::Mode: case Op::PickCooler:
        case Op::PickRefrigerant: case Op::PickDiameter: case Op::ClickBox: case Op::ShowPage:
            return out + " " + std::to_string(a.index);
        default: return out;
    }
}

class Session {
public:
    Session() { form_.load(); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Form1& form() { return form_; }
    const std::vector<Message>& messages() const { return messages_; }

    // Runs one user action and checks the window afterwards: the empty text, or what
    // went wrong.
    std::string apply(const Action& a) {
        const Results before = Results::of(form_);
        const std::size_t messagesBefore = messages_.size();
        const int frontBefore = form_.window.frontRequests();
        okPressed_ = false;
        act(a);
        std::string why = check(a, before, messagesBefore, frontBefore);
        if (!why.empty()) why = Describe(a) + ": " + why;
        return why;
    }

    // The checks that need no knowledge of the last action.
    std::string checkState() {
        std::string why = CheckWindow(form_);
        if (why.empty()) why = CheckAboutBox(form_);
        if (why.empty()) why = CheckResultsBelong(form_);
        return why;
    }

private:
    static TextBox* box(Form1& f, int i) {
        TextBox* boxes[] = {&f.TextBoxFrek, &f.TextBoxVolt, &f.CWHSF, &f.DefTemp, &f.CaseTemp, &f.TE, &f.TK};
        return i >= 0 && i < 7 ? boxes[i] : nullptr;
    }

    // A user edit; returns whether the box took it and its text changed.
    static bool typeInto(TextBox& b, const std::string& text) {
        const bool changes = b.enabled() && b.userEditable() && b.text() != text;
        b.type(text);
        return changes;
    }

    bool coolerRule() const { return !form_.MerkHSF.textEmpty() && !form_.CaseTemp.text().empty(); }

    void act(const Action& a) {
        Form1& f = form_;
        OptionButton* vendors[] = {&f.AMD, &f.Intel, &f.VIA};
        Image* logos[] = {&f.Image1, &f.Image2, &f.Image4};
        OptionButton* modes[] = {&f.Cek1, &f.Cek2, &f.Cek3};
        const int i = a.index;
        const bool in3 = i >= 0 && i < 3;
        switch (a.op) {
            case Op::Vendor: if (in3) vendors[i]->click(); break;
            case Op::Logo: if (in3) logos[i]->click(); break;
            case Op::PickModel: f.ComboTipe.pick(i); break;
            case Op::TypeFrequency: if (typeInto(f.TextBoxFrek, a.text)) typedFrequency_ = a.text; break;
            case Op::TypeVoltage: if (typeInto(f.TextBoxVolt, a.text)) typedVoltage_ = a.text; break;
            case Op::Hitung: f.Hitung.click(); break;
            case Op::Mode:
                if (in3 && !modes[i]->chosen()) {
                    // A switch empties the boxes of the other modes; each emptying runs
                    // that box's change handler, which disables Hitung2.
                    const bool empties = (i != 1 && !f.CWHSF.text().empty()) || (i != 2 && !f.DefTemp.text().empty());
                    modes[i]->click();
                    if (empties) hitung2_ = false;
                }
                break;
            case Op::PickCooler: {
                const bool runs = f.MerkHSF.enabled() && i >= 0 && i < f.MerkHSF.count() && i != f.MerkHSF.selectedIndex();
                f.MerkHSF.pick(i);
                if (runs) hitung2_ = coolerRule();
                break;
            }
            case Op::TypeCustom:
                if (typeInto(f.CWHSF, a.text)) {
                    typedCustom_ = a.text;
                    hitung2_ = !f.CWHSF.text().empty() && !f.CaseTemp.text().empty();
                }
                break;
            case Op::TypeDefault:
                if (typeInto(f.DefTemp, a.text)) {
                    typedDefault_ = a.text;
                    hitung2_ = !f.DefTemp.text().empty() && !f.CaseTemp.text().empty();
                }
                break;
            case Op::TypeCase:
                if (typeInto(f.CaseTemp, a.text)) {
                    typedCase_ = a.text;
                    hitung2_ = !f.CaseTemp.text().empty();
                }
                break;
            case Op::Hitung2: f.Hitung2.click(); break;
            case Op::PickRefrigerant: f.Refrigeran.pick(i); break;
            case Op::PickDiameter: f.KapDiameter.pick(i); break;
            case Op::SpinTeUp: f.SpinTE.up(); break;
            case Op::SpinTeDown: f.SpinTE.down(); break;
            case Op::SpinTkUp: f.SpinTK.up(); break;
            case Op::SpinTkDown: f.SpinTK.down(); break;
            case Op::TypeTe: f.TE.type(a.text); break;
            case Op::TypeTk: f.TK.type(a.text); break;
            case Op::ClickBox:
                if (TextBox* b = box(f, i)) b->click();
                break;
            case Op::Hitung3: f.Hitung3.click(); break;
            case Op::ShowPage: f.SSTab2.show(i); break;
            case Op::About:
                f.Command1.click();
                about_ = AboutState::Shown;
                break;
            case Op::AboutOk:
                if (Form2* box = f.aboutBox(); box != nullptr && box->visible()) {
                    box->Command1.click();
                    about_ = AboutState::Hidden;
                    okPressed_ = true;
                }
                break;
            case Op::AboutClose:
                if (Form2* box = f.aboutBox(); box != nullptr && box->visible()) {
                    box->close();
                    about_ = AboutState::None;
                }
                break;
        }
    }

    std::string check(const Action& a, const Results& before, std::size_t messagesBefore, int frontBefore) {
        Form1& f = form_;

        // Messages: only a compute button shows one, at most one per press, and only
        // the program's own.
        const std::size_t shown = messages_.size() - messagesBefore;
        const bool compute = a.op == Op::Hitung || a.op == Op::Hitung2 || a.op == Op::Hitung3;
        if (shown > (compute ? 1u : 0u)) return std::to_string(shown) + " message boxes";
        for (std::size_t m = messagesBefore; m < messages_.size(); ++m)
            if (!IsKnownMessage(messages_[m]))
                return "unknown message " + Quote(messages_[m].text) + " / " + Quote(messages_[m].title);

        // A press changes only its own page's results; a refused one changes nothing,
        // except the motor size that the phase page writes before its range check.
        if (compute) {
            Results after = Results::of(f);
            Results expected = before;
            const bool refused = shown == 1;
            if (a.op == Op::Hitung && !refused) expected.WattOC = after.WattOC;
            if (a.op == Op::Hitung2 && !refused) expected.OCTemp = after.OCTemp;
            if (a.op == Op::Hitung3) {
                const bool rangeRefusal = refused && messages_.back().title != "Wattage CPU Error";
                if (!refused || rangeRefusal) expected.PK = after.PK;
                if (!refused) {
                    expected.BP = after.BP, expected.CC = after.CC;
                    expected.PanjangKap = after.PanjangKap, expected.Pesan3 = after.Pesan3;
                }
            }
            if (after != expected)
                return "the press changed labels it must not:\n  before " + before.describe() + "\n  after  " +
                       after.describe();
        }

        // What the user typed stays as typed; only a mode switch empties CWHSF/DefTemp.
        if (f.TextBoxFrek.text() != typedFrequency_ || f.TextBoxVolt.text() != typedVoltage_ ||
            f.CaseTemp.text() != typedCase_)
            return "a typed text was rewritten";
        if ((!f.CWHSF.text().empty() && f.CWHSF.text() != typedCustom_) ||
            (!f.DefTemp.text().empty() && f.DefTemp.text() != typedDefault_))
            return "a typed heatsink text was rewritten";

        // Hitung2 follows the rule of the last of its four handlers that ran.
        if (f.Hitung2.enabled() != hitung2_)
            return std::string("Hitung2 is ") + (f.Hitung2.enabled() ? "enabled" : "disabled") +
                   " against the rule of its last handler";

        // Arrows and clicks into TE or TK leave the focus on the picture.
        if ((a.op == Op::SpinTeUp || a.op == Op::SpinTeDown || a.op == Op::SpinTkUp || a.op == Op::SpinTkDown ||
             (a.op == Op::ClickBox && a.index >= 5 && a.index <= 6)) &&
            !f.Picture1.hasFocus())
            return "the focus is not on Picture1";

        // The about box: created by "?", hidden by "OK" (which fronts the main window),
        // destroyed by its close box.
        Form2* box = f.aboutBox();
        const bool aboutRight = about_ == AboutState::None     ? box == nullptr
                                : about_ == AboutState::Shown ? box != nullptr && box->visible()
                                                              : box != nullptr && !box->visible();
        if (!aboutRight) return "the about box is in the wrong state";
        if (okPressed_ && f.window.frontRequests() == frontBefore)
            return "OK did not bring the main window to the front";

        return checkState();
    }

    enum class AboutState { None, Shown, Hidden };

    std::vector<Message> messages_;
    Form1 form_{[this](const std::string& text, const std::string& title) { messages_.push_back({text, title}); }};
    std::string typedFrequency_, typedVoltage_, typedCustom_, typedDefault_, typedCase_;
    bool hitung2_ = false;
    bool okPressed_ = false;
    AboutState about_ = AboutState::None;
};

}  // namespace torvik::support
