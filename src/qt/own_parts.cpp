#include "qt/own_parts.h"

#include <QEvent>
#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>
#include <utility>

#include "parts/parts_texts.h"
#include "qt/message_box.h"
#include "qt/parts_dialog.h"

namespace torvik::qt {

// How long the file is left alone after it changed before it is read: a save is a
// burst of changes in the folder (the lock, the temporary file, the rename).
constexpr int kSettleMs = 50;

OwnParts::OwnParts(Form1& form, QWidget* window, PartsFile file)
    : QObject(window), form_(form), window_(window), file_(std::move(file)) {
    startMessages_ = file_.load(form_.parts);
    // Told once the window has been painted: by then it stands where the window manager put it.
    if (!startMessages_.empty()) window_->installEventFilter(this);
    form_.watchPartsDialog([this] { openDialog(); });
    auto* shortcut = new QShortcut(QKeySequence(QLatin1String(parts::kButtonShortcut)), window_);
    connect(shortcut, &QShortcut::activated, this, [this] { form_.ProsesorLain.click(); });

    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &OwnParts::fileChanged);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, &settle_, qOverload<>(&QTimer::start));
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, &settle_, qOverload<>(&QTimer::start));
    watchFile();
}

bool OwnParts::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Paint) {
        window_->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            for (const parts::Refusal& message : std::exchange(startMessages_, {}))
                showModalMessage(window_, message.Text, message.Title);
        });
    }
    return QObject::eventFilter(watched, event);
}

void OwnParts::openDialog() {
    if (!dialog_) {
        dialog_ = new PartsDialog(form_, file_, window_);
        dialog_->setAttribute(Qt::WA_DeleteOnClose);
    }
    dialog_->open();
    dialog_->raise();
}

// The folder tells of a file replaced (each save renames its new file over the old
// one), the file itself of a change in place; a replaced file is watched anew.
void OwnParts::watchFile() {
    if (!watcher_.directories().contains(file_.folder()) && QFileInfo::exists(file_.folder()))
        watcher_.addPath(file_.folder());
    if (!watcher_.files().contains(file_.path()) && QFileInfo::exists(file_.path())) watcher_.addPath(file_.path());
}

void OwnParts::fileChanged() {
    watchFile();
    std::optional<parts::Refusal> message;
    if (!file_.notice(form_.parts, message)) return;
    if (dialog_) dialog_->refresh();
    if (message) showModalMessage(dialog_ ? static_cast<QWidget*>(dialog_) : window_, message->Text, message->Title);
}

}  // namespace torvik::qt
