#pragma once
// The about box as a real window: a small dialog over the main window, not modal,
// without a title, a taskbar entry or minimise and maximise buttons. Its controls are
// bound like the main window's; "OK" and the close box go to the model, which shows
// and hides the window through its watcher.

#include <QDialog>

namespace torvik {
class Form2;
}

namespace torvik::qt {

class AboutBox : public QDialog {
    Q_OBJECT
public:
    // Builds the widgets of `model` over `mainWindow`; the box stays hidden until the
    // model shows it.
    AboutBox(Form2& model, QWidget* mainWindow);

protected:
    // The close box: the model closes the box for good (and destroys itself).
    void closeEvent(QCloseEvent* event) override;
    // Escape does what the close box does.
    void reject() override;

private:
    void followModel();

    Form2* model_;  // null once the box has been closed
};

}  // namespace torvik::qt
