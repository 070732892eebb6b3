#pragma once
// Small helpers shared by the QTest programs: open the real window, find a widget of it
// or of a window opened from it by the name of its control, and act on it as a user would.

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "qt/main_window.h"
#include "qt/window_dialog.h"
#include "window/form1.h"

namespace torvik::guitest {

template <class T>
T* widget(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QLatin1String(name));
    if (!found) qFatal("no widget named %s", name);
    return found;
}

// Picks list item `index` with the keyboard, one step at a time from the current item.
inline void pick(QComboBox* list, int index) {
    list->setFocus();
    for (int i = list->currentIndex(); i < index; ++i) QTest::keyClick(list, Qt::Key_Down);
    for (int i = list->currentIndex(); i > index; --i) QTest::keyClick(list, Qt::Key_Up);
}

// Shows the main window as the program does, and waits until it is on the screen (it
// may not be active yet).
inline bool showWindow(qt::MainWindow& window) {
    window.form().window.show();
    return QTest::qWaitForWindowExposed(&window);
}

// Shows the main window as the program does, and waits until it is active.
inline bool openWindow(qt::MainWindow& window) {
    window.form().window.show();
    return QTest::qWaitForWindowActive(&window);
}

// Waits until `window` is the active window and its focus widget has the focus (the
// platform activates a window asynchronously).
inline bool waitActive(QWidget* window) {
    return QTest::qWaitFor([window] {
        return QApplication::activeWindow() == window &&
               (!window->focusWidget() || QApplication::focusWidget() == window->focusWidget());
    });
}

// The real window of a window model opened from the main window; null while it is closed.
template <class W>
qt::WindowDialog* dialogOf(qt::MainWindow& window, W* model) {
    return model ? window.windowFor(model->window) : nullptr;
}

// Clicks `button` of the main window's model and returns the real window of what it
// opened, `opened` of Form1 (&Form1::grafikWindow, ...); null when none opened.
template <class W>
qt::WindowDialog* openFrom(qt::MainWindow& window, PushButton& button, W* (Form1::*opened)()) {
    button.click();
    return dialogOf(window, (window.form().*opened)());
}

// Presses Ctrl+`key` in the main window and returns the real window it opened, as
// openFrom() does.
template <class W>
qt::WindowDialog* openByShortcut(qt::MainWindow& window, Qt::Key key, W* (Form1::*opened)()) {
    QTest::keyClick(&window, key, Qt::ControlModifier);
    return dialogOf(window, (window.form().*opened)());
}

// The about box's window after a click on "?"; its controls are looked up in it, since
// the main window has labels of the same names.
inline QDialog* openAboutBox(qt::MainWindow& window) {
    QTest::mouseClick(widget<QPushButton>(window, "Command1"), Qt::LeftButton);
    return window.aboutBox();
}

// Clicks the button `name` only if it is enabled, as a user can; false when it is not.
inline bool pressEnabled(QWidget& window, const char* name) {
    auto* button = widget<QPushButton>(window, name);
    if (!button->isEnabled()) return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

inline void showPage(QWidget& window, int page) { widget<QTabWidget>(window, "SSTab2")->setCurrentIndex(page); }

// Picks AMD model `model` on the CPU page and types the overclock, key by key.
inline void typeOverclock(QWidget& window, int model, const QString& mhz, const QString& volt) {
    pick(widget<QComboBox>(window, "ComboTipe"), model);
    QTest::keyClicks(widget<QLineEdit>(window, "TextBoxFrek"), mhz);
    QTest::keyClicks(widget<QLineEdit>(window, "TextBoxVolt"), volt);
}

// Computes the overclock wattage on the CPU page: AMD model `model` at the typed values.
inline void computeWattage(QWidget& window, int model, const QString& mhz, const QString& volt) {
    showPage(window, 0);
    typeOverclock(window, model, mhz, volt);
    QTest::mouseClick(widget<QPushButton>(window, "Hitung"), Qt::LeftButton);
}

// The CPU page's worked example (an Athlon XP at 2300 MHz and 1.75 V) in a 30 °C case.
inline void computeWattageAndCase(QWidget& window) {
    computeWattage(window, 24, QStringLiteral("2300"), QStringLiteral("1.75"));
    showPage(window, 1);
    QTest::keyClicks(widget<QLineEdit>(window, "CaseTemp"), QStringLiteral("30"));
}

// Figures in every window: the wattage of AMD model 24 ("Athlon XP 2500+ (Barton)") at
// `mhz` and `volt` (at 2300 MHz and 1.75 V 96.4 W, out of some of Bandingkan's ranges),
// and a cooler's temperature at a 30 °C case.
inline void computeWattageAndCooler(QWidget& window, const QString& mhz = QStringLiteral("2300"),
                                    const QString& volt = QStringLiteral("1.75")) {
    computeWattage(window, 24, mhz, volt);
    showPage(window, 1);
    pick(widget<QComboBox>(window, "MerkHSF"), 7);
    QTest::keyClicks(widget<QLineEdit>(window, "CaseTemp"), QStringLiteral("30"));
    QTest::mouseClick(widget<QPushButton>(window, "Hitung2"), Qt::LeftButton);
}

// A dark desktop's colours, as Adwaita's dark theme gives them.
inline QPalette darkPalette() {
    QPalette dark;
    const QColor window(0x35, 0x35, 0x35), base(0x24, 0x24, 0x24), text(0xee, 0xee, 0xee);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::Button, window);
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::Highlight, QColor(0x35, 0x84, 0xe4));  // Adwaita's blue
        dark.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    return dark;
}

// The rows of a test that runs once in a light palette and once in a dark one.
inline void lightAndDark() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// For one row of lightAndDark(): sets the dark palette or `light`, and puts back the
// palette of before when the test ends, whether it passed or not.
class RowPalette {
public:
    explicit RowPalette(const QPalette& light = QApplication::palette()) : before_(QApplication::palette()) {
        QFETCH(bool, dark);
        QApplication::setPalette(dark ? darkPalette() : light);
    }
    ~RowPalette() { QApplication::setPalette(before_); }
    RowPalette(const RowPalette&) = delete;
    RowPalette& operator=(const RowPalette&) = delete;

private:
    const QPalette before_;
};

}  // namespace torvik::guitest
