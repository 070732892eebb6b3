#include "qt/own_parts.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTimer>

#include "parts/parts_texts.h"
#include "qt/message_box.h"
#include "qt/parts_dialog.h"

namespace torvik::qt {

OwnParts::OwnParts(Form1& form, QWidget* window, PartsFile file)
    : QObject(window), form_(form), window_(window), file_(std::move(file)) {
    if (const std::optional<parts::Refusal> broken = file_.load(form_.parts)) {
        QTimer::singleShot(0, window_,
                           [window, message = *broken] { showModalMessage(window, message.Text, message.Title); });
    }
    form_.watchPartsDialog([this] { openDialog(); });
    auto* shortcut = new QShortcut(QKeySequence(QLatin1String(parts::kButtonShortcut)), window_);
    connect(shortcut, &QShortcut::activated, this, [this] { form_.ProsesorLain.click(); });
}

void OwnParts::openDialog() {
    if (!dialog_) {
        dialog_ = new PartsDialog(form_, file_, window_);
        dialog_->setAttribute(Qt::WA_DeleteOnClose);
    }
    dialog_->open();
    dialog_->raise();
}

}  // namespace torvik::qt
