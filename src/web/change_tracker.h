#pragma once
// Which controls changed what they show during one user action, in the order in which
// each first changed. Watches every control of the main window, the about box's
// creation and destruction, and the about box's controls while it exists.

#include <string_view>
#include <vector>

#include "web/named_controls.h"

namespace torvik::web {

class ChangeTracker {
public:
    explicit ChangeTracker(Form1& form);
    ChangeTracker(const ChangeTracker&) = delete;
    ChangeTracker& operator=(const ChangeTracker&) = delete;

    // The controls changed since the last clear(), each once. aboutBox() stands for
    // the box being created, shown, hidden or destroyed.
    const std::vector<const NamedControl*>& changed() const { return changed_; }
    // True iff the about box was created since the last clear() and still exists.
    bool aboutBoxCreated() const { return aboutCreated_; }
    void clear();
    // Records a change that the control itself does not report.
    void mark(const NamedControl& entry);

    const std::vector<NamedControl>& mainControls() const { return main_; }
    // "Form2": the about box's window, or a null window while the box does not exist.
    const NamedControl& aboutBox() const { return aboutBox_; }
    const std::vector<NamedControl>& aboutControls() const { return about_; }
    // True iff the entry is one of the about box's controls.
    bool inAboutBox(const NamedControl& entry) const;
    // The control of that name; nullptr for an unknown name.
    const NamedControl* find(std::string_view name) const;

private:
    void aboutBoxChanged();

    Form1& form_;
    std::vector<NamedControl> main_;
    NamedControl aboutBox_{"Form2", static_cast<Window*>(nullptr)};
    std::vector<NamedControl> about_;
    std::vector<const NamedControl*> changed_;
    bool aboutCreated_ = false;
};

}  // namespace torvik::web
