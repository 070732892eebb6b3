#include "web/web_session.h"

#include <chrono>
#include <cmath>
#include <utility>

#include "parts/parts_book.h"
#include "web/look_writer.h"

namespace torvik::web {

WebSession::WebSession(ShowMessageFn showMessage) : form_(std::move(showMessage)) {
    form_.setPartsHooks(requests_.partsHooks());
}

const char* WebSession::start(std::optional<std::string_view> stored, double nowMs) {
    form_.load();
    requests_.clear();
    if (stored) {
        if (const parts::ReadProblem problem = form_.parts.loadStored(*stored); problem != parts::ReadProblem::None) {
            // A time the page could not give (not a number, out of range) names the key as 1970 would.
            const bool known = std::isfinite(nowMs) && std::abs(nowMs) < 1e15;
            const auto when = std::chrono::system_clock::time_point(
                std::chrono::milliseconds(known ? static_cast<long long>(nowMs) : 0));
            std::string aside = parts::SetAsideName(kStorageKey, when);
            const parts::Refusal message = parts::StoredBrokenMessage(problem, aside);
            requests_.setAside(std::move(aside));
            form_.ShowMessage(message.Text, message.Title);
        }
    }
    form_.window.show();
    tracker_.clear();
    json_.clear();
    json_.beginObject();
    json_.key("look");
    writeLook(json_, form_);
    json_.key("state");
    writeAll(true);
    json_.endObject();
    return json_.text();
}

const char* WebSession::act(std::string_view control, const UserAction& user) {
    tracker_.clear();
    requests_.clear();
    if (const NamedControl* target = tracker_.find(control)) {
        if (const TrackedWindow* window = tracker_.windowOf(*target)) {
            if (user.action == Action::Close) window->owned->close(form_);
            if (user.action == Action::Import) importChosen(*window, user);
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
    writeAll(false);
    return json_.text();
}

void WebSession::importChosen(const TrackedWindow& window, const UserAction& user) {
    ProsesorLainWindow* parts = form_.prosesorLainWindow();
    if (!parts || std::get<Window*>(window.self.control) != &parts->window) return;
    parts->importChosen(user.index == 1 ? std::optional<std::string>(user.text) : std::nullopt);
}

void WebSession::writeAll(bool withRequests) {
    json_.beginArray();
    for (const NamedControl& entry : tracker_.mainControls()) states_.write(json_, entry, StateWriter::Items::Always);
    for (const TrackedWindow& window : tracker_.windows()) {
        json_.beginObject();
        StateWriter::writeWindow(json_, window);
        json_.endObject();
        for (const NamedControl& entry : window.controls) states_.write(json_, entry, StateWriter::Items::Always);
    }
    if (withRequests) requests_.write(json_);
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
