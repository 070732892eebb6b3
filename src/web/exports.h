#pragma once
// What the files of the module's C interface share: the export marker and the one
// calculator session.

#define TORVIK_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace torvik::web {

class WebSession;

// The session tk_start made; nullptr before it.
WebSession* currentSession();

}  // namespace torvik::web
