#include "qt/circuit_picture.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "window/form1.h"
#include "qt/geometry.h"

namespace torvik::qt {

namespace {
constexpr QSize kDrawingSize{259, 168};
}

// Parsed when first drawn: the page it is on is not in front at start-up.
CircuitPicture::CircuitPicture(QWidget* parent) : SvgWidget(QStringLiteral(":/pictures/cooling-circuit.svg"), parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void CircuitPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor text = palette().color(QPalette::WindowText);
    picture_.render(painter, QRectF(QPointF(0, 0), kDrawingSize), text);
    // One pixel wide, through the middle of the pixels, so that the leaders stay sharp
    // at a device pixel ratio of 1; the square caps close their corners.
    painter.setPen(QPen(text, 1, Qt::SolidLine, Qt::SquareCap));
    const QPointF centre(0.5, 0.5);
    for (const LineLook& line : kPicture1Lines)
        painter.drawLine(QPointF(toPixels(line.x1), toPixels(line.y1)) + centre,
                         QPointF(toPixels(line.x2), toPixels(line.y2)) + centre);
    if (hasFocus()) {
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
    }
}

void CircuitPicture::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    emit focusGained();
}

void CircuitPicture::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
    emit focusLost();
}

}  // namespace torvik::qt
