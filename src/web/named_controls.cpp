#include "web/named_controls.h"

#include <utility>

#include "model/joined_text.h"

namespace torvik::web {

void addNamed(std::vector<NamedControl>& controls, std::string_view prefix, const ControlSet& set) {
    for (const ControlRef& ref : set.controls()) {
        std::string name(prefix);
        controls.push_back({name.append(ref.control()->look().name), ref});
    }
}

std::vector<NamedControl> namedControls(Form1& form) {
    std::vector<NamedControl> controls{{"Form1", &form.window}};
    addNamed(controls, {}, form);
    addNamed(controls, {}, form.added);
    return controls;
}

std::vector<NamedControl> namedControls(const ControlSet& window, std::string_view windowName) {
    std::vector<NamedControl> controls;
    addNamed(controls, Joined(windowName, '.'), window);
    return controls;
}

}  // namespace torvik::web
