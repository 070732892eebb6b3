#include "window/pilih_pendingin_window.h"

#include <iterator>
#include <utility>

namespace torvik {

PilihPendinginWindow::PilihPendinginWindow(Handler onClose)
    : ClosableWindow({"PilihPendinginWindow", Parent::PilihPendinginWindow, kClientArea, kTitle}, std::move(onClose)) {
    PilihPendinginTabel.setColumns({std::begin(kRankingColumns), std::end(kRankingColumns)});
    TutupPilihPendingin.onClick([this] { close(); });
}

}  // namespace torvik
