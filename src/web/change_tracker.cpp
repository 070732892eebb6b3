#include "web/change_tracker.h"

#include <algorithm>

namespace torvik::web {

ChangeTracker::ChangeTracker(Form1& form) : form_(form), main_(namedControls(form)) {
    // The entries stay where they are from here on: the watchers point at them.
    for (const NamedControl& entry : main_) asControl(entry.control).watch([this, &entry] { mark(entry); });
    form.watchAboutBox([this] { aboutBoxChanged(); });
}

void ChangeTracker::clear() {
    changed_.clear();
    aboutCreated_ = false;
}

void ChangeTracker::mark(const NamedControl& entry) {
    if (std::find(changed_.begin(), changed_.end(), &entry) == changed_.end()) changed_.push_back(&entry);
}

const NamedControl* ChangeTracker::find(std::string_view name) const {
    const auto named = [name](const NamedControl& entry) { return entry.name == name; };
    if (const auto it = std::find_if(main_.begin(), main_.end(), named); it != main_.end()) return &*it;
    if (std::get<Window*>(aboutBox_.control) != nullptr && named(aboutBox_)) return &aboutBox_;
    if (const auto it = std::find_if(about_.begin(), about_.end(), named); it != about_.end()) return &*it;
    return nullptr;
}

bool ChangeTracker::inAboutBox(const NamedControl& entry) const {
    return std::any_of(about_.begin(), about_.end(), [&entry](const NamedControl& control) { return &control == &entry; });
}

void ChangeTracker::aboutBoxChanged() {
    // The old box's controls are gone: nothing may point at their entries any more.
    std::erase_if(changed_, [this](const NamedControl* entry) { return inAboutBox(*entry); });
    about_.clear();
    Form2* box = form_.aboutBox();
    aboutCreated_ = box != nullptr;
    aboutBox_.control = box ? &box->window : static_cast<Window*>(nullptr);
    if (box) {
        about_ = namedControls(*box);
        for (const NamedControl& entry : about_) asControl(entry.control).watch([this, &entry] { mark(entry); });
        box->window.watch([this] { mark(aboutBox_); });
    }
    mark(aboutBox_);
}

}  // namespace torvik::web
