// The footer's extra buttons in the real window: "Grafik" and "Bandingkan" open their
// windows (made only then), which follow the inputs; the chart's data is saved and
// read back; "Salin ringkasan" puts the page on the clipboard.

#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "gui_support.h"
#include "qt/chart_window.h"
#include "qt/compare_window.h"
#include "views/chart_picture.h"

using namespace torvik::guitest;
using torvik::qt::MainWindow;

class InsightWindowTest : public QObject {
    Q_OBJECT

private:
    static void openWindow(MainWindow& window) {
        window.form().window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    // "Athlon XP 2500+ (Barton)" at 2800 MHz and 1.85 V (131.2 W), under a cooler in a 30 °C case.
    static void computeWattageAndTemperature(MainWindow& window) {
        computeWattage(window, 24, QStringLiteral("2800"), QStringLiteral("1.85"));
        showPage(window, 1);
        pick(widget<QComboBox>(window, "MerkHSF"), 7);
        QTest::keyClicks(widget<QLineEdit>(window, "CaseTemp"), QStringLiteral("30"));
        QTest::mouseClick(widget<QPushButton>(window, "Hitung2"), Qt::LeftButton);
        showPage(window, 0);
    }

private slots:
    void theButtonsSitInTheFooterAndMakeNothingBeforeTheyArePressed() {
        MainWindow window;
        openWindow(window);
        const QRect help = widget<QPushButton>(window, "Command1")->geometry();
        QCOMPARE(help, QRect(480, 304, 17, 12));  // "?" has not moved
        int left = widget<QLabel>(window, "Label2")->geometry().left();
        for (const char* name : {"Grafik", "Bandingkan", "SalinRingkasan"}) {
            auto* button = widget<QPushButton>(window, name);
            QVERIFY2(button->geometry().left() > left, name);
            QCOMPARE(button->geometry().top(), help.top());
            QCOMPARE(button->font(), widget<QPushButton>(window, "Command1")->font());
            QVERIFY(!button->toolTip().isEmpty());
            left = button->geometry().right();
        }
        QVERIFY(left < help.left());
        QVERIFY(!window.footer().chartWindow());
        QVERIFY(!window.footer().compareWindow());
        QVERIFY(!window.findChild<QTableWidget*>());
    }

    void theChartOpensShowsTheMaximaAndSavesItsData() {
        MainWindow window;
        openWindow(window);
        computeWattageAndTemperature(window);
        QTest::mouseClick(widget<QPushButton>(window, "Grafik"), Qt::LeftButton);
        torvik::qt::ChartWindow* chart = window.footer().chartWindow();
        QVERIFY(chart && chart->isVisible());
        QCOMPARE(widget<QLineEdit>(*chart, "BatasTemperatur")->text(), QStringLiteral("70"));
        QCOMPARE(widget<QLabel>(*chart, "VoltaseMaksimum")->text(), QStringLiteral("2.409 V"));
        QCOMPARE(widget<QLabel>(*chart, "FrekuensiMaksimum")->text(), QStringLiteral("4748 MHz"));
        QVERIFY(chart->svg().contains("131.2 W"));

        // A typed limit, checked like every number; then a changed input on the main window.
        auto* limit = widget<QLineEdit>(*chart, "BatasTemperatur");
        limit->selectAll();
        QTest::keyClicks(limit, QStringLiteral("5x"));
        QCOMPARE(widget<QLabel>(*chart, "VoltaseMaksimum")->text(),
                 QStringLiteral("Masukkan hanya nilai angka pada batas temperatur"));
        QTest::keyClick(limit, Qt::Key_Backspace);
        QTest::keyClicks(limit, QStringLiteral("0"));
        const QString atFifty = widget<QLabel>(*chart, "VoltaseMaksimum")->text();
        QVERIFY(atFifty.endsWith(QStringLiteral(" V")) && atFifty != QStringLiteral("2.409 V"));
        QTest::keyClick(widget<QLineEdit>(window, "TextBoxFrek"), Qt::Key_Backspace);  // 280 MHz
        QTRY_VERIFY(widget<QLabel>(*chart, "VoltaseMaksimum")->text() != atFifty);
        QTest::keyClicks(widget<QLineEdit>(window, "TextBoxFrek"), QStringLiteral("0"));
        QTRY_COMPARE(widget<QLabel>(*chart, "VoltaseMaksimum")->text(), atFifty);

        // "Simpan data" through its dialog, then read back.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("kurva.csv"));
        bool answered = false;
        QTimer::singleShot(100, this, [&answered, &folder] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->setDirectory(folder.path());
            // The name as a user types it into the dialog's own box.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            QCOMPARE(name->text(), QStringLiteral("grafik.csv"));
            name->selectAll();
            QTest::keyClicks(name, QStringLiteral("kurva.csv"));
            answered = true;
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QTest::mouseClick(widget<QPushButton>(*chart, "SimpanData"), Qt::LeftButton);
        QVERIFY(answered);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> rows = file.readAll().split('\n');
        QCOMPARE(rows.first(), QByteArray("kurva,voltase_V,frekuensi_MHz,wattage_W,temperatur_C,masukan"));
        QVERIFY(rows.contains(QByteArray("voltase,1.85,2800,131.2,53.6,ya")));
        QVERIFY(rows.contains(QByteArray("frekuensi,1.85,2800,131.2,53.6,ya")));

        // Both pictures; the close box hides the window, Ctrl+G brings it back.
        QVERIFY(chart->saveImage(folder.filePath(QStringLiteral("grafik.png"))));
        QVERIFY(chart->saveImage(folder.filePath(QStringLiteral("grafik.svg"))));
        QCOMPARE(QImage(folder.filePath(QStringLiteral("grafik.png"))).width(), 2 * torvik::kChartWidth);
        chart->close();
        QVERIFY(!chart->isVisible());
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_G, Qt::ControlModifier);
        QVERIFY(chart->isVisible());
        QCOMPARE(window.footer().chartWindow(), chart);  // made once
    }

    void theComparisonShowsWhatHitung3Shows() {
        MainWindow window;
        openWindow(window);
        computeWattageAndTemperature(window);
        showPage(window, 2);
        pick(widget<QComboBox>(window, "Refrigeran"), 0);
        pick(widget<QComboBox>(window, "KapDiameter"), 1);
        QTest::mouseClick(widget<QPushButton>(window, "Hitung3"), Qt::LeftButton);
        QTest::keyClick(&window, Qt::Key_B, Qt::ControlModifier);
        torvik::qt::CompareWindow* compare = window.footer().compareWindow();
        QVERIFY(compare && compare->isVisible());
        auto* table = widget<QTableWidget>(*compare, "BandingkanTabel");
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("R-22"));
        QCOMPARE(table->currentItem(), table->item(0, 5));  // R-22, 0.7 mm: the page's picks
        QCOMPARE(table->item(0, 1)->text(), widget<QLabel>(window, "BP")->text());
        QCOMPARE(table->item(0, 5)->text(), widget<QLabel>(window, "PanjangKap")->text() + QStringLiteral(" cm"));
        QCOMPARE(table->item(0, 5)->toolTip(), widget<QLabel>(window, "PanjangKap")->toolTip());
        QVERIFY(table->item(2, 5)->text().contains(QStringLiteral("diluar")));  // R-404a needs 150 W

        // A new wattage: the table follows, the picked cell empties nothing of its own.
        showPage(window, 0);
        QTest::keyClick(widget<QLineEdit>(window, "TextBoxVolt"), Qt::Key_Backspace);
        QTRY_COMPARE(widget<QLabel>(*compare, "BandingkanJudul")->text(),
                     QStringLiteral("Hitung wattage CPU (overclock) terlebih dahulu di tab CPU"));
    }

    void theSummaryGoesToTheClipboardAndCtrlCStillCopiesASelection() {
        MainWindow window;
        openWindow(window);
        computeWattageAndTemperature(window);
        auto* wattage = widget<QLabel>(window, "WattOC");
        QCOMPARE(wattage->toolTip(), QString::fromStdString(window.form().WattOC.description()));
        QVERIFY(wattage->toolTip().endsWith(QStringLiteral(" = 131.2 W")));
        QCOMPARE(wattage->accessibleDescription(), wattage->toolTip());

        QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QString copied = QGuiApplication::clipboard()->text();
        QVERIFY(copied.startsWith(QStringLiteral("Torvik Kalkulator - CPU\n")));
        QVERIFY(copied.contains(QStringLiteral("\nWattage Overclock: 131.2 watt\n    ")));

        showPage(window, 1);
        QTest::mouseClick(widget<QPushButton>(window, "SalinRingkasan"), Qt::LeftButton);
        copied = QGuiApplication::clipboard()->text();
        QVERIFY(copied.startsWith(QStringLiteral("Torvik Kalkulator - Heatsink Fan\n")));
        QVERIFY(copied.contains(QStringLiteral("\nTemperatur CPU (overclock): 53.6 \u00BAC\n    ")));

        showPage(window, 0);
        const int middle = wattage->height() / 2;
        QTest::mousePress(wattage, Qt::LeftButton, {}, QPoint(1, middle));
        QTest::mouseMove(wattage, QPoint(wattage->width() - 1, middle));
        QTest::mouseRelease(wattage, Qt::LeftButton, {}, QPoint(wattage->width() - 1, middle));
        QTest::keyClick(wattage, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("131.2"));
    }
};

QTEST_MAIN(InsightWindowTest)
#include "insight_window_test.moc"
