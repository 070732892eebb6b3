#pragma once
// Whether every widget of the real windows shows exactly the state of its control in
// the window models: texts, captions and descriptions, checked and enabled states, list
// items, selection and placeholder, colour roles, spin limits, the page in front, the
// focus on the picture, the drawings, the tables' cells, marks and current cell; the
// about box and every window opened from the main window, shown exactly while its
// model is. Returns the first disagreement, or the empty text.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>
#include <string>
#include <type_traits>

#include "qt/drawn_picture.h"
#include "qt/main_window.h"
#include "qt/model_table.h"
#include "qt/plain_text.h"
#include "qt/spin_arrows.h"
#include "qt/theme_colours.h"
#include "qt/window_dialog.h"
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
    if (auto why = sameText("the placeholder", list->placeholderText(), control.placeholder()); !why.empty())
        return why;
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
    auto* label = qobject_cast<QLabel*>(widget);
    if (label->textFormat() != Qt::PlainText) return "may take its text for markup";
    if (auto why = sameText("caption", label->text(), control.caption()); !why.empty()) return why;
    return sameText("description", label->accessibleDescription(), control.description());
}

// Its control's drawing, in the colours of the palette.
inline std::string compare(const Picture& control, QWidget* widget) {
    auto* picture = dynamic_cast<qt::DrawnPicture*>(widget);
    if (!picture) return "not a drawn picture";
    const bool dark = qt::isDark(widget->palette());
    if (control.theme() != (dark ? PictureTheme::Dark : PictureTheme::Light))
        return std::string("its control is drawn for the other palette than the ") + (dark ? "dark" : "light") + " one";
    if (picture->shown() != QByteArray::fromStdString(control.svg())) return "shows another drawing than its control's";
    return sameText("its name", widget->accessibleName(), control.look().caption);
}

inline std::string compare(const Table& control, QWidget* widget) {
    auto* table = qobject_cast<qt::ModelTable*>(widget);
    if (!table) return "not a table";
    if (table->columnCount() != control.columnCount())
        return std::to_string(table->columnCount()) + " columns, its control has " +
               std::to_string(control.columnCount());
    for (int c = 0; c < control.columnCount(); ++c) {
        const QTableWidgetItem* header = table->horizontalHeaderItem(c);
        const std::string& caption = control.columns()[static_cast<std::size_t>(c)];
        if (auto why = sameText("a column", header ? header->text() : QString(), caption); !why.empty()) return why;
    }
    if (table->rowCount() != control.rowCount())
        return std::to_string(table->rowCount()) + " rows, its control has " + std::to_string(control.rowCount());
    const QColor base = table->palette().color(QPalette::Active, QPalette::Base);
    for (int r = 0; r < control.rowCount(); ++r) {
        for (int c = 0; c < control.columnCount(); ++c) {
            const TableCell& cell = control.cell(r, c);
            const QTableWidgetItem* item = table->item(r, c);
            const std::string at = "cell " + std::to_string(r) + "," + std::to_string(c) + ": ";
            if (!item) return at + "missing";
            if (auto why = sameText("text", item->text(), cell.text); !why.empty()) return at + why;
            if (auto why = sameText("detail", item->data(Qt::AccessibleDescriptionRole).toString(), cell.detail);
                !why.empty())
                return at + why;
            if (item->toolTip() != qt::plainToolTip(QString::fromStdString(cell.detail)))
                return at + "its tool tip may take the detail for markup";
            if (auto why = sameFlag("italic", item->font().italic(), cell.mark == CellMark::Dim); !why.empty())
                return at + why;
            if (auto why = sameFlag("bold", item->font().bold(), cell.mark == CellMark::Marked); !why.empty())
                return at + why;
            const bool tinted = item->background().style() != Qt::NoBrush;
            if (auto why = sameFlag("tinted", tinted, cell.mark == CellMark::Marked); !why.empty()) return at + why;
            if (tinted && item->background().color() != qt::markedTint(base)) return at + "the wrong tint";
        }
    }
    // A table that selects rows shows a current row at its first cell.
    const int row = control.currentRow();
    const int column = row < 0                 ? -1
                       : control.selectsRows() ? std::max(control.currentColumn(), 0)
                                               : control.currentColumn();
    if (table->currentRow() != row || table->currentColumn() != column)
        return "current cell " + std::to_string(table->currentRow()) + "," + std::to_string(table->currentColumn()) +
               ", its control has " + std::to_string(row) + "," + std::to_string(column);
    if (row >= 0 && !table->item(row, column)->isSelected()) return "the current cell is not selected";
    if (table->tabKeyNavigation()) return "Tab moves within the table";
    return sameText("its name", table->accessibleName(), control.look().caption);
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

// A window opened from the main window: its real window there exactly while its model
// exists, shown while the model is, with the model's title and controls.
template <class W>
std::string compareWindow(W* model, qt::WindowDialog* dialog, qt::MainWindow& window, const char* name) {
    if (!model) {
        for (const QWidget* shown : window.findChildren<qt::WindowDialog*>(QLatin1String(name)))
            if (shown->isVisible()) return std::string(name) + " is shown without its model";
        return {};
    }
    if (!dialog) return std::string(name) + ": the model has the window, the desktop none";
    if (auto why = sameFlag("visible", dialog->isVisible(), model->window.visible()); !why.empty())
        return std::string(name) + " " + why;
    // (A window without a title has a blank one.)
    if (auto why = sameText("the title", dialog->windowTitle().trimmed(), W::kTitle); !why.empty())
        return std::string(name) + ": " + why;
    std::string why;
    model->forEachControl([&](const auto& control) {
        if (!why.empty()) return;
        QWidget* widget = dialog->widgetFor(control);
        why = widget ? compare(control, widget) : std::string("missing");
        if (!why.empty()) why = std::string(name) + " " + control.look().name + ": " + why;
    });
    return why;
}

template <class W>
std::string compareWindow(W* model, qt::MainWindow& window, const char* name) {
    return compareWindow(model, model ? window.windowFor(model->window) : nullptr, window, name);
}

inline std::string disagreement(qt::MainWindow& window) {
    Form1& form = window.form();
    std::string why = sameFlag("the main window visible", window.isVisible(), form.window.visible());
    auto each = [&](const auto& control) {
        if (!why.empty()) return;
        why = compare(control, window.widgetFor(control));
        if (!why.empty()) why = std::string(control.look().name) + ": " + why;
    };
    form.forEachControl(each);
    form.forEachAddedControl(each);
    if (why.empty()) why = compareWindow(form.aboutBox(), window.aboutBox(), window, "Form2");
    if (why.empty()) why = compareWindow(form.grafikWindow(), window, "GrafikWindow");
    if (why.empty()) why = compareWindow(form.bandingkanWindow(), window, "BandingkanWindow");
    if (why.empty()) why = compareWindow(form.pilihPendinginWindow(), window, "PilihPendinginWindow");
    if (why.empty()) why = compareWindow(form.prosesorLainWindow(), window, "ProsesorLainWindow");
    if (why.empty()) why = compareWindow(form.refrigeranLainWindow(), window, "RefrigeranLainWindow");
    return why;
}

}  // namespace torvik::guitest

// Fails the test with the first disagreement between the real windows and their models.
#define QVERIFY_AGREES(window)                                         \
    do {                                                               \
        const std::string why = torvik::guitest::disagreement(window); \
        QVERIFY2(why.empty(), why.c_str());                            \
    } while (false)
