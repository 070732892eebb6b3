#pragma once
// Every control of the two windows under the name the page uses for it: as in Form1
// ("AMD", "Label13(0)"), the main window itself as "Form1", the about box's controls
// as "Form2.Command1" and the about box itself as "Form2".

#include <string>
#include <variant>
#include <vector>

#include "window/form1.h"

namespace torvik::web {

using ControlRef = std::variant<OptionButton*, Image*, DropDownList*, TextBox*, Label*, PushButton*, Frame*,
                                PictureBox*, SpinButton*, TabControl*, Window*>;

struct NamedControl {
    std::string name;
    ControlRef control;
};

// The main window first, then its controls in the window's visiting order.
std::vector<NamedControl> namedControls(Form1& form);
// The controls of the about box (not the box itself).
std::vector<NamedControl> namedControls(Form2& box);

// The control behind a reference, whatever its kind.
inline Control& asControl(const ControlRef& ref) {
    return std::visit([](auto* control) -> Control& { return *control; }, ref);
}

}  // namespace torvik::web
