#pragma once
// Binds a window opened from the main window: its controls by the binders of every
// window, and its window table (Tab's order, the default button and Enter, Escape, the
// focus, the captions and the selectable results) onto the widgets, in one WindowDialog.

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <type_traits>
#include <variant>
#include <vector>

#include "qt/accessible_widgets.h"
#include "qt/binder.h"
#include "qt/keyboard.h"
#include "qt/window_dialog.h"
#include "window/window_tables.h"

namespace torvik::qt {

// Each window's table.
inline const WindowTable<Form2>& windowTableOf(const Form2&) { return kAboutTable; }
inline const WindowTable<GrafikWindow>& windowTableOf(const GrafikWindow&) { return kGrafikTable; }
inline const WindowTable<BandingkanWindow>& windowTableOf(const BandingkanWindow&) { return kBandingkanTable; }
inline const WindowTable<PilihPendinginWindow>& windowTableOf(const PilihPendinginWindow&) {
    return kPilihPendinginTable;
}
inline const WindowTable<ProsesorLainWindow>& windowTableOf(const ProsesorLainWindow&) { return kProsesorLainTable; }
inline const WindowTable<RefrigeranLainWindow>& windowTableOf(const RefrigeranLainWindow&) {
    return kRefrigeranLainTable;
}

// Makes the window of `model` over `mainWindow`; `opener` takes the focus back when it closes.
template <class W>
WindowDialog* bindWindow(W& model, QWidget* mainWindow, QWidget* opener) {
    const WindowTable<W>& table = windowTableOf(model);
    auto* dialog = new WindowDialog(model.window, W::kTitle, W::kClientArea, mainWindow);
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
    // Enter in the inputs of a frame presses that frame's button.
    for (const EnterKey<W>& enter : table.enterKeys) {
        auto* button = static_cast<QAbstractButton*>(widgetOf(enter.button));
        model.forEachControl([&](auto& control) {
            using Kind = std::decay_t<decltype(control)>;
            if constexpr (std::is_same_v<Kind, TextBox> || std::is_same_v<Kind, DropDownList>)
                if (control.look().parent == enter.container) pressOnEnter(dialog->widgetFor(control), button);
        });
    }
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
    dialog->setKeys({[&model] { model.close(); }, table.escapeCloses, std::visit(widgetOf, table.firstFocus), opener});
    return dialog;
}

}  // namespace torvik::qt
