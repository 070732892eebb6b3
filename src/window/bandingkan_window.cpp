#include "window/bandingkan_window.h"

#include <utility>

namespace torvik {

BandingkanWindow::BandingkanWindow(Handler onClose)
    : ClosableWindow({"BandingkanWindow", Parent::BandingkanWindow, kClientArea, kTitle}, std::move(onClose)) {
    TutupBandingkan.onClick([this] { close(); });
}

}  // namespace torvik
