#include "web/named_controls.h"

#include <utility>

namespace torvik::web {

void addNamed(std::vector<NamedControl>& controls, std::string_view prefix, Control& control, ControlKind kind) {
    std::string name(prefix);
    controls.push_back({name.append(control.look().name), {&control, kind}});
}

std::vector<NamedControl> namedControls(Form1& form) {
    std::vector<NamedControl> controls{{"Form1", &form.window}};
    form.forEachControl(NameAdder{controls, {}});
    form.forEachAddedControl(NameAdder{controls, {}});
    return controls;
}

}  // namespace torvik::web
