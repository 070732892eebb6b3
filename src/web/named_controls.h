#pragma once
// Every control of every window under the name the page uses for it: the main window's
// as in Form1 ("AMD", "Label13(0)"), the main window itself as "Form1"; a window opened
// from it under its own name ("Form2", "GrafikWindow") and its controls under that name
// and their own ("Form2.Command1", "GrafikWindow.BatasTemperatur").

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "window/form1.h"

namespace torvik::web {

// The kinds of control the page knows, in the order of kKindNames (look_names.h).
enum class ControlKind : std::uint8_t {
    OptionButton,
    Image,
    DropDownList,
    TextBox,
    Label,
    PushButton,
    Frame,
    PictureBox,
    SpinButton,
    TabControl,
    Picture,
    Table,
    Window,
};

// A control and its kind: one switch where a kind's own code is needed (visitControl),
// rather than a variant's table of visits for every use.
class ControlRef {
public:
    ControlRef(OptionButton* control) : ControlRef(ControlKind::OptionButton, control) {}
    ControlRef(Image* control) : ControlRef(ControlKind::Image, control) {}
    ControlRef(DropDownList* control) : ControlRef(ControlKind::DropDownList, control) {}
    ControlRef(TextBox* control) : ControlRef(ControlKind::TextBox, control) {}
    ControlRef(Label* control) : ControlRef(ControlKind::Label, control) {}
    ControlRef(PushButton* control) : ControlRef(ControlKind::PushButton, control) {}
    ControlRef(Frame* control) : ControlRef(ControlKind::Frame, control) {}
    ControlRef(PictureBox* control) : ControlRef(ControlKind::PictureBox, control) {}
    ControlRef(SpinButton* control) : ControlRef(ControlKind::SpinButton, control) {}
    ControlRef(TabControl* control) : ControlRef(ControlKind::TabControl, control) {}
    ControlRef(Picture* control) : ControlRef(ControlKind::Picture, control) {}
    ControlRef(Table* control) : ControlRef(ControlKind::Table, control) {}
    ControlRef(Window* control) : ControlRef(ControlKind::Window, control) {}

    ControlKind kind() const { return kind_; }
    Control* control() const { return control_; }
    // The window behind a window's entry (nullptr while it is closed); nullptr for any other kind.
    Window* window() const { return kind_ == ControlKind::Window ? static_cast<Window*>(control_) : nullptr; }

private:
    ControlRef(ControlKind kind, Control* control) : control_(control), kind_(kind) {}

    Control* control_;
    ControlKind kind_;
};

// Calls visitor(control) with the control as its own kind.
template <class Visitor>
decltype(auto) visitControl(const ControlRef& ref, Visitor&& visit) {
    Control* c = ref.control();
    switch (ref.kind()) {
        case ControlKind::OptionButton: return visit(*static_cast<OptionButton*>(c));
        case ControlKind::Image: return visit(*static_cast<Image*>(c));
        case ControlKind::DropDownList: return visit(*static_cast<DropDownList*>(c));
        case ControlKind::TextBox: return visit(*static_cast<TextBox*>(c));
        case ControlKind::Label: return visit(*static_cast<Label*>(c));
        case ControlKind::PushButton: return visit(*static_cast<PushButton*>(c));
        case ControlKind::Frame: return visit(*static_cast<Frame*>(c));
        case ControlKind::PictureBox: return visit(*static_cast<PictureBox*>(c));
        case ControlKind::SpinButton: return visit(*static_cast<SpinButton*>(c));
        case ControlKind::TabControl: return visit(*static_cast<TabControl*>(c));
        case ControlKind::Picture: return visit(*static_cast<Picture*>(c));
        case ControlKind::Table: return visit(*static_cast<Table*>(c));
        case ControlKind::Window: break;
    }
    return visit(*static_cast<Window*>(c));
}

struct NamedControl {
    std::string name;
    ControlRef control;
};

// Out of line, so that the visit of some ninety controls stays small in the module.
void addNamed(std::vector<NamedControl>& controls, std::string name, ControlRef control);

// The main window first, then its controls in the window's visiting order, then the added ones.
std::vector<NamedControl> namedControls(Form1& form);

// The controls of a window opened from the main window (not the window itself), each
// named "windowName.Control".
template <class Model>
std::vector<NamedControl> namedControls(Model& model, std::string_view windowName) {
    std::vector<NamedControl> controls;
    const std::string prefix = std::string(windowName) + ".";
    model.forEachControl([&](auto& control) { addNamed(controls, prefix + control.look().name, &control); });
    return controls;
}

// The control behind a reference, whatever its kind.
inline Control& asControl(const ControlRef& ref) { return *ref.control(); }

}  // namespace torvik::web
