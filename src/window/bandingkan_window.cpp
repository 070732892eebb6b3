#include "window/bandingkan_window.h"

#include <iterator>
#include <utility>

namespace torvik {

BandingkanWindow::BandingkanWindow(Handler onClose) : onClose_(std::move(onClose)) {
    BandingkanTabel.setColumns({std::begin(kCompareColumns), std::end(kCompareColumns)});
    TutupBandingkan.onClick([this] { close(); });
}

void BandingkanWindow::close() { CloseWindow(window, onClose_); }

}  // namespace torvik
