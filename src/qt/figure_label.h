#pragma once
// A selectable bold label for a figure the extra windows show.

#include <QLabel>

namespace torvik::qt {

inline QLabel* makeFigureLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

}  // namespace torvik::qt
