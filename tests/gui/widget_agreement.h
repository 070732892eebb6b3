#pragma once
// Whether every widget of the real window shows exactly the state of its control in
// the window model: texts, captions, checked and enabled states, list items and
// selection, colour roles, spin limits, the page in front, the focus on the picture,
// and the about box. Returns the first disagreement, or the empty text.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <string>
#include <type_traits>

#include "qt/main_window.h"
#include "qt/spin_arrows.h"
#include "window/form1.h"

namespace torvik::guitest {

inline std::string quoted(const QString& text) {
    return '"' + (text.size() > 60 ? text.left(60) + QStringLiteral("...") : text).toStdString() + '"';
}

inline std::string sameText(const char* what, const QString& shown, const std::string& model) {
    const QString expected = QString::fromStdString(model);
    if (shown == expected) return {};
    return std::string(what) + " shows " + quoted(shown) + ", its control holds " + quoted(expected);
}

inline std::string sameFlag(const char* what, bool shown, bool model) {
    if (shown == model) return {};
    return std::string(what) + (shown ? " is on" : " is off") + " but its control says " + (model ? "on" : "off");
}

// An input's colour role: the name it carries and the base colour it paints with.
inline std::string sameRole(QWidget* widget, BackColour role) {
    const bool window = role == BackColour::Window;
    const QString name = window ? QStringLiteral("Window") : QStringLiteral("ButtonFace");
    if (widget->property("backColour").toString() != name)
        return "colour role " + quoted(widget->property("backColour").toString()) + ", its control has " + quoted(name);
    const QPalette desktop = QApplication::palette(widget);
    const QColor expected = desktop.color(QPalette::Active, window ? QPalette::Base : QPalette::Button);
    if (widget->palette().color(QPalette::Active, QPalette::Base) != expected) return "paints the wrong base colour";
    return {};
}

inline std::string compare(const TabControl& control, QWidget* widget) {
    auto* tabs = qobject_cast<QTabWidget*>(widget);
    if (tabs->currentIndex() != control.page())
        return "page " + std::to_string(tabs->currentIndex()) + " in front, the model has " +
               std::to_string(control.page());
    if (tabs->count() != control.pageCount()) return "wrong number of pages";
    for (int i = 0; i < control.pageCount(); ++i)
        if (auto why = sameText("a tab", tabs->tabText(i), control.caption(i)); !why.empty()) return why;
    return {};
}

inline std::string compare(const OptionButton& control, QWidget* widget) {
    auto* button = qobject_cast<QRadioButton*>(widget);
    if (auto why = sameFlag("checked", button->isChecked(), control.chosen()); !why.empty()) return why;
    return sameText("caption", button->text(), control.look().caption);
}

inline std::string compare(const DropDownList& control, QWidget* widget) {
    auto* list = qobject_cast<QComboBox*>(widget);
    if (list->count() != control.count())
        return std::to_string(list->count()) + " items, its control has " + std::to_string(control.count());
    for (int i = 0; i < control.count(); ++i)
        if (auto why = sameText("an item", list->itemText(i), control.item(i)); !why.empty()) return why;
    if (list->currentIndex() != control.selectedIndex())
        return "item " + std::to_string(list->currentIndex()) + " selected, its control has " +
               std::to_string(control.selectedIndex());
    if (auto why = sameText("the field", list->currentText(), control.text()); !why.empty()) return why;
    if (auto why = sameFlag("enabled", list->isEnabled(), control.enabled()); !why.empty()) return why;
    return sameRole(list, control.background());
}

inline std::string compare(const TextBox& control, QWidget* widget) {
    auto* edit = qobject_cast<QLineEdit*>(widget);
    if (auto why = sameText("text", edit->text(), control.text()); !why.empty()) return why;
    if (auto why = sameFlag("enabled", edit->isEnabled(), control.enabled()); !why.empty()) return why;
    if (auto why = sameFlag("read-only", edit->isReadOnly(), !control.userEditable()); !why.empty()) return why;
    return sameRole(edit, control.background());
}

inline std::string compare(const Label& control, QWidget* widget) {
    return sameText("caption", qobject_cast<QLabel*>(widget)->text(), control.caption());
}

inline std::string compare(const PushButton& control, QWidget* widget) {
    auto* button = qobject_cast<QPushButton*>(widget);
    if (auto why = sameFlag("enabled", button->isEnabled(), control.enabled()); !why.empty()) return why;
    return sameText("caption", button->text(), control.look().caption);
}

inline std::string compare(const SpinButton& control, QWidget* widget) {
    auto* arrows = qobject_cast<qt::SpinArrows*>(widget);
    if (auto why = sameFlag("the up arrow", arrows->canStepUp(), control.value() < control.maximum()); !why.empty())
        return why + " (value " + std::to_string(control.value()) + ")";
    if (auto why = sameFlag("the down arrow", arrows->canStepDown(), control.value() > control.minimum()); !why.empty())
        return why + " (value " + std::to_string(control.value()) + ", minimum " + std::to_string(control.minimum()) +
               ")";
    return sameFlag("enabled", arrows->isEnabled(), true);
}

// The model's focus on the picture is where the window's keys go.
inline std::string compare(const PictureBox& control, QWidget* widget) {
    if (control.hasFocus() && widget->window()->focusWidget() != widget)
        return "the model gives it the focus, the window has it elsewhere";
    return {};
}

// Images and frames show no state of their own.
inline std::string compare(const Control&, QWidget*) { return {}; }

inline std::string compareAboutBox(qt::MainWindow& window) {
    Form2* model = window.form().aboutBox();
    qt::AboutBox* box = window.aboutBox();
    if (!model) return box ? "the about box is there without its model" : std::string();
    if (!box) return "the model has an about box, the window none";
    if (box->isVisible() != model->visible())
        return std::string("the about box ") + sameFlag("visible", box->isVisible(), model->visible());
    std::string why;
    model->forEachControl([&](const auto& control) {
        if (!why.empty()) return;
        QWidget* widget = box->findChild<QWidget*>(QLatin1String(control.look().name));
        why = widget ? compare(control, widget) : std::string("missing");
        if (!why.empty()) why = std::string("about box ") + control.look().name + ": " + why;
    });
    return why;
}

inline std::string disagreement(qt::MainWindow& window) {
    Form1& form = window.form();
    std::string why = sameFlag("the main window visible", window.isVisible(), form.window.visible());
    form.forEachControl([&](const auto& control) {
        if (!why.empty()) return;
        why = compare(control, window.widgetFor(control));
        if (!why.empty()) why = std::string(control.look().name) + ": " + why;
    });
    return why.empty() ? compareAboutBox(window) : why;
}

}  // namespace torvik::guitest
