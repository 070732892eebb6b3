// The module's C interface: scratch memory for the page's input strings, and the one
// calculator session. Strings are UTF-8 and NUL-terminated; a returned text stays
// valid until the next tk_ call.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

#include "web/message_import.h"
#include "web/web_session.h"

#define TORVIK_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

std::unique_ptr<torvik::web::WebSession> session;

std::string_view viewOf(const char* text) { return text ? std::string_view(text) : std::string_view(); }

}  // namespace

TORVIK_EXPORT(tk_alloc) std::uint8_t* tk_alloc(std::uint32_t bytes) {
    return static_cast<std::uint8_t*>(std::malloc(bytes ? bytes : 1));
}

TORVIK_EXPORT(tk_free) void tk_free(std::uint8_t* memory) { std::free(memory); }

// A new window each time: the page starts afresh, with the kept parts it stored (a null
// `stored` for none) and the time in ms since 1970 that names a broken list's aside key.
TORVIK_EXPORT(tk_start) const char* tk_start(const char* stored, double nowMs) {
    session.reset();
    session = std::make_unique<torvik::web::WebSession>(torvik::web::pageMessageBox());
    return session->start(stored ? std::optional<std::string_view>(stored) : std::nullopt, nowMs);
}

TORVIK_EXPORT(tk_act) const char* tk_act(const char* control, int action, int index, const char* text) {
    if (!session) return "[]";
    return session->act(viewOf(control), {static_cast<torvik::web::Action>(action), index, viewOf(text)});
}

TORVIK_EXPORT(tk_dump) const char* tk_dump() { return session ? session->dump() : "[]"; }
