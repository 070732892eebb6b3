// Fuzz target for the link reader: whatever the bytes, opening them as a link on a
// started window ends without a fault. A link it refuses leaves the start-up state and
// one "Tautan Error" message; a link it opens shows no message, keeps every invariant
// of the window, and the link written from what it opened opens to the same link again.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "support/session.h"
#include "support/worked_example.h"
#include "window/link.h"

namespace {

using torvik::support::StartedWindow;

[[noreturn]] void fail(const char* what, std::string_view bytes, const std::string& detail = {}) {
    std::fprintf(stderr, "link finding: %s\n  input \"%.*s\" (%zu bytes)\n  %s\n", what,
                 static_cast<int>(bytes.size() > 300 ? 300 : bytes.size()), bytes.data(), bytes.size(), detail.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    StartedWindow started;
    torvik::Form1& form = started.form;
    if (!torvik::openLink(form, bytes)) {
        if (started.messages.size() != 1 || started.messages[0].title != torvik::kLinkErrorTitle)
            fail("a refused link did not show one message", bytes);
        if (torvik::LinkFragment(form) != "v=1")
            fail("a refused link changed the window", bytes, torvik::LinkFragment(form));
        return 0;
    }
    if (!started.messages.empty()) fail("an opened link showed a message", bytes, started.messages[0].text);
    std::string why = torvik::support::CheckWindow(form);
    if (why.empty()) why = torvik::support::CheckResultsBelong(form);
    if (!why.empty()) fail("an opened link broke an invariant", bytes, why);

    const std::string written = torvik::LinkFragment(form);
    StartedWindow again;
    if (!torvik::openLink(again.form, written)) fail("the link written was refused", bytes, written);
    if (torvik::LinkFragment(again.form) != written) fail("the link written opens to another", bytes, written);
    return 0;
}
