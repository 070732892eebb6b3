#include "web/named_controls.h"

#include <utility>

namespace torvik::web {

void addNamed(std::vector<NamedControl>& controls, std::string name, ControlRef control) {
    controls.push_back({std::move(name), control});
}

std::vector<NamedControl> namedControls(Form1& form) {
    std::vector<NamedControl> controls{{"Form1", &form.window}};
    const auto add = [&controls](auto& control) { addNamed(controls, control.look().name, &control); };
    form.forEachControl(add);
    form.forEachAddedControl(add);
    return controls;
}

}  // namespace torvik::web
