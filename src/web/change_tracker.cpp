#include "web/change_tracker.h"

#include <algorithm>

namespace torvik::web {
namespace {

template <class Entries>
const NamedControl* findIn(const Entries& entries, auto matches) {
    const auto it = std::find_if(entries.begin(), entries.end(), matches);
    return it == entries.end() ? nullptr : &*it;
}

bool holds(const std::vector<NamedControl>& entries, const NamedControl& entry) {
    return std::any_of(entries.begin(), entries.end(), [&entry](const NamedControl& e) { return &e == &entry; });
}

}  // namespace

ChangeTracker::ChangeTracker(Form1& form) : form_(form), main_(namedControls(form)) {
    // The entries stay where they are from here on: the watchers point at them.
    for (const NamedControl& entry : main_) asControl(entry.control).watch([this, &entry] { mark(entry); });
    for (int i = 0; i < kOwnedWindowCount; ++i)
        windows_[i] = {&kOwnedWindows[i], {kOwnedWindows[i].name, static_cast<Window*>(nullptr)}, {}, false};
    form.watchAboutBox([this] { windowsChanged(); });
    form.watchWindows([this] { windowsChanged(); });
}

void ChangeTracker::clear() {
    changed_.clear();
    for (TrackedWindow& window : windows_) window.created = false;
}

void ChangeTracker::mark(const NamedControl& entry) {
    if (std::find(changed_.begin(), changed_.end(), &entry) == changed_.end()) changed_.push_back(&entry);
}

const TrackedWindow* ChangeTracker::windowOf(const NamedControl& entry) const {
    for (const TrackedWindow& window : windows_)
        if (&window.self == &entry) return &window;
    return nullptr;
}

const TrackedWindow* ChangeTracker::holderOf(const NamedControl& entry) const {
    for (const TrackedWindow& window : windows_)
        if (holds(window.controls, entry)) return &window;
    return nullptr;
}

const NamedControl* ChangeTracker::find(std::string_view name) const {
    const auto named = [name](const NamedControl& entry) { return entry.name == name; };
    if (const NamedControl* entry = findIn(main_, named)) return entry;
    for (const TrackedWindow& window : windows_) {
        if (!window.exists()) continue;
        if (named(window.self)) return &window.self;
        if (const NamedControl* entry = findIn(window.controls, named)) return entry;
    }
    return nullptr;
}

const NamedControl* ChangeTracker::find(const Control* control) const {
    const auto same = [control](const NamedControl& entry) { return &asControl(entry.control) == control; };
    if (!control) return nullptr;
    if (const NamedControl* entry = findIn(main_, same)) return entry;
    for (const TrackedWindow& window : windows_)
        if (const NamedControl* entry = findIn(window.controls, same)) return entry;
    return nullptr;
}

void ChangeTracker::windowsChanged() {
    for (TrackedWindow& tracked : windows_) {
        Window* now = tracked.owned->window(form_);
        if (now == tracked.self.control.window()) continue;
        // The old window's controls are gone: nothing may point at their entries any more.
        std::erase_if(changed_, [&tracked](const NamedControl* entry) { return holds(tracked.controls, *entry); });
        tracked.controls.clear();
        tracked.self.control = now;
        tracked.created = now != nullptr;
        if (now) {
            tracked.controls = tracked.owned->controls(form_, tracked.owned->name);
            for (const NamedControl& entry : tracked.controls)
                asControl(entry.control).watch([this, &entry] { mark(entry); });
            now->watch([this, &tracked] { mark(tracked.self); });
        }
        mark(tracked.self);
    }
}

}  // namespace torvik::web
