#include "qt/keyboard.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

namespace torvik::qt {
namespace {

// Presses a page's compute button on Return or Enter in one of the page's inputs.
// The button's own click does nothing while it is disabled.
class PressOnEnter : public QObject {
public:
    PressOnEnter(QObject* parent, QAbstractButton* button) : QObject(parent), button_(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && button_) {
                button_->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QAbstractButton> button_;
};

}  // namespace

void applyKeyboardAndCaptions(Form1& form, const WidgetOf& widgetOf) {
    auto widgetFor = [&form, &widgetOf](auto member) { return widgetOf(form.*member); };

    // Tab: the tab strip, then the controls of each page in reading order (only the
    // page in front is visible, so Tab stays on it), then "?", and round again.
    QWidget* previous = widgetOf(form.SSTab2);
    for (const PageKeys& page : kPageKeys) {
        auto* compute = qobject_cast<QAbstractButton*>(widgetFor(page.compute));
        for (const Focusable& control : page.readingOrder) {
            QWidget* widget = std::visit(widgetFor, control);
            QWidget::setTabOrder(previous, widget);
            previous = widget;
            const bool input = std::holds_alternative<DropDownList Form1::*>(control) ||
                               std::holds_alternative<TextBox Form1::*>(control);
            if (input) widget->installEventFilter(new PressOnEnter(widget, compute));
        }
    }
    QWidget::setTabOrder(previous, widgetOf(form.Command1));

    for (const CaptionOf& pair : kCaptions) {
        QWidget* input = std::visit(widgetFor, pair.input);
        if (const auto* label = std::get_if<Label Form1::*>(&pair.caption)) {
            // A screen reader names the input after its buddy's text.
            static_cast<QLabel*>(widgetFor(*label))->setBuddy(input);
        } else {
            const Control& caption =
                std::visit([&form](auto member) -> const Control& { return form.*member; }, pair.caption);
            input->setAccessibleName(QString::fromUtf8(caption.look().caption));
        }
    }

    for (Label Form1::*result : kResults)
        static_cast<QLabel*>(widgetFor(result))->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

}  // namespace torvik::qt
