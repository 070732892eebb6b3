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

// ControlKind (in the order of kKindNames, look_names.h), ControlRef and visitControl
// come from the window model (model/control_set.h).

struct NamedControl {
    std::string name;
    ControlRef control;
};

// Appends every control of `set`, each named prefix + its own name: one loop over the
// set's references, which know their kinds already, for every window.
void addNamed(std::vector<NamedControl>& controls, std::string_view prefix, const ControlSet& set);

// The main window first, then its controls in the window's visiting order, then the added ones.
std::vector<NamedControl> namedControls(Form1& form);

// The controls of a window opened from the main window (not the window itself), each
// named "windowName.Control".
std::vector<NamedControl> namedControls(const ControlSet& window, std::string_view windowName);

// The control behind a reference, whatever its kind.
inline Control& asControl(const ControlRef& ref) { return *ref.control(); }

}  // namespace torvik::web
