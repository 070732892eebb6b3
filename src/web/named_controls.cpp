#include "web/named_controls.h"

#include <utility>

namespace torvik::web {
namespace {

// Out of line, so that the visit of some ninety controls stays small in the module.
void add(std::vector<NamedControl>& controls, std::string name, ControlRef control) {
    controls.push_back({std::move(name), control});
}

}  // namespace

std::vector<NamedControl> namedControls(Form1& form) {
    std::vector<NamedControl> controls{{"Form1", &form.window}};
    form.forEachControl([&controls](auto& control) { add(controls, control.look().name, &control); });
    // The user's own processor: its button and its name, beside the window's own set.
    add(controls, form.ProsesorLain.look().name, &form.ProsesorLain);
    add(controls, form.NamaProsesor.look().name, &form.NamaProsesor);
    return controls;
}

std::vector<NamedControl> namedControls(Form2& box) {
    std::vector<NamedControl> controls;
    box.forEachControl(
        [&controls](auto& control) { add(controls, std::string("Form2.") + control.look().name, &control); });
    return controls;
}

}  // namespace torvik::web
