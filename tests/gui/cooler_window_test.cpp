// "Pilih pendingin" in the real window: opened by its button and by Ctrl+P, a row picked
// by a double click or Enter puts the cooler on the Heatsink Fan page, whose HITUNG then
// shows the row's temperature; the electricity part of "Grafik" and the lines of the
// increase over stock under the results.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

#include "gui_support.h"
#include "qt/chart_window.h"
#include "qt/ranking_window.h"

using namespace torvik::guitest;
using torvik::qt::MainWindow;

class CoolerWindowTest : public QObject {
    Q_OBJECT

private:
    static void openWindow(MainWindow& window) {
        window.form().window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    // "Athlon XP 2500+ (Barton)" at 2300 MHz and 1.75 V (96.4 W, 28.1 W over stock) in a 30 °C case.
    static void computeWattageAndCase(MainWindow& window) {
        computeWattage(window, 24, QStringLiteral("2300"), QStringLiteral("1.75"));
        showPage(window, 1);
        QTest::keyClicks(widget<QLineEdit>(window, "CaseTemp"), QStringLiteral("30"));
    }

    static QTableWidget* openRanking(MainWindow& window) {
        QTest::mouseClick(widget<QPushButton>(window, "PilihPendingin"), Qt::LeftButton);
        torvik::qt::RankingWindow* ranking = window.footer().rankingWindow();
        if (!ranking || !ranking->isVisible()) return nullptr;
        return widget<QTableWidget>(*ranking, "PilihPendinginTabel");
    }

    static QRect rowRect(QTableWidget* table, int row) { return table->visualRect(table->model()->index(row, 0)); }

private slots:
    void aDoubleClickedRowIsComputedByTheHeatsinkPage() {
        MainWindow window;
        openWindow(window);
        QVERIFY(!window.footer().rankingWindow());
        computeWattageAndCase(window);
        QTableWidget* table = openRanking(window);
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 33);
        QVERIFY(table->item(0, 0)->text().endsWith(QStringLiteral("Thermaltake BigTyphoon (Tembaga+Heatpipe)")));

        // A row out of the middle, under the limit: picked by a double click.
        const int row = 6;
        const QString name = table->item(row, 0)->text();
        const QString temperature = table->item(row, 2)->text();
        QVERIFY(name.startsWith(QStringLiteral("\u2713 ")));
        showPage(window, 0);
        QTest::mouseClick(widget<QRadioButton>(window, "Cek2"), Qt::LeftButton);  // first another mode
        QTest::qWait(0);  // the window follows the mode switch
        table->scrollToItem(table->item(row, 0));
        const QPoint at = rowRect(table, row).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(widget<QTabWidget>(window, "SSTab2")->currentIndex(), 1);
        QVERIFY(widget<QRadioButton>(window, "Cek1")->isChecked());
        auto* list = widget<QComboBox>(window, "MerkHSF");
        QVERIFY(name.endsWith(list->currentText()));
        auto* compute = widget<QPushButton>(window, "Hitung2");
        QVERIFY(compute->isEnabled());
        QVERIFY(widget<QLabel>(window, "OCTemp")->text().isEmpty());  // computed only on HITUNG
        QTest::mouseClick(compute, Qt::LeftButton);
        QCOMPARE(widget<QLabel>(window, "OCTemp")->text(), temperature);
        QCOMPARE(widget<QLabel>(window, "SelisihTemperatur")->text().section(QLatin1Char(':'), 0, 0),
                 QStringLiteral("Selisih terhadap default (42.3 \u00B0C pada 68.3 W)"));
    }

    void enterPicksTheCurrentRowAndCtrlPOpensTheWindow() {
        MainWindow window;
        openWindow(window);
        computeWattageAndCase(window);
        QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
        torvik::qt::RankingWindow* ranking = window.footer().rankingWindow();
        QVERIFY(ranking && ranking->isVisible());
        auto* table = widget<QTableWidget>(*ranking, "PilihPendinginTabel");
        const int last = table->rowCount() - 1;  // the fanless HR-1, over the limit
        QVERIFY(!table->item(last, 0)->text().startsWith(QStringLiteral("\u2713")));
        table->setFocus();
        table->setCurrentCell(last, 0);
        const QString temperature = table->item(last, 2)->text();
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(widget<QComboBox>(window, "MerkHSF")->currentIndex(), 16);
        QTest::mouseClick(widget<QPushButton>(window, "Hitung2"), Qt::LeftButton);
        QCOMPARE(widget<QLabel>(window, "OCTemp")->text(), temperature);
    }

    void withoutAWattageTheWindowSaysSo() {
        MainWindow window;
        openWindow(window);
        QTest::mouseClick(widget<QPushButton>(window, "PilihPendingin"), Qt::LeftButton);
        torvik::qt::RankingWindow* ranking = window.footer().rankingWindow();
        QVERIFY(ranking);
        QCOMPARE(widget<QLabel>(*ranking, "PilihPendinginJudul")->text(),
                 QStringLiteral("Hitung wattage CPU (overclock) terlebih dahulu di tab CPU\n"
                                "Isi temperatur ruang / case di tab Heatsink Fan terlebih dahulu"));
        QVERIFY(!widget<QTableWidget>(*ranking, "PilihPendinginTabel")->isVisible());
        // It follows the inputs while open.
        computeWattageAndCase(window);
        QTRY_VERIFY(widget<QTableWidget>(*ranking, "PilihPendinginTabel")->isVisible());
        QCOMPARE(widget<QLabel>(*ranking, "PilihPendinginJudul")->text(),
                 QStringLiteral("Untuk 96.4 W dan temperatur ruang/case 30 \u00B0C"));
    }

    void theChartWindowGivesTheElectricityAndSaysWhatIsWrongInPlace() {
        MainWindow window;
        openWindow(window);
        computeWattageAndCase(window);
        QCOMPARE(widget<QLabel>(window, "SelisihWattage")->text(),
                 QStringLiteral("Selisih terhadap default: +28.1 W (+41.1 %)"));
        QTest::mouseClick(widget<QPushButton>(window, "Grafik"), Qt::LeftButton);
        torvik::qt::ChartWindow* chart = window.footer().chartWindow();
        QVERIFY(chart && chart->isVisible());
        QCOMPARE(widget<QLineEdit>(*chart, "JamPerHari")->text(), QStringLiteral("8"));
        QCOMPARE(widget<QLineEdit>(*chart, "HargaListrik")->text(), QStringLiteral("1444.7"));
        QCOMPARE(widget<QLabel>(*chart, "TambahanEnergi")->text(), QStringLiteral("6.74 kWh"));
        QCOMPARE(widget<QLabel>(*chart, "TambahanBiaya")->text(), QStringLiteral("Rp 9743"));

        auto* hours = widget<QLineEdit>(*chart, "JamPerHari");
        hours->selectAll();
        QTest::keyClicks(hours, QStringLiteral("25"));
        QCOMPARE(widget<QLabel>(*chart, "ListrikAlasan")->text(), QStringLiteral("Pemakaian per hari paling banyak 24 jam"));
        QVERIFY(widget<QLabel>(*chart, "TambahanBiaya")->text().isEmpty());
        QCOMPARE(hours->toolTip(), QStringLiteral("Pemakaian per hari paling banyak 24 jam"));
        QVERIFY(!QApplication::activeModalWidget());
        QTest::keyClick(hours, Qt::Key_Backspace);  // "2": 2 h a day
        QCOMPARE(widget<QLabel>(*chart, "TambahanBiaya")->text(), QStringLiteral("Rp 2436"));
        QVERIFY(!widget<QLabel>(*chart, "ListrikAlasan")->isVisible());
    }
};

QTEST_MAIN(CoolerWindowTest)
#include "cooler_window_test.moc"
