#include "qt/svg_picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace torvik::qt {

ClickablePicture::ClickablePicture(const QString& resource, QWidget* parent)
    : QWidget(parent), renderer_(std::make_unique<QSvgRenderer>(resource)) {
    renderer_->setAspectRatioMode(Qt::KeepAspectRatio);
    setCursor(Qt::PointingHandCursor);
}

ClickablePicture::~ClickablePicture() = default;

void ClickablePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer_->render(&painter, rect());
}

void ClickablePicture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace torvik::qt
