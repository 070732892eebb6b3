#include "web/web_session.h"

#include <utility>

#include "web/extras_session.h"
#include "web/look_writer.h"

namespace torvik::web {

WebSession::WebSession(ShowMessageFn showMessage) : form_(std::move(showMessage)) {}

WebSession::~WebSession() = default;

ExtrasSession& WebSession::extras() {
    if (!extras_) extras_ = std::make_unique<ExtrasSession>(form_);
    return *extras_;
}

const char* WebSession::start() {
    form_.load();
    form_.window.show();
    tracker_.clear();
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
    if (const NamedControl* target = tracker_.find(control)) {
        if (target == &tracker_.aboutBox()) {
            if (user.action == Action::Close) form_.aboutBox()->close();
        } else if (deliver(target->control, user)) {
            tracker_.mark(*target);
        }
    }
    json_.clear();
    writeChanges();
    return json_.text();
}

const char* WebSession::apply(const std::function<void(Form1&)>& step) {
    tracker_.clear();
    step(form_);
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
    json_.beginObject();
    StateWriter::writeAboutBox(json_, form_.aboutBox());
    json_.endObject();
    for (const NamedControl& entry : tracker_.aboutControls()) states_.write(json_, entry, StateWriter::Items::Always);
    json_.endArray();
}

void WebSession::writeChanges() {
    json_.beginArray();
    for (const NamedControl* entry : tracker_.changed()) {
        if (entry != &tracker_.aboutBox()) {
            // A new about box's controls follow its own entry, all of them.
            if (!(tracker_.aboutBoxCreated() && tracker_.inAboutBox(*entry)))
                states_.write(json_, *entry, StateWriter::Items::WhenChanged);
            continue;
        }
        // A new about box comes with its look and its controls' state.
        Form2* box = form_.aboutBox();
        json_.beginObject();
        StateWriter::writeAboutBox(json_, box);
        if (tracker_.aboutBoxCreated()) {
            json_.key("look");
            writeControlLooks(json_, *box);
        }
        json_.endObject();
        if (tracker_.aboutBoxCreated()) {
            for (const NamedControl& control : tracker_.aboutControls())
                states_.write(json_, control, StateWriter::Items::Always);
        }
    }
    json_.endArray();
}

}  // namespace torvik::web
