// The vendors' wordmarks are drawn from their path data without Qt SVG. They must come
// out as Qt SVG drew them, to the pixel, at every size, pixel ratio and text colour; and
// an SVG that is more than one plain outline is left to Qt SVG, so that it is never drawn
// wrongly.

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "qt/outline_picture.h"
#include "qt/svg_picture.h"

using namespace torvik::qt;

namespace {

template <typename Picture>
QImage drawn(Picture& picture, QSize size, qreal ratio, QColor colour) {
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    picture.render(painter, QRectF(QPointF(0, 0), QSizeF(size)), colour);
    return image;
}

std::string resourceText(const QString& resource) {
    QFile file(resource);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

}  // namespace

class OutlinePictureTest : public QObject {
    Q_OBJECT

private slots:
    void drawsTheLogosAsQtSvgDoes_data() {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QColor>("colour");
        const struct {
            const char* tag;
            QSize size;
            qreal ratio;
            QColor colour;
        } cases[] = {
            {"as placed", {75, 20}, 1, QColor(0, 0, 0)},
            {"dark theme", {75, 20}, 1, QColor(238, 238, 236)},
            {"twice the size", {75, 20}, 2, QColor(0, 0, 0)},
            {"fractional ratio, wide box", {90, 20}, 1.5, QColor(200, 30, 30)},
            {"tall box, colour with alpha", {40, 40}, 1, QColor(0, 0, 255, 128)},
        };
        for (const char* logo : {"logo-amd.svg", "logo-intel.svg", "logo-via.svg"})
            for (const auto& c : cases)
                QTest::addRow("%s, %s", logo, c.tag)
                    << QStringLiteral(":/pictures/") + QLatin1String(logo) << c.size << c.ratio << c.colour;
    }

    void drawsTheLogosAsQtSvgDoes() {
        QFETCH(QString, resource);
        QFETCH(QSize, size);
        QFETCH(qreal, ratio);
        QFETCH(QColor, colour);
        QVERIFY2(readOutline(resourceText(resource)), "a logo is no longer one plain outline");
        OutlinePicture outline(resource);
        ThemedSvg svg(resource);
        const QImage mine = drawn(outline, size, ratio, colour);
        QCOMPARE(mine, drawn(svg, size, ratio, colour));
        QVERIFY(mine != drawn(svg, size, ratio, QColor(255, 255, 0)));  // the colour is the text's
    }

    void takesOnlyWhatItDrawsAsQtSvgWould_data() {
        QTest::addColumn<QByteArray>("svg");
        QTest::addColumn<int>("elements");  // of the path; -1 where the SVG is left to Qt SVG
        const QByteArray head = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10' viewBox='0 0 10 10'>";
        const struct {
            const char* tag;
            QByteArray body;
            int elements;
        } cases[] = {
            {"outline", "<path fill='currentColor' d='M1 1L9 1C9 5 5 9 1 9Z'/>", 6},
            {"repeated numbers, commas", "<path fill='currentColor' d='M1,1 9,1 9,9Z'/>", 4},
            {"relative command", "<path fill='currentColor' d='m1 1l8 0z'/>", -1},
            {"arc", "<path fill='currentColor' d='M1 1A4 4 0 0 1 9 9Z'/>", -1},
            {"numbers missing", "<path fill='currentColor' d='M1 1L9Z'/>", -1},
            {"another colour", "<path fill='#ff0000' d='M1 1L9 1Z'/>", -1},
            {"no fill given", "<path d='M1 1L9 1Z'/>", -1},
            {"stroked", "<path fill='currentColor' stroke='red' d='M1 1L9 1Z'/>", -1},
            {"transformed", "<path fill='currentColor' transform='scale(2)' d='M1 1L9 1Z'/>", -1},
            {"two paths", "<path fill='currentColor' d='M1 1L9 1Z'/><path fill='currentColor' d='M1 1L9 1Z'/>", -1},
            {"a group", "<g><path fill='currentColor' d='M1 1L9 1Z'/></g>", -1},
            {"unclosed attribute", "<path fill='currentColor' d='M1 1L9 1Z/>", -1},
        };
        for (const auto& c : cases) QTest::addRow("%s", c.tag) << head + c.body + "</svg>" << c.elements;
        QTest::addRow("no view box") << QByteArray(
                                            "<svg width='10' height='10'><path fill='currentColor' "
                                            "d='M1 1L9 1Z'/></svg>")
                                     << -1;
        QTest::addRow("empty view box") << QByteArray(
                                               "<svg viewBox='0 0 0 10'><path fill='currentColor' "
                                               "d='M1 1L9 1Z'/></svg>")
                                        << -1;
        QTest::addRow("text after the end") << head + "<path fill='currentColor' d='M1 1L9 1Z'/></svg><svg>" << -1;
        QTest::addRow("cut short") << head + "<path fill='currentColor' d='M1 1L9 1Z'/>" << -1;
    }

    void takesOnlyWhatItDrawsAsQtSvgWould() {
        QFETCH(QByteArray, svg);
        svg.replace('\'', '"');  // the cases are written with single quotes
        QFETCH(int, elements);
        const std::optional<Outline> outline = readOutline({svg.constData(), static_cast<std::size_t>(svg.size())});
        QCOMPARE(outline ? outline->path.elementCount() : -1, elements);
        if (outline) QCOMPARE(outline->path.fillRule(), Qt::WindingFill);  // SVG's nonzero
    }

    void leavesAnyOtherPictureToQtSvg() {
        const QString circuit = QStringLiteral(":/pictures/cooling-circuit.svg");
        QVERIFY(!readOutline(resourceText(circuit)));
        OutlinePicture outline(circuit);
        ThemedSvg svg(circuit);
        QCOMPARE(drawn(outline, {120, 90}, 1, Qt::black), drawn(svg, {120, 90}, 1, Qt::black));
    }
};

QTEST_MAIN(OutlinePictureTest)
#include "outline_picture_test.moc"
