// The module's C interface: scratch memory for the page's input strings, and the one
// calculator session. Strings are UTF-8 and NUL-terminated; a returned text stays
// valid until the next tk_ call.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "web/export_name.h"
#include "web/message_import.h"
#include "web/web_session.h"

namespace {

std::unique_ptr<torvik::web::WebSession> session;

std::string_view viewOf(const char* text) { return text ? std::string_view(text) : std::string_view(); }

}  // namespace

TORVIK_EXPORT(tk_alloc) std::uint8_t* tk_alloc(std::uint32_t bytes) {
    return static_cast<std::uint8_t*>(std::malloc(bytes ? bytes : 1));
}

TORVIK_EXPORT(tk_free) void tk_free(std::uint8_t* memory) { std::free(memory); }

// A new window each time: the page starts afresh, the kept parts read from the browser's
// storage; `nowMs` (ms since 1970) names a broken list's aside key.
TORVIK_EXPORT(tk_start) const char* tk_start(double nowMs) {
    session.reset();
    session = std::make_unique<torvik::web::WebSession>(torvik::web::pageMessageBox());
    return session->start(nowMs);
}

// `text` is `textLength` bytes, NULs and all (a typed text, a file's bytes).
TORVIK_EXPORT(tk_act)
const char* tk_act(const char* control, int action, int index, const char* text, std::uint32_t textLength) {
    if (!session) return "[]";
    const std::string_view bytes = text ? std::string_view(text, textLength) : std::string_view();
    return session->act(viewOf(control), {static_cast<torvik::web::Action>(action), index, bytes});
}

// After tk_start: the page's location.href, whose fragment, if any, is opened as a link.
TORVIK_EXPORT(tk_open) const char* tk_open(const char* href) {
    return session ? session->openAddress(viewOf(href)) : "[]";
}

TORVIK_EXPORT(tk_dump) const char* tk_dump() { return session ? session->dump() : "[]"; }
