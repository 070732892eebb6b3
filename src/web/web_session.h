#pragma once
// The calculator as the page drives it: the main window after its load handler, one
// user action at a time, and after each the state of every control that changed.
// Every answer is a JSON text (see src/web/README.md) that stays valid until the
// session's next call.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "parts/parts_store.h"
#include "web/change_tracker.h"
#include "web/json_writer.h"
#include "web/parts_request.h"
#include "web/state_writer.h"
#include "web/user_action.h"
#include "window/form1.h"

namespace torvik::web {

class ExtrasSession;

class WebSession {
public:
    explicit WebSession(ShowMessageFn showMessage);
    ~WebSession();
    WebSession(const WebSession&) = delete;
    WebSession& operator=(const WebSession&) = delete;

    // Runs the load handler and shows the window: {"look":LOOK,"state":[every control]}.
    const char* start();
    // Delivers one action to the control of that name: [each control that changed].
    const char* act(std::string_view control, const UserAction& user);
    // [every control], for tests.
    const char* dump();
    // Runs a step of a view beside the window on its controls, as a user action would
    // run: [each control that changed].
    const char* apply(const std::function<void(Form1&)>& step);
    const Form1& form() const { return form_; }
    // The footer's extras for this window, made at the first call.
    ExtrasSession& extras();
    // One step of the dialog "Prosesor lain" (see parts_request.h):
    // {"parts":{...},"json":TEXT,"changed":BOOL,"write":BOOL,"aside":KEY,"done":BOOL,"state":[changes]},
    // and for the step List also "texts", the dialog's captions.
    const char* parts(const PartsRequest& request);

private:
    void writeAll();
    void writeChanges();

    Form1 form_;
    ChangeTracker tracker_{form_};
    StateWriter states_;
    JsonWriter json_;
    std::unique_ptr<ExtrasSession> extras_;
    parts::PartsStore store_{parts::BrowserPlace(kStorageKey)};
    std::string asideKey_;  // where the page is to keep an unreadable stored text
};

}  // namespace torvik::web
