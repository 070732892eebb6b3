#include "web/web_session.h"

#include <utility>

#include "web/look_writer.h"

namespace torvik::web {

WebSession::WebSession(ShowMessageFn showMessage) : form_(std::move(showMessage)) {}

const char* WebSession::start() {
    form_.load();
    form_.window.show();
    tracker_.clear();
    requests_.clear();
    json_.clear();
    json_.beginObject();
    json_.key("look");
    writeLook(json_, form_);
    json_.key("state");
    writeAll();
    json_.endObject();
    return json_.text();
}

const char* WebSession::act(std::string_view control, const UserAction& user) {
    tracker_.clear();
    requests_.clear();
    if (const NamedControl* target = tracker_.find(control)) {
        if (const TrackedWindow* window = tracker_.windowOf(*target)) {
            if (user.action == Action::Close) window->owned->close(form_);
        } else if (deliver(target->control, user)) {
            tracker_.mark(*target);
        }
    }
    json_.clear();
    writeChanges();
    return json_.text();
}

const char* WebSession::dump() {
    json_.clear();
    writeAll();
    return json_.text();
}

void WebSession::writeAll() {
    json_.beginArray();
    for (const NamedControl& entry : tracker_.mainControls()) states_.write(json_, entry, StateWriter::Items::Always);
    for (const TrackedWindow& window : tracker_.windows()) {
        json_.beginObject();
        StateWriter::writeWindow(json_, window);
        json_.endObject();
        for (const NamedControl& entry : window.controls) states_.write(json_, entry, StateWriter::Items::Always);
    }
    json_.endArray();
}

void WebSession::writeChanges() {
    json_.beginArray();
    for (const NamedControl* entry : tracker_.changed()) {
        const TrackedWindow* window = tracker_.windowOf(*entry);
        if (!window) {
            // A new window's controls follow its own entry, all of them.
            const TrackedWindow* holder = tracker_.holderOf(*entry);
            if (!(holder && holder->created)) states_.write(json_, *entry, StateWriter::Items::WhenChanged);
            continue;
        }
        // A new window comes with its look, its keys and its controls' state.
        json_.beginObject();
        StateWriter::writeWindow(json_, *window);
        if (window->created) {
            json_.key("look");
            writeControlLooks(json_, window->controls);
            json_.key("window");
            window->owned->writeKeys(json_, form_);
        }
        json_.endObject();
        if (window->created) {
            for (const NamedControl& control : window->controls)
                states_.write(json_, control, StateWriter::Items::Always);
        }
    }
    requests_.write(json_);
    json_.endArray();
}

}  // namespace torvik::web
