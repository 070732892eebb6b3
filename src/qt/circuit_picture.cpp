#include "qt/circuit_picture.h"

#include <QPainter>
#include <QSvgRenderer>

#include "window/form1.h"
#include "qt/geometry.h"

namespace torvik::qt {

namespace {
constexpr QSize kDrawingSize{259, 168};
}

CircuitPicture::CircuitPicture(QWidget* parent)
    : QWidget(parent) {
    setFocusPolicy(Qt::ClickFocus);
}

CircuitPicture::~CircuitPicture() = default;

void CircuitPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Parsed when first drawn: the page it is on is not in front at start-up.
    if (!drawing_) drawing_ = std::make_unique<QSvgRenderer>(QStringLiteral(":/pictures/cooling-circuit.svg"));
    drawing_->render(&painter, QRectF(QPointF(0, 0), kDrawingSize));
    // One pixel wide, through the middle of the pixels, so that the leaders stay sharp
    // at a device pixel ratio of 1; the square caps close their corners.
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::SolidLine, Qt::SquareCap));
    const QPointF centre(0.5, 0.5);
    for (const LineLook& line : kPicture1Lines)
        painter.drawLine(QPointF(toPixels(line.x1), toPixels(line.y1)) + centre,
                         QPointF(toPixels(line.x2), toPixels(line.y2)) + centre);
}

void CircuitPicture::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    emit focusLost();
}

}  // namespace torvik::qt
