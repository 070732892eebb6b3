#pragma once
// The calculator as the page drives it: the main window after its load handler and
// the views that follow every window, one user action at a time, and after each the
// state of every control that changed and what the page is asked to do. Every answer
// is a JSON text (see src/web/README.md) that stays valid until the session's next call.

#include <optional>
#include <string_view>

#include "views/window_views.h"
#include "web/change_tracker.h"
#include "web/json_writer.h"
#include "web/page_requests.h"
#include "web/state_writer.h"
#include "web/user_action.h"
#include "window/form1.h"

namespace torvik::web {

// The key under which the page stores the kept parts; a broken list is kept aside under it and a date.
inline constexpr std::string_view kStorageKey = "torvik-kalkulator.parts";

class WebSession {
public:
    explicit WebSession(ShowMessageFn showMessage);
    WebSession(const WebSession&) = delete;
    WebSession& operator=(const WebSession&) = delete;

    // Runs the load handler, reads the kept parts the page stored (none: nullopt; `nowMs`
    // names a broken one's aside key) and shows the window:
    // {"look":LOOK,"state":[every control, then the requests]}.
    const char* start(std::optional<std::string_view> stored, double nowMs);
    // Delivers one action to the control of that name: [each control that changed,
    // then each request to the page].
    const char* act(std::string_view control, const UserAction& user);
    // [every control], for tests.
    const char* dump();

private:
    void writeAll(bool withRequests);
    void writeChanges();
    void importChosen(const TrackedWindow& window, const UserAction& user);

    Form1 form_;
    PageRequests requests_;
    WindowViews views_{form_, requests_.viewHooks()};
    ChangeTracker tracker_{form_};
    StateWriter states_{tracker_};
    JsonWriter json_;
};

}  // namespace torvik::web
