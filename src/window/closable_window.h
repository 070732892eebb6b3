#pragma once
// A window opened from the main window: made on its first opening, it hides when the
// user closes it, then its owner destroys it.

#include <utility>

#include "model/controls.h"

namespace torvik {

// The button that closes each of these windows.
inline constexpr const char* kCloseCaption = "Tutup";

// The base of each such window: the window itself and how it closes. Its controls are
// the derived class's members, each made in *this.
class ClosableWindow : public ControlSet {
public:
    // The user closes it (its close box, its closing button or Escape): it hides, then
    // onClose runs, in which the owner destroys it. The call runs from a local copy,
    // and nothing touches the window afterwards.
    void close() {
        window.hide();
        const Handler closed = onClose_;
        if (closed) closed();
    }

    Window window;

protected:
    // onClose runs when the user closes the window; the owner then destroys it.
    ClosableWindow(const Look& look, Handler onClose) : window(look), onClose_(std::move(onClose)) {}

private:
    Handler onClose_;
};

}  // namespace torvik
