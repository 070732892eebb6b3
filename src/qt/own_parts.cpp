#include "qt/own_parts.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <optional>
#include <string>

#include "parts/parts_texts.h"
#include "qt/message_box.h"
#include "qt/view_hooks.h"

namespace torvik::qt {

OwnParts::OwnParts(Form1& form, QWidget* window, PartsFile file)
    : QObject(window), form_(form), window_(window), file_(std::move(file)) {
    if (const std::optional<parts::Refusal> broken = file_.load(form_.parts)) {
        QTimer::singleShot(0, window_,
                           [window, message = *broken] { showModalMessage(window, message.Text, message.Title); });
    }
    form_.setPartsHooks({
        [this](const std::string& json) { return file_.store(json); },
        [this](const SaveRequest& request) {
            return saveAsked(QApplication::activeWindow() ? QApplication::activeWindow() : window_, request);
        },
        [this] { chooseImportFile(); },
    });
}

void OwnParts::chooseImportFile() {
    QWidget* parent = QApplication::activeWindow() ? QApplication::activeWindow() : window_;
    const QString path =
        QFileDialog::getOpenFileName(parent, QString::fromUtf8(parts::kImportCaption), QString(),
                                     QString::fromUtf8(parts::kFileFilter), nullptr, QFileDialog::DontUseNativeDialog);
    if (path.isEmpty()) return;
    const std::optional<QByteArray> bytes = readSmallFile(path);
    // The window may have gone while the chooser was open.
    if (ProsesorLainWindow* dialog = form_.prosesorLainWindow())
        dialog->importChosen(bytes ? std::optional<std::string>(bytes->toStdString()) : std::nullopt);
}

}  // namespace torvik::qt
