#include "qt/svg_picture.h"

#include <QEvent>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <utility>

namespace torvik::qt {

ThemedSvg::ThemedSvg(QString resource) : resource_(std::move(resource)) {}

ThemedSvg::~ThemedSvg() = default;

void ThemedSvg::render(QPainter& painter, const QRectF& bounds, const QColor& textColour) {
    if (!renderer_ || textColour != colour_) {
        if (source_.isEmpty()) {
            QFile file(resource_);
            if (file.open(QIODevice::ReadOnly)) source_ = file.readAll();
        }
        colour_ = textColour;
        QByteArray coloured = source_;
        coloured.replace("currentColor", textColour.name(QColor::HexRgb).toLatin1());
        renderer_ = std::make_unique<QSvgRenderer>(coloured);
        renderer_->setAspectRatioMode(Qt::KeepAspectRatio);
    }
    renderer_->render(&painter, bounds);
}

bool isPaletteChange(const QEvent* event) {
    return event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange;
}

SvgWidget::SvgWidget(const QString& resource, QWidget* parent) : QWidget(parent), picture_(resource) {}

void SvgWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    picture_.render(painter, rect(), palette().color(QPalette::WindowText));
}

void SvgWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (isPaletteChange(event)) update();
}

ClickablePicture::ClickablePicture(const QString& resource, QWidget* parent) : SvgWidget(resource, parent) {
    setCursor(Qt::PointingHandCursor);
}

void ClickablePicture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace torvik::qt
