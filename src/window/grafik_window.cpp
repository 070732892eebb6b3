#include "window/grafik_window.h"

#include <iterator>
#include <utility>

namespace torvik {

GrafikWindow::GrafikWindow(Handler onClose)
    : ClosableWindow({"GrafikWindow", Parent::GrafikWindow, kClientArea, kTitle}, std::move(onClose)) {
    JenisGambar.fill(kImageSaves, [](const SaveKind& kind) { return std::string_view(kind.kindName); });
    JenisGambar.setSelectedIndex(0);
    TutupGrafik.onClick([this] { close(); });
}

}  // namespace torvik
