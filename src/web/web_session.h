#pragma once
// The calculator as the page drives it: the main window after its load handler and
// the views that follow every window, one user action at a time, and after each the
// state of every control that changed and what the page is asked to do. Every answer
// is a JSON text (see src/web/README.md) that stays valid until the session's next call.

#include <string_view>

#include "views/window_views.h"
#include "window/form1.h"
#include "web/change_tracker.h"
#include "web/json_writer.h"
#include "web/page_requests.h"
#include "web/parts_request.h"
#include "web/state_writer.h"
#include "web/user_action.h"

namespace torvik::web {

class WebSession {
public:
    explicit WebSession(ShowMessageFn showMessage);
    WebSession(const WebSession&) = delete;
    WebSession& operator=(const WebSession&) = delete;

    // Runs the load handler and shows the window: {"look":LOOK,"state":[every control]}.
    const char* start();
    // Delivers one action to the control of that name: [each control that changed,
    // then each request to the page].
    const char* act(std::string_view control, const UserAction& user);
    // [every control], for tests.
    const char* dump();
    // One step of the dialog "Prosesor lain" (see parts_request.h):
    // {"parts":{...},"json":TEXT,"changed":BOOL,"aside":KEY,"done":BOOL,"state":[changes]},
    // and for the step List also "texts", the dialog's captions.
    const char* parts(const PartsRequest& request);

private:
    void writeAll();
    void writeChanges();

    Form1 form_;
    PageRequests requests_;
    WindowViews views_{form_, requests_.hooks()};
    ChangeTracker tracker_{form_};
    StateWriter states_{tracker_};
    JsonWriter json_;
};

}  // namespace torvik::web
