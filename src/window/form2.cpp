#include "window/form2.h"

#include <utility>

namespace torvik {

Form2::Form2(Window& mainWindow, Handler onClose) : onClose_(std::move(onClose)) {
    // "OK": the main window comes to the front, then the box hides; it lives on.
    Command1.onClick([this, &mainWindow] {
        mainWindow.show();
        window.hide();
    });
}

void Form2::close() {
    window.hide();
    // The owner destroys this box here, so the call runs from a local copy and
    // nothing touches the box afterwards.
    const Handler closeBox = onClose_;
    if (closeBox) closeBox();
}

}  // namespace torvik
