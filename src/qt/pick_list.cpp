#include "qt/pick_list.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace torvik::qt {

PickList::PickList(QWidget* parent) : QComboBox(parent) { setEditable(false); }

int PickList::fieldWidth() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The label is drawn one pixel in from each side of the field.
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width() - 2;
}

void PickList::selectionChanged() {
    const QString text = currentText();
    setToolTip(fontMetrics().horizontalAdvance(text) > fieldWidth() ? text : QString());
}

void PickList::paintEvent(QPaintEvent*) {
    // As QComboBox paints itself, with the label shortened to the field.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, fieldWidth());
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void PickList::resizeEvent(QResizeEvent* event) {
    QComboBox::resizeEvent(event);
    selectionChanged();
}

}  // namespace torvik::qt
