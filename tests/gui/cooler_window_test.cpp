// "Pilih pendingin" in the real windows: opened by its button and by Ctrl+P, it ranks
// the coolers as the core does for the limit typed in "Grafik", at once; a row picked by
// a double click or Enter puts the cooler on the Heatsink Fan page, whose HITUNG then
// shows the row's temperature, and leaves the focus in the window; the lines of the increase over stock under the
// results.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "gui_support.h"
#include "numbers/number_text.h"
#include "qt/model_table.h"
#include "views/cooler_ranking.h"
#include "views/over_stock.h"
#include "widget_agreement.h"

using namespace torvik;
using namespace torvik::guitest;
using torvik::qt::MainWindow;

namespace {

qt::ModelTable* openRanking(MainWindow& window) {
    QTest::mouseClick(widget<QPushButton>(window, "PilihPendingin"), Qt::LeftButton);
    qt::WindowDialog* ranking = dialogOf(window, window.form().pilihPendinginWindow());
    if (!ranking || !ranking->isVisible()) return nullptr;
    return widget<qt::ModelTable>(*ranking, "PilihPendinginTabel");
}

QRect rowRect(QTableWidget* table, int row) { return table->visualRect(table->model()->index(row, 0)); }

// The first row under the limit after `from`.
int markedRowAfter(const Table& table, int from) {
    for (int row = from + 1; row < table.rowCount(); ++row)
        if (table.cell(row, 0).mark == CellMark::Marked) return row;
    return -1;
}

}  // namespace

class CoolerWindowTest : public QObject {
    Q_OBJECT

private slots:
    void aDoubleClickedRowIsComputedByTheHeatsinkPage() {
        MainWindow window;
        QVERIFY(openWindow(window));
        QVERIFY(!window.form().pilihPendinginWindow());
        computeWattageAndCase(window);
        qt::ModelTable* table = openRanking(window);
        QVERIFY(table);
        const CoolerRanking core = RankEveryCooler(window.form(), kDefaultTemperatureLimit);
        QCOMPARE(table->rowCount(), static_cast<int>(core.rows.size()));
        QVERIFY(table->item(0, 0)->text().endsWith(QString::fromStdString(core.rows.front().name)));
        QVERIFY_AGREES(window);

        // A row out of the middle, under the limit: picked by a double click.
        const Table& model = window.form().pilihPendinginWindow()->PilihPendinginTabel;
        const int row = markedRowAfter(model, 3);
        QVERIFY(row > 0);
        const QString name = table->item(row, 0)->text();
        const QString temperature = table->item(row, 2)->text();
        showPage(window, 0);
        QTest::mouseClick(widget<QRadioButton>(window, "Cek2"), Qt::LeftButton);  // first another mode
        table->scrollToItem(table->item(row, 0));
        const QPoint at = rowRect(table, row).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(model.currentRow(), row);  // the user's move reaches the model
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(widget<QTabWidget>(window, "SSTab2")->currentIndex(), 1);
        QVERIFY(widget<QRadioButton>(window, "Cek1")->isChecked());
        QVERIFY(name.endsWith(widget<QComboBox>(window, "MerkHSF")->currentText()));
        auto* compute = widget<QPushButton>(window, "Hitung2");
        QVERIFY(compute->isEnabled());
        QVERIFY(widget<QLabel>(window, "OCTemp")->text().isEmpty());  // computed only on HITUNG
        QTest::mouseClick(compute, Qt::LeftButton);
        // The table writes the number as a sentence does, the label with the window's point.
        QCOMPARE(QString::fromStdString(SentenceNumber(widget<QLabel>(window, "OCTemp")->text().toStdString())),
                 temperature);
        QCOMPARE(widget<QLabel>(window, "SelisihTemperatur")->text(),
                 QString::fromStdString(TemperatureIncreaseLine(window.form())));
        QVERIFY(!widget<QLabel>(window, "SelisihTemperatur")->text().isEmpty());
        // The picked cooler is still the current row, wherever the ranking moved it.
        QCOMPARE(table->item(model.currentRow(), 0)->text(), name);
        QVERIFY_AGREES(window);
    }

    // It opens beside the main window, not over the inputs it ranks for, where the screen has room.
    void itOpensBesideTheMainWindow() {
        MainWindow window;
        const QRect screen = window.screen()->availableGeometry();
        window.move(screen.topLeft());
        QVERIFY(openWindow(window));
        computeWattageAndCase(window);
        QVERIFY(openRanking(window));
        qt::WindowDialog* ranking = dialogOf(window, window.form().pilihPendinginWindow());
        const QRect main = window.frameGeometry(), shown = ranking->frameGeometry();
        const bool room =
            main.right() + 8 + shown.width() <= screen.right() || main.bottom() + 8 + shown.height() <= screen.bottom();
        if (!room) QSKIP("no room beside the window on this screen (the wide-screen run has it)");
        QVERIFY2(!shown.intersects(main), qPrintable(QStringLiteral("window %1,%2 %3x%4, ranking at %5,%6")
                                                         .arg(main.x())
                                                         .arg(main.y())
                                                         .arg(main.width())
                                                         .arg(main.height())
                                                         .arg(shown.x())
                                                         .arg(shown.y())));
        QVERIFY(screen.contains(shown));
    }

    void enterPicksTheCurrentRowAndCtrlPOpensTheWindow() {
        MainWindow window;
        QVERIFY(openWindow(window));
        computeWattageAndCase(window);
        qt::WindowDialog* ranking = openByShortcut(window, Qt::Key_P, &Form1::pilihPendinginWindow);
        QVERIFY(ranking && ranking->isVisible());
        QVERIFY(waitActive(ranking));
        auto* table = widget<qt::ModelTable>(*ranking, "PilihPendinginTabel");
        QCOMPARE(QApplication::focusWidget(), table);  // the window's first stop
        QTest::keyClick(table, Qt::Key_Down);          // the first row
        QTest::keyClick(table, Qt::Key_End);           // the last: the hottest cooler, over the limit
        const Table& model = window.form().pilihPendinginWindow()->PilihPendinginTabel;
        const int last = table->rowCount() - 1;
        QCOMPARE(model.currentRow(), last);
        QVERIFY(model.cell(last, 0).mark != CellMark::Marked);
        const QString temperature = table->item(last, 2)->text();
        const CoolerSource source = RankEveryCooler(window.form(), kDefaultTemperatureLimit).rows.back().source;
        QTest::keyClick(table, Qt::Key_Return);
        QVERIFY(window.form().pilihPendinginWindow());  // Enter picks; it closes nothing
        QCOMPARE(widget<QComboBox>(window, "MerkHSF")->currentIndex(), source.cooler);
        // The window keeps the focus on its table, and Escape still closes it.
        QTest::qWait(50);
        QCOMPARE(QApplication::activeWindow(), ranking);
        QCOMPARE(QApplication::focusWidget(), table);
        QTest::keyClick(table, Qt::Key_Escape);
        QVERIFY(!window.form().pilihPendinginWindow());
        QTest::mouseClick(widget<QPushButton>(window, "Hitung2"), Qt::LeftButton);
        // The table writes the number as a sentence does, the label with the window's point.
        QCOMPARE(QString::fromStdString(SentenceNumber(widget<QLabel>(window, "OCTemp")->text().toStdString())),
                 temperature);
        QVERIFY_AGREES(window);
    }

    void withoutAWattageTheWindowSaysSoAndFollowsTheInputs() {
        MainWindow window;
        QVERIFY(openWindow(window));
        QVERIFY(openRanking(window));
        qt::WindowDialog* ranking = dialogOf(window, window.form().pilihPendinginWindow());
        const CoolerRanking none = RankEveryCooler(window.form(), kDefaultTemperatureLimit);
        QVERIFY(!none.missing.empty());
        QCOMPARE(widget<QLabel>(*ranking, "PilihPendinginJudul")->text(), QString::fromStdString(none.missing));
        QCOMPARE(widget<qt::ModelTable>(*ranking, "PilihPendinginTabel")->rowCount(), 0);
        computeWattageAndCase(window);  // no turn of the event loop needed
        const CoolerRanking some = RankEveryCooler(window.form(), kDefaultTemperatureLimit);
        QCOMPARE(widget<QLabel>(*ranking, "PilihPendinginJudul")->text(), QString::fromStdString(some.heading));
        QCOMPARE(widget<qt::ModelTable>(*ranking, "PilihPendinginTabel")->rowCount(),
                 static_cast<int>(some.rows.size()));
        QVERIFY_AGREES(window);
    }

    // A limit typed in "Grafik" is the ranking's at once, and it stays the ranking's once
    // "Grafik" is closed.
    void aLimitTypedInGrafikUpdatesAnOpenRankingAtOnce() {
        MainWindow window;
        QVERIFY(openWindow(window));
        computeWattageAndCase(window);
        QVERIFY(openRanking(window));
        qt::WindowDialog* ranking = dialogOf(window, window.form().pilihPendinginWindow());
        auto* line = widget<QLabel>(*ranking, "PilihPendinginBatas");
        QCOMPARE(line->text(), QString::fromStdString(RankEveryCooler(window.form(), kDefaultTemperatureLimit).limit));

        window.activateWindow();
        QTest::mouseClick(widget<QPushButton>(window, "Grafik"), Qt::LeftButton);
        qt::WindowDialog* chart = dialogOf(window, window.form().grafikWindow());
        QVERIFY(chart);
        auto* limit = widget<QLineEdit>(*chart, "BatasTemperatur");
        limit->selectAll();
        QTest::keyClicks(limit, QStringLiteral("45"));
        const std::string at45 = RankEveryCooler(window.form(), "45").limit;
        QCOMPARE(line->text(), QString::fromStdString(at45));
        QVERIFY(at45 != RankEveryCooler(window.form(), kDefaultTemperatureLimit).limit);
        QVERIFY_AGREES(window);

        QTest::keyClick(chart, Qt::Key_Escape);
        QVERIFY(!window.form().grafikWindow());
        QCOMPARE(line->text(), QString::fromStdString(at45));
        QVERIFY_AGREES(window);
    }

    void theIncreaseLinesAreTheCoresUnderEachResult() {
        MainWindow window;
        QVERIFY(openWindow(window));
        auto* wattage = widget<QLabel>(window, "SelisihWattage");
        auto* temperature = widget<QLabel>(window, "SelisihTemperatur");
        QVERIFY(wattage->text().isEmpty() && temperature->text().isEmpty());
        computeWattageAndCase(window);
        QCOMPARE(wattage->text(), QString::fromStdString(WattageIncreaseLine(window.form())));
        QVERIFY(!wattage->text().isEmpty());
        // Under the CPU page's HITUNG, on its own line.
        QCOMPARE(wattage->parentWidget(), widget<QWidget>(window, "Hitung")->parentWidget());
        QVERIFY(wattage->geometry().top() > widget<QWidget>(window, "Hitung")->geometry().bottom());
        QVERIFY(wattage->textInteractionFlags() & Qt::TextSelectableByMouse);
        pick(widget<QComboBox>(window, "MerkHSF"), 7);
        QTest::mouseClick(widget<QPushButton>(window, "Hitung2"), Qt::LeftButton);
        QVERIFY(!temperature->text().isEmpty());
        QCOMPARE(temperature->text(), QString::fromStdString(TemperatureIncreaseLine(window.form())));
        QVERIFY_AGREES(window);
    }
};

QTEST_MAIN(CoolerWindowTest)
#include "cooler_window_test.moc"
