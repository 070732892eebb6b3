// On a dark desktop the options, their chosen dots and the fields' edges stand out from the
// pane they are drawn on, measured on the rendered widgets against what surrounds them.

#include <QLineEdit>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QtTest>
#include <map>
#include <utility>
#include <vector>

#include "gui_support.h"
#include "qt/model_table.h"
#include "qt/theme_colours.h"

using namespace torvik::guitest;
using torvik::qt::contrastRatio;
using torvik::qt::MainWindow;

namespace {

constexpr double kNeeded = 3.0;

// The colour most pixels of the image have: the pane behind a widget.
QColor commonest(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    return QColor(std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })
                      ->first);
}

// The strongest contrast any pixel of `area` has against `pane`.
double strongest(const QImage& image, const QRect& area, const QColor& pane) {
    double best = 1;
    for (int y = std::max(0, area.top()); y <= std::min(image.height() - 1, area.bottom()); ++y)
        for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x)
            best = std::max(best, contrastRatio(QColor(image.pixel(x, y)), pane));
    return best;
}

QRect indicatorOf(QRadioButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    QRect rect = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
    const qreal ratio = button->devicePixelRatioF();
    return QRect(QPoint(qRound(rect.left() * ratio), qRound(rect.top() * ratio)), rect.size() * ratio);
}

// Calls check(widget) for each widget of type T shown on each of the three pages.
template <class T, class Check>
void forEachShownOnEveryPage(MainWindow& window, Check check) {
    for (int page = 0; page < 3; ++page) {
        showPage(window, page);
        for (T* widget : window.findChildren<T*>())
            if (widget->isVisible()) check(widget);
    }
}

}  // namespace

class DarkThemeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setPalette(darkPalette()); }

    void optionCirclesAndDotsStandOutFromThePane() {
        MainWindow window;
        QVERIFY(openWindow(window));
        int measured = 0;
        forEachShownOnEveryPage<QRadioButton>(window, [&](QRadioButton* button) {
            for (const bool chosen : {false, true}) {
                button->setChecked(chosen);
                const QImage image = button->grab().toImage();
                const QColor pane = commonest(image);
                const QRect circle = indicatorOf(button);
                const QString name = button->objectName() + (chosen ? QStringLiteral(" chosen") : QString());
                QVERIFY2(strongest(image, circle, pane) >= kNeeded, qPrintable(name));
                if (chosen) {
                    // The dot, at the circle's centre, against the pane and the circle's inside.
                    const QRect dot(circle.center() - QPoint(1, 1), QSize(3, 3));
                    QVERIFY2(strongest(image, dot, pane) >= kNeeded, qPrintable(name));
                }
                ++measured;
            }
        });
        QVERIFY(measured > 4);
    }

    void fieldsHaveAVisibleEdge() {
        MainWindow window;
        QVERIFY(openWindow(window));
        int measured = 0;
        forEachShownOnEveryPage<QLineEdit>(window, [&](QLineEdit* edit) {
            if (!edit->hasFrame()) return;
            QWidget* parent = edit->parentWidget();
            // The field with two pixels of its surroundings: the pane is what lies just outside.
            const QRect around = edit->geometry().adjusted(-2, -2, 2, 2);
            const QImage image = parent->grab(around).toImage();
            const qreal ratio = image.devicePixelRatio();
            const QColor pane(image.pixel(0, image.height() / 2));
            const int edge = qRound(2 * ratio);
            const QRect leftEdge(edge, edge, qRound(2 * ratio), image.height() - 2 * edge);
            QVERIFY2(strongest(image, leftEdge, pane) >= kNeeded, qPrintable(edit->objectName()));
            ++measured;
        });
        QVERIFY(measured > 4);
    }

    // The current cell of Bandingkan and of Pilih pendingin, as drawn, against the cells
    // beside it (plain or tinted).
    void theCurrentCellStandsOutFromItsNeighbours() {
        MainWindow window;
        QVERIFY(openWindow(window));
        computeWattageAndCooler(window);
        struct Shown {
            torvik::qt::WindowDialog* dialog;
            const char* table;
        };
        torvik::Form1& form = window.form();
        const Shown tables[] = {{openFrom(window, form.Bandingkan, &torvik::Form1::bandingkanWindow),
                                 "BandingkanTabel"},
                                {openFrom(window, form.PilihPendingin, &torvik::Form1::pilihPendinginWindow),
                                 "PilihPendinginTabel"}};
        for (const Shown& shown : tables) {
            QVERIFY(shown.dialog && shown.dialog->isVisible());
            auto* table = widget<torvik::qt::ModelTable>(*shown.dialog, shown.table);
            QVERIFY(table->rowCount() >= 3 && table->columnCount() >= 2);
            const int row = 1, column = table->columnCount() > 2 ? 1 : 0;
            table->setCurrentCell(row, column);
            QCoreApplication::processEvents();
            const QImage image = table->viewport()->grab().toImage();
            const qreal ratio = image.devicePixelRatio();
            // A pixel just inside a cell's corner: its background, clear of its text and grid.
            auto background = [&](int r, int c) {
                const QRect cell = table->visualRect(table->model()->index(r, c));
                return QColor(image.pixel(qRound((cell.left() + 2) * ratio), qRound((cell.top() + 2) * ratio)));
            };
            const QColor current = background(row, column);
            std::vector<std::pair<int, int>> beside = {{row - 1, column}, {row + 1, column}};
            // A list of rows marks its whole current row; a grid its cell.
            if (table->selectionBehavior() != QAbstractItemView::SelectRows) beside.emplace_back(row, column + 1);
            for (const auto& [r, c] : beside)
                QVERIFY2(contrastRatio(current, background(r, c)) >= kNeeded,
                         qPrintable(QStringLiteral("%1 %2,%3").arg(shown.table).arg(r).arg(c)));
        }
    }

    // Bandingkan's "… di luar jangkauan" cells say why a value is missing: text that reads
    // at 4.5 : 1 on its cell as drawn, in a light theme and in a dark one.
    void cellsOutOfRangeReadAsText_data() { lightAndDark(); }
    void cellsOutOfRangeReadAsText() {
        const RowPalette palette(QApplication::style()->standardPalette());
        MainWindow window;
        QVERIFY(openWindow(window));
        computeWattage(window, 24, QStringLiteral("2300"), QStringLiteral("1.75"));  // 96.4 W: out of some ranges
        torvik::qt::WindowDialog* dialog = openFrom(window, window.form().Bandingkan, &torvik::Form1::bandingkanWindow);
        QVERIFY(dialog && dialog->isVisible());
        auto* table = widget<torvik::qt::ModelTable>(*dialog, "BandingkanTabel");
        table->setCurrentCell(-1, -1);
        QCoreApplication::processEvents();
        const QImage image = table->viewport()->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        int measured = 0;
        for (int r = 0; r < table->rowCount(); ++r) {
            for (int c = 0; c < table->columnCount(); ++c) {
                if (!table->item(r, c) || !table->item(r, c)->text().contains(QStringLiteral("luar jangkauan")))
                    continue;
                const QRect cell = table->visualRect(table->model()->index(r, c));
                const QRect area(qRound(cell.left() * ratio), qRound(cell.top() * ratio), qRound(cell.width() * ratio),
                                 qRound(cell.height() * ratio));
                const QColor background(image.pixel(area.left() + 2, area.top() + 2));
                const double contrast = strongest(image, area.adjusted(2, 2, -2, -2), background);
                QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1,%2: %3").arg(r).arg(c).arg(contrast)));
                ++measured;
            }
        }
        QVERIFY(measured > 0);
    }
};

QTEST_MAIN(DarkThemeTest)
#include "dark_theme_test.moc"
