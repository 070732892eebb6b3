#pragma once
// Every control of every window under the name the page uses for it: the main window's
// as in Form1 ("AMD", "Label13(0)"), the main window itself as "Form1"; a window opened
// from it under its own name ("Form2", "GrafikWindow") and its controls under that name
// and their own ("Form2.Command1", "GrafikWindow.BatasTemperatur").

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "window/form1.h"

namespace torvik::web {

using ControlRef = std::variant<OptionButton*, Image*, DropDownList*, TextBox*, Label*, PushButton*, Frame*,
                                PictureBox*, SpinButton*, TabControl*, Picture*, Table*, Window*>;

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
inline Control& asControl(const ControlRef& ref) {
    return std::visit([](auto* control) -> Control& { return *control; }, ref);
}

}  // namespace torvik::web
