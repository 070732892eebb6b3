#pragma once
// Binds a window opened from the main window: its controls by the binders of every
// window, and its window table (Tab's order, the default button, Escape, the focus,
// the captions and the selectable results) onto the widgets, in one WindowDialog.

#include <QLabel>
#include <QPushButton>
#include <variant>
#include <vector>

#include "qt/accessible_widgets.h"
#include "qt/binder.h"
#include "qt/model_table.h"
#include "qt/window_dialog.h"
#include "window/window_tables.h"

namespace torvik::qt {

// Each window's table.
inline const WindowTable<GrafikWindow>& windowTableOf(const GrafikWindow&) { return kGrafikTable; }
inline const WindowTable<BandingkanWindow>& windowTableOf(const BandingkanWindow&) { return kBandingkanTable; }
inline const WindowTable<PilihPendinginWindow>& windowTableOf(const PilihPendinginWindow&) {
    return kPilihPendinginTable;
}

// The width of each column of a window's table.
inline void applyColumnWidths(GrafikWindow&, const WindowDialog&) {}
inline void applyColumnWidths(BandingkanWindow& model, const WindowDialog& dialog) {
    static_cast<ModelTable*>(dialog.widgetFor(model.BandingkanTabel))->setColumnWidths(kCompareColumnWidths);
}
inline void applyColumnWidths(PilihPendinginWindow& model, const WindowDialog& dialog) {
    static_cast<ModelTable*>(dialog.widgetFor(model.PilihPendinginTabel))->setColumnWidths(kRankingColumnWidths);
}

// Makes the window of `model` over `mainWindow`; `opener` takes the focus back when it closes.
template <class W>
WindowDialog* bindWindow(W& model, QWidget* mainWindow, QWidget* opener) {
    const WindowTable<W>& table = windowTableOf(model);
    auto* dialog = new WindowDialog(model.window, mainWindow);
    std::vector<const Label*> results;
    for (Label W::*result : table.results) results.push_back(&(model.*result));
    Binder bind(dialog->clientArea(), model.window.look().parent, std::move(results));
    model.forEachControl([&](auto& control) { dialog->adopt(control, bind(control)); });
    auto widgetOf = [&](auto member) { return dialog->widgetFor(model.*member); };

    QWidget* previous = nullptr;
    for (const WindowFocusable<W>& stop : table.readingOrder) {
        QWidget* widget = std::visit(widgetOf, stop);
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    if (table.defaultButton) static_cast<QPushButton*>(widgetOf(table.defaultButton))->setDefault(true);
    for (const WindowCaption<W>& caption : table.captions) {
        auto* label = static_cast<QLabel*>(widgetOf(caption.caption));
        QWidget* input = std::visit(widgetOf, caption.input);
        // An input is named after its buddy; a result is read as its caption and its value.
        if (std::holds_alternative<Label W::*>(caption.input))
            describeResult(static_cast<QLabel*>(input), label->text(), {});
        else
            label->setBuddy(input);
    }
    for (Label W::*result : table.results)
        static_cast<QLabel*>(widgetOf(result))->setTextInteractionFlags(Qt::TextSelectableByMouse);
    applyColumnWidths(model, *dialog);
    dialog->setKeys({[&model] { model.close(); }, table.escapeCloses, std::visit(widgetOf, table.firstFocus), opener});
    return dialog;
}

}  // namespace torvik::qt
