#include "window/grafik_window.h"

#include <iterator>
#include <utility>

namespace torvik {

GrafikWindow::GrafikWindow(Handler onClose) : onClose_(std::move(onClose)) {
    JenisGambar.fill(kImageSaves, [](const SaveKind& kind) { return std::string_view(kind.kindName); });
    JenisGambar.setSelectedIndex(0);
    TutupGrafik.onClick([this] { close(); });
}

void GrafikWindow::close() { CloseWindow(window, onClose_); }

}  // namespace torvik
