#pragma once
// The real main window: the window model with its widgets bound to it, and the windows
// opened from it, each bound as its model is made and dropped as it is destroyed.

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "qt/parts_file.h"
#include "qt/window_dialog.h"
#include "views/window_views.h"
#include "window/form1.h"

namespace torvik::qt {

class Binder;
class OwnParts;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    // Runs start-up (the load handler) and builds the widgets from the model; the kept
    // list lives in `partsFile`.
    explicit MainWindow(PartsFile partsFile = PartsFile());
    ~MainWindow() override;

    Form1& form() { return *form_; }
    // Opens a link of "Salin tautan" (or its fragment) on the window as it started; a
    // link that cannot be used shows its message and changes nothing.
    bool openLink(const std::string& link);
    // The same once the window is on the screen, so that a message box stands over it.
    void openLinkWhenShown(std::string link) { pendingLink_ = std::move(link); }
    // The widget bound to a control of the main window.
    QWidget* widgetFor(const Control& control) const { return widgets_.value(&control); }
    // The about box's window; null while the model has no about box.
    WindowDialog* aboutBox() const { return aboutBox_; }
    // The real window of a window opened from this one; null while it is closed.
    WindowDialog* windowFor(const Window& model) const;
    // The kept list's file and what "Prosesor lain" asks of the desktop.
    OwnParts* ownParts() const { return ownParts_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Makes or drops the about box's window as the model creates or destroys the box.
    void followAboutBox();
    // Makes or drops the window of each window model as Form1 makes or destroys it.
    void followWindows();
    struct BoundWindow {
        const Window* model = nullptr;
        QPointer<WindowDialog> dialog;
    };
    template <class W>
    void follow(W* model, BoundWindow& bound);

    // Held apart so that it is destroyed after the widgets bound to it (see ~MainWindow).
    std::unique_ptr<Form1> form_;
    std::unique_ptr<WindowViews> views_;
    QHash<const Control*, QWidget*> widgets_;
    QPointer<WindowDialog> aboutBox_;
    std::array<BoundWindow, 5> windows_;
    OwnParts* ownParts_ = nullptr;
    bool opened_ = false;  // shown once already
    bool iconPending_ = true;
    std::string pendingLink_;
};

}  // namespace torvik::qt
