#pragma once
// The real main window: the window model with its widgets bound to it.

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "window/form1.h"
#include "qt/about_box.h"
#include "qt/footer_buttons.h"

namespace torvik::qt {

class Binder;
class OwnParts;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    // Runs start-up (the load handler) and builds the widgets from the model.
    MainWindow();
    ~MainWindow() override;

    Form1& form() { return *form_; }
    // The widget bound to a control of the main window.
    QWidget* widgetFor(const Control& control) const { return widgets_.value(&control); }
    // The about box's window; null while the model has no about box.
    AboutBox* aboutBox() const { return aboutBox_; }
    // The footer's extra buttons and the windows they open.
    FooterButtons& footer() { return *footer_; }
    // The button "Prosesor lain", its dialog and the kept list's file.
    OwnParts* ownParts() const { return ownParts_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Makes or drops the about box's window as the model creates or destroys the box.
    void followAboutBox();
    void bindOwnParts(Binder& bind);

    // Held apart so that it is destroyed after the widgets bound to it (see ~MainWindow).
    std::unique_ptr<Form1> form_;
    QHash<const Control*, QWidget*> widgets_;
    QPointer<AboutBox> aboutBox_;
    FooterButtons* footer_ = nullptr;
    OwnParts* ownParts_ = nullptr;
    bool iconPending_ = true;
};

}  // namespace torvik::qt
