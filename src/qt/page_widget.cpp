/*
 * Remembers each child's rectangle in tab-control coordinates and works out its place in the page
 * again after a move or resize; until the first of these the offset is zero.
 */
#include "qt/page_widget.h"

namespace torvik::qt {

void PageWidget::place(QWidget* child, const QRect& inTabControl) {
    children_.emplace_back(child, inTabControl);
    child->setGeometry(inTabControl.translated(-offset_));
}

void PageWidget::placeAgain(QWidget* child, const QRect& inTabControl) {
    for (auto& [placed, rect] : children_)
        if (placed == child) rect = inTabControl;
    child->setGeometry(inTabControl.translated(-offset_));
}

void PageWidget::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    placeChildren();
}

void PageWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeChildren();
}

void PageWidget::placeChildren() {
    const QPoint offset = mapTo(tabControl_, QPoint(0, 0));
    if (placed_ && offset == offset_) return;
    placed_ = true;
    offset_ = offset;
    // With the page at (4, 26), a rectangle at (10, 40) lands at (6, 14); its size stays.
    for (const auto& [child, rect] : children_) child->setGeometry(rect.translated(-offset_));
}

}  // namespace torvik::qt
