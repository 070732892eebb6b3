#include "window/pilih_pendingin_window.h"

#include <utility>

namespace torvik {

PilihPendinginWindow::PilihPendinginWindow(Handler onClose)
    : ClosableWindow({"PilihPendinginWindow", Parent::PilihPendinginWindow, kClientArea, kTitle}, std::move(onClose)) {
    TutupPilihPendingin.onClick([this] { close(); });
}

}  // namespace torvik
