#pragma once
// How a window opened from the main window closes: it hides, then its owner destroys it.

#include "model/controls.h"

namespace torvik {

// The button that closes each of these windows.
inline constexpr const char* kCloseCaption = "Tutup";

// Hides `window`, then runs onClose, in which the owner destroys the window that holds
// both: the call runs from a local copy, and nothing touches the window afterwards.
inline void CloseWindow(Window& window, const Handler& onClose) {
    window.hide();
    const Handler close = onClose;
    if (close) close();
}

}  // namespace torvik
