/*
 * Renders one SVG resource into a separate pixmap for each size and collects them in a QIcon.
 */
#include "qt/app_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace torvik::qt {

QIcon applicationIcon() {
    QSvgRenderer renderer(QStringLiteral(":/pictures/torvik-kalkulator.svg"));
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        // A new QPixmap starts with undefined pixels, which would show through the drawing's clear
        // areas.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, size, size));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace torvik::qt
