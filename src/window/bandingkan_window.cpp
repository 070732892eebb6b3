#include "window/bandingkan_window.h"

#include <iterator>
#include <utility>

namespace torvik {

BandingkanWindow::BandingkanWindow(Handler onClose)
    : ClosableWindow({"BandingkanWindow", Parent::BandingkanWindow, kClientArea, kTitle}, std::move(onClose)) {
    BandingkanTabel.setColumns({std::begin(kCompareColumns), std::end(kCompareColumns)});
    TutupBandingkan.onClick([this] { close(); });
}

}  // namespace torvik
