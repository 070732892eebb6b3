#pragma once
// What the module's exports share: the attribute that exports a C function under its
// name, the one calculator session, and the page's strings as views.

#include <string_view>

#include "web/web_session.h"

#define TORVIK_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace torvik::web {

// The session since the last tk_start; nullptr before the first.
WebSession* currentSession();

inline std::string_view viewOf(const char* text) { return text ? std::string_view(text) : std::string_view(); }

}  // namespace torvik::web
