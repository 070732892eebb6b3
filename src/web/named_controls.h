#pragma once
// Every control of every window under the name the page uses for it: the main window's
// as in Form1 ("AMD", "Label13(0)"), the main window itself as "Form1"; a window opened
// from it under its own name ("Form2", "GrafikWindow") and its controls under that name
// and their own ("Form2.Command1", "GrafikWindow.BatasTemperatur").

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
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

// The control classes in the order of ControlKind.
template <class... Kinds>
struct KindList {};
using ControlKinds = KindList<OptionButton, Image, DropDownList, TextBox, Label, PushButton, Frame, PictureBox,
                              SpinButton, TabControl, Picture, Table, Window>;

// The kind of the control class T: its place in ControlKinds.
template <class T, class... Kinds>
constexpr ControlKind KindOf(KindList<Kinds...>) {
    int index = 0;
    bool found = false;
    ((found = found || std::is_same_v<T, Kinds>, index += found ? 0 : 1), ...);
    return static_cast<ControlKind>(index);
}

// A control and its kind: one switch where a kind's own code is needed (visitControl),
// rather than a variant's table of visits for every use.
class ControlRef {
public:
    // Made from a pointer to the control's own class, whatever it derives from.
    template <class T>
    ControlRef(T* control) : control_(control), kind_(KindOf<T>(ControlKinds{})) {
        static_assert(KindOf<T>(ControlKinds{}) <= ControlKind::Window, "a control class of ControlKinds");
    }

    // Made from a control whose kind is known already.
    ControlRef(Control* control, ControlKind kind) : control_(control), kind_(kind) {}

    ControlKind kind() const { return kind_; }
    Control* control() const { return control_; }
    // The window behind a window's entry (nullptr while it is closed); nullptr for any other kind.
    Window* window() const { return kind_ == ControlKind::Window ? static_cast<Window*>(control_) : nullptr; }

private:
    Control* control_;
    ControlKind kind_;
};

// Calls visitor(control) with the control as its own kind: the kinds of the list tried
// in turn, the last one without a test.
template <class Visitor, class Kind, class... Rest>
decltype(auto) visitAs(const ControlRef& ref, Visitor& visit, KindList<Kind, Rest...>) {
    if constexpr (sizeof...(Rest) != 0) {
        if (ref.kind() != KindOf<Kind>(ControlKinds{})) return visitAs(ref, visit, KindList<Rest...>{});
    }
    return visit(*static_cast<Kind*>(ref.control()));
}
template <class Visitor>
decltype(auto) visitControl(const ControlRef& ref, Visitor&& visit) {
    return visitAs(ref, visit, ControlKinds{});
}

struct NamedControl {
    std::string name;
    ControlRef control;
};

// Appends the control named prefix + its own name. Out of line and given only scalars,
// so that each of the some two hundred controls visited costs the module one short call.
void addNamed(std::vector<NamedControl>& controls, std::string_view prefix, Control& control, ControlKind kind);

// The visitor that names every control of a window after `prefix`.
struct NameAdder {
    std::vector<NamedControl>& controls;
    std::string_view prefix;
    template <class T>
    void operator()(T& control) const {
        addNamed(controls, prefix, control, KindOf<T>(ControlKinds{}));
    }
};

// The main window first, then its controls in the window's visiting order, then the added ones.
std::vector<NamedControl> namedControls(Form1& form);

// The controls of a window opened from the main window (not the window itself), each
// named "windowName.Control".
template <class Model>
std::vector<NamedControl> namedControls(Model& model, std::string_view windowName) {
    std::vector<NamedControl> controls;
    const std::string prefix = std::string(windowName) + ".";
    model.forEachControl(NameAdder{controls, prefix});
    return controls;
}

// The control behind a reference, whatever its kind.
inline Control& asControl(const ControlRef& ref) { return *ref.control(); }

}  // namespace torvik::web
