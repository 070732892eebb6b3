// The footer on the real window, light and dark (and at scale 2, see CMakeLists.txt):
// "?" and the version label where they were; one menu button 22 pixels tall in a face
// no smaller than theirs, between them and under the tab control, its caption readable
// on its face; its menu holds every footer button in the footer's order, each entry
// doing what the button does, the buttons themselves out of sight.

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <map>

#include "gui_support.h"
#include "qt/theme_colours.h"
#include "window/window_tables.h"

using namespace torvik;
using namespace torvik::guitest;
using torvik::qt::contrastRatio;
using torvik::qt::MainWindow;

namespace {

// The strongest contrast any pixel of the image has against its commonest colour.
double captionContrast(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    const QColor face(
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first);
    double best = 1;
    // Inside the frame: the caption's pixels only.
    for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y)
        for (int x = image.width() / 4; x < image.width() * 3 / 4; ++x)
            best = std::max(best, contrastRatio(QColor(image.pixel(x, y)), face));
    return best;
}

}  // namespace

class FooterTest : public QObject {
    Q_OBJECT

private slots:
    void theMenuButtonCanBeReadAndHit_data() { lightAndDark(); }
    void theMenuButtonCanBeReadAndHit() {
        const RowPalette palette;
        MainWindow window;
        QVERIFY(openWindow(window));
        auto* help = widget<QPushButton>(window, "Command1");
        auto* version = widget<QLabel>(window, "Label2");
        auto* tabs = widget<QTabWidget>(window, "SSTab2");
        auto* menuButton = widget<QPushButton>(window, "FooterMenu");
        QCOMPARE(help->geometry(), QRect(480, 304, 17, 12));  // "?" has not moved
        QCOMPARE(version->geometry().topLeft(), QPoint(8, 304));
        QVERIFY(menuButton->isVisible());
        const QRect place = menuButton->geometry();
        // In the footer's room: under the tab control, between the version and "?", at most
        // 22 pixels tall with 8 pt text, in the window's 502 x 320.
        QCOMPARE(window.size(), QSize(502, 320));
        QVERIFY2(place.height() <= 22, qPrintable(QString::number(place.height())));
        QVERIFY(place.left() > version->geometry().right() && place.right() < help->geometry().left());
        QVERIFY(place.top() > tabs->geometry().bottom() && place.bottom() < window.height());
        QVERIFY(menuButton->font().pointSizeF() >= 8);
        QVERIFY(menuButton->fontMetrics().height() < place.height());
        QVERIFY(menuButton->sizeHint().width() <= place.width());
        const double contrast = captionContrast(menuButton->grab().toImage());
        QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
        QCOMPARE(menuButton->toolTip(), menuButton->accessibleDescription());
        QVERIFY(!menuButton->toolTip().isEmpty());

        // The menu: every footer button, in order, with its shortcut; the buttons out of sight.
        QMenu* menu = menuButton->menu();
        QVERIFY(menu);
        const QList<QAction*> entries = menu->actions();
        QCOMPARE(entries.size(), qsizetype(std::size(kFooterButtons)));
        for (std::size_t i = 0; i < std::size(kFooterButtons); ++i) {
            const PushButton& button = window.form().*kFooterButtons[i].button;
            QCOMPARE(entries[qsizetype(i)]->text(), QString::fromUtf8(button.look().caption) + QLatin1Char('\t') +
                                                        QString::fromLatin1(kFooterButtons[i].shortcut));
            QCOMPARE(entries[qsizetype(i)]->toolTip(), QString::fromUtf8(kFooterButtons[i].toolTip));
            QVERIFY(!window.widgetFor(button)->isVisible());
        }

        // Opened from the keyboard, an entry opens its window as the button does.
        menuButton->setFocus();
        QTimer::singleShot(0, menu, [menu] {
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QTest::keyClick(menuButton, Qt::Key_Space);
        QTRY_VERIFY(window.form().grafikWindow() != nullptr);
        for (QAction* entry : entries) entry->trigger();
        QVERIFY(window.form().bandingkanWindow() && window.form().pilihPendinginWindow());
    }
};

QTEST_MAIN(FooterTest)
#include "footer_test.moc"
