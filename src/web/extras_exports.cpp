// The C interface of the footer's extras (see src/web/README.md): each answers from
// the window on screen, before tk_start with an empty object.

#include "web/export_support.h"
#include "web/extras_session.h"

namespace {

torvik::web::ExtrasSession* extras() {
    torvik::web::WebSession* session = torvik::web::currentSession();
    return session ? &session->extras() : nullptr;
}

}  // namespace

TORVIK_EXPORT(tk_extras_look) const char* tk_extras_look() { return extras() ? extras()->look() : "{}"; }

TORVIK_EXPORT(tk_chart) const char* tk_chart(const char* limit, int dark) {
    return extras() ? extras()->chart(torvik::web::viewOf(limit), dark != 0) : "{}";
}

TORVIK_EXPORT(tk_chart_csv) const char* tk_chart_csv(const char* limit) {
    return extras() ? extras()->chartCsv(torvik::web::viewOf(limit)) : "{}";
}

TORVIK_EXPORT(tk_compare) const char* tk_compare() { return extras() ? extras()->comparison() : "{}"; }

TORVIK_EXPORT(tk_summary) const char* tk_summary() { return extras() ? extras()->summary() : "{}"; }
