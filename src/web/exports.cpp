// The module's C interface: scratch memory for the page's input strings, and the one
// calculator session. Strings are UTF-8 and NUL-terminated; a returned text stays
// valid until the next tk_ call.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "web/export_support.h"
#include "web/message_import.h"

namespace {

std::unique_ptr<torvik::web::WebSession> session;

}  // namespace

torvik::web::WebSession* torvik::web::currentSession() { return session.get(); }

TORVIK_EXPORT(tk_alloc) std::uint8_t* tk_alloc(std::uint32_t bytes) {
    return static_cast<std::uint8_t*>(std::malloc(bytes ? bytes : 1));
}

TORVIK_EXPORT(tk_free) void tk_free(std::uint8_t* memory) { std::free(memory); }

// A new window each time: the page starts afresh.
TORVIK_EXPORT(tk_start) const char* tk_start() {
    session.reset();
    session = std::make_unique<torvik::web::WebSession>(torvik::web::pageMessageBox());
    return session->start();
}

TORVIK_EXPORT(tk_act) const char* tk_act(const char* control, int action, int index, const char* text) {
    if (!session) return "[]";
    return session->act(torvik::web::viewOf(control),
                        {static_cast<torvik::web::Action>(action), index, torvik::web::viewOf(text)});
}

TORVIK_EXPORT(tk_dump) const char* tk_dump() { return session ? session->dump() : "[]"; }

// One step of the dialog "Prosesor lain": the kept list, a change of it, or a pick.
TORVIK_EXPORT(tk_parts)
const char* tk_parts(int step, int index, const char* a, const char* b, const char* c, const char* d) {
    if (!session) return "{}";
    using torvik::web::viewOf;
    return session->parts({static_cast<torvik::web::PartsStep>(step), index, viewOf(a), viewOf(b), viewOf(c), viewOf(d)});
}

// The same with `a` as bytes of a length (a file's or a stored text's, NULs and all).
TORVIK_EXPORT(tk_parts_bytes)
const char* tk_parts_bytes(int step, int index, const char* a, std::uint32_t length, const char* b) {
    if (!session) return "{}";
    const std::string_view bytes = a ? std::string_view(a, length) : std::string_view();
    return session->parts({static_cast<torvik::web::PartsStep>(step), index, bytes, torvik::web::viewOf(b), {}, {}});
}
