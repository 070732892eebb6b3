#include "qt/about_box.h"

#include <QCloseEvent>
#include <QPushButton>
#include <utility>

#include "window/form2.h"
#include "window/window_tables.h"
#include "qt/binder.h"
#include "qt/fonts.h"
#include "qt/geometry.h"

namespace torvik::qt {

AboutBox::AboutBox(Form2& model, QWidget* mainWindow)
    // A dialog with a parent is transient for the main window: window managers keep
    // it off the taskbar and above its owner.
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      model_(&model) {
    setObjectName(QLatin1String(model.window.look().name));
    setModal(false);
    setSizeGripEnabled(false);
    setFont(fontFor(Font::Sans));
    setFixedSize(toPixels(Form2::kClientArea).size());
    // Kept: a title of one blank, as the box has none; the platform would put the
    // program's name into an empty one.
    setWindowTitle(QStringLiteral(" "));
    // Its name for a screen reader, which would otherwise read that blank.
    setAccessibleName(QString::fromUtf8(kAboutButtonName));

    Binder bind(this, Parent::Form2);
    QPushButton* ok = nullptr;
    model.forEachControl([&](auto& control) {
        QWidget* widget = bind(control);
        if (static_cast<const Control*>(&control) == &model.Command1) ok = static_cast<QPushButton*>(widget);
    });
    ok->setDefault(true);  // Enter presses "OK"

    model.window.watch([this] { followModel(); });
    followModel();
}

void AboutBox::followModel() {
    if (!model_ || !model_->window.visible()) {
        hide();
        return;
    }
    show();
    raise();
    activateWindow();
}

void AboutBox::closeEvent(QCloseEvent* event) {
    event->accept();
    // The model destroys itself inside close(): nothing of it is touched afterwards,
    // and the widgets bound to it take no more input until this window is deleted.
    if (Form2* model = std::exchange(model_, nullptr)) {
        setEnabled(false);
        model->close();
    }
}

void AboutBox::reject() { close(); }

}  // namespace torvik::qt
