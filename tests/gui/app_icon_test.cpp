// The window icon comes from pixmaps drawn at build time: every size a window manager
// is handed must be there, and each must be what Qt SVG draws from the icon's SVG.

#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include "qt/app_icon.h"

// The SVG sits in the pictures that the main window registers; no window is made here.
static void registerPictures() { Q_INIT_RESOURCE(pictures); }

class AppIconTest : public QObject {
    Q_OBJECT
private slots:
    void everySizeIsTheSvgDrawing();
};

void AppIconTest::everySizeIsTheSvgDrawing() {
    const QIcon icon = torvik::qt::applicationIcon();
    const QList<QSize> expected = {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    QCOMPARE(icon.availableSizes(), expected);

    registerPictures();
    QSvgRenderer renderer(QStringLiteral(":/pictures/torvik-kalkulator.svg"));
    QVERIFY(renderer.isValid());
    for (const QSize& size : expected) {
        QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), size));
        painter.end();
        const QImage loaded = icon.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(loaded.size(), size);
        QVERIFY2(loaded == drawn.convertToFormat(QImage::Format_ARGB32), qPrintable(QString::number(size.width())));
    }
}

QTEST_MAIN(AppIconTest)
#include "app_icon_test.moc"
