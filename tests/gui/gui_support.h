#pragma once
// Small helpers shared by the QTest programs: find a widget of the real window by the
// name of its control, and act on it as a user would.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "qt/main_window.h"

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

inline void showPage(QWidget& window, int page) { widget<QTabWidget>(window, "SSTab2")->setCurrentIndex(page); }

// Computes the overclock wattage on the CPU page: AMD model `model` at the typed values.
inline void computeWattage(QWidget& window, int model, const QString& mhz, const QString& volt) {
    showPage(window, 0);
    pick(widget<QComboBox>(window, "ComboTipe"), model);
    QTest::keyClicks(widget<QLineEdit>(window, "TextBoxFrek"), mhz);
    QTest::keyClicks(widget<QLineEdit>(window, "TextBoxVolt"), volt);
    QTest::mouseClick(widget<QPushButton>(window, "Hitung"), Qt::LeftButton);
}

}  // namespace torvik::guitest
