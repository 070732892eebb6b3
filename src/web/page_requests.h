#pragma once
// What the views ask of the page beyond showing the controls: a text for the clipboard
// and a file to save. The hooks collect them during an action; the answer carries them
// after the changed controls' entries, and the page carries them out in order.

#include <string>
#include <variant>
#include <vector>

#include "views/window_views.h"
#include "web/json_writer.h"

namespace torvik::web {

class PageRequests {
public:
    // The hooks that collect the requests. The page saves without a dialog and tells a
    // failed save itself (the answer carries the message), so a save never fails here.
    ViewHooks hooks();
    // Each request as an entry: {"do":"copy",...} or {"do":"save",...} (src/web/README.md).
    void write(JsonWriter& json) const;
    void clear() { pending_.clear(); }

private:
    struct CopyText {
        std::string text;
    };
    std::vector<std::variant<CopyText, SaveRequest>> pending_;
};

}  // namespace torvik::web
