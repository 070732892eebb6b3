#pragma once
// Which controls changed what they show during one user action, in the order in which
// each first changed. Watches every control of the main window, the making and the
// destruction of each window opened from it, and that window's controls while it exists.

#include <array>
#include <string_view>
#include <vector>

#include "web/owned_windows.h"

namespace torvik::web {

// A window opened from the main window as the tracker follows it.
struct TrackedWindow {
    const OwnedWindow* owned;
    NamedControl self{{},
                      static_cast<Window*>(nullptr)};  // the window itself ("GrafikWindow"); a null window while closed
    std::vector<NamedControl> controls;
    bool created = false;  // made since the last clear(), and still there
    bool exists() const { return self.control.window() != nullptr; }
};

class ChangeTracker {
public:
    explicit ChangeTracker(Form1& form);
    ChangeTracker(const ChangeTracker&) = delete;
    ChangeTracker& operator=(const ChangeTracker&) = delete;

    // The controls changed since the last clear(), each once. A window's own entry
    // stands for it being made, shown, hidden or destroyed.
    const std::vector<const NamedControl*>& changed() const { return changed_; }
    void clear();
    // Records a change that the control itself does not report.
    void mark(const NamedControl& entry);

    const std::vector<NamedControl>& mainControls() const { return main_; }
    const std::array<TrackedWindow, kOwnedWindowCount>& windows() const { return windows_; }
    // The window whose own entry this is; nullptr for any other entry.
    const TrackedWindow* windowOf(const NamedControl& entry) const;
    // The window that holds this control; nullptr for the main window's.
    const TrackedWindow* holderOf(const NamedControl& entry) const;
    // The control of that name; nullptr for an unknown name or a closed window's.
    const NamedControl* find(std::string_view name) const;
    // The entry of that control; nullptr for one the page does not know.
    const NamedControl* find(const Control* control) const;

private:
    void windowsChanged();

    Form1& form_;
    std::vector<NamedControl> main_;
    std::array<TrackedWindow, kOwnedWindowCount> windows_;
    std::vector<const NamedControl*> changed_;
};

}  // namespace torvik::web
