#include "window/pilih_pendingin_window.h"

#include <iterator>
#include <utility>

namespace torvik {

PilihPendinginWindow::PilihPendinginWindow(Handler onClose) : onClose_(std::move(onClose)) {
    PilihPendinginTabel.setColumns({std::begin(kRankingColumns), std::end(kRankingColumns)});
    TutupPilihPendingin.onClick([this] { close(); });
}

void PilihPendinginWindow::close() { CloseWindow(window, onClose_); }

}  // namespace torvik
