#pragma once
// Applies the window's keyboard and screen-reader tables to its widgets.

#include <QAbstractButton>
#include <QWidget>
#include <functional>

#include "window/form1.h"
#include "window/window_tables.h"

namespace torvik::qt {

// The widget bound to a control of the window.
using WidgetOf = std::function<QWidget*(const Control&)>;

// Enter or Return in `input` presses `button` (its click does nothing while it is disabled).
void pressOnEnter(QWidget* input, QAbstractButton* button);

// Sets the tab order, the Enter key, the captions, the selectable results, the footer's
// shortcuts and Picture1's keys on the widgets bound to the controls of `form`.
void applyKeyboardAndCaptions(Form1& form, const WidgetOf& widgetOf);

}  // namespace torvik::qt
