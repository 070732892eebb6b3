#pragma once
// What the windows ask of the page beyond showing the controls: a text for the
// clipboard, a file to save, the kept parts to store, a file to import, a broken stored
// list to keep aside. The hooks collect them during an action; the answer carries them
// after the changed controls' entries, and the page carries them out in order.

#include <string>
#include <variant>
#include <vector>

#include "views/window_views.h"
#include "web/json_writer.h"
#include "window/prosesor_lain_window.h"

namespace torvik::web {

class PageRequests {
public:
    // The hooks that collect the requests. The page saves and stores without a dialog
    // and tells a failure itself (the request carries the message), so nothing fails here.
    ViewHooks viewHooks();
    PartsHooks partsHooks();
    // The stored list was unreadable: the page keeps the text it read under `key`.
    void setAside(std::string key) { pending_.push_back(SetAside{std::move(key)}); }
    // Each request as an entry: {"do":"copy",...}, {"do":"save",...} (src/web/README.md).
    void write(JsonWriter& json) const;
    void clear() { pending_.clear(); }

private:
    struct CopyText {
        std::string text;
    };
    struct Save {
        SaveRequest request;
        const char* failedTitle;
        const char* failedText;
    };
    struct Store {
        std::string text;
    };
    struct Import {};
    struct SetAside {
        std::string key;
    };
    std::vector<std::variant<CopyText, Save, Store, Import, SetAside>> pending_;
};

}  // namespace torvik::web
