// "Grafik", "Bandingkan" and "Salin ringkasan" in the real windows: each window is made
// when its button is pressed, shows what the core computes for the inputs of every
// window at once, saves its picture and data through the file dialog, follows the
// theme, and is gone when closed.

#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <map>
#include <functional>

#include "gui_support.h"
#include "qt/model_table.h"
#include "qt/theme_colours.h"
#include "views/chart_picture.h"
#include "views/chart_series.h"
#include "views/compare_table.h"
#include "views/electricity_cost.h"
#include "views/page_summary.h"
#include "widget_agreement.h"

using namespace torvik;
using namespace torvik::guitest;
using torvik::qt::MainWindow;

namespace {

// "Athlon XP 2500+ (Barton)" at 2800 MHz and 1.85 V, under a cooler of the list in a 30 °C case.
void computeWattageAndTemperature(MainWindow& window) {
    computeWattageAndCooler(window, QStringLiteral("2800"), QStringLiteral("1.85"));
    showPage(window, 0);
}

void typeOver(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

QString shown(QWidget& dialog, const char* label) { return widget<QLabel>(dialog, label)->text(); }
QString text(const std::string& core) { return QString::fromStdString(core); }

// Answers the next save dialog with `name` in `folder`, typed as a user types it.
void answerSaveDialog(QObject* context, const QString& folder, const QString& name, QString* offered) {
    QTimer::singleShot(100, context, [folder, name, offered] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->setDirectory(folder);
        auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(box);
        *offered = box->text();
        box->selectAll();
        QTest::keyClicks(box, name);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}


}  // namespace

class InsightWindowTest : public QObject {
    Q_OBJECT

private slots:
    void theChartShowsTheCoresAnswerForEveryInputAtOnce() {
        MainWindow window;
        QVERIFY(openWindow(window));
        computeWattageAndTemperature(window);
        QTest::mouseClick(widget<QPushButton>(window, "Grafik"), Qt::LeftButton);
        GrafikWindow* model = window.form().grafikWindow();
        qt::WindowDialog* chart = dialogOf(window, model);
        QVERIFY(chart && chart->isVisible());
        QCOMPARE(chart->windowTitle(), QString::fromUtf8(GrafikWindow::kTitle));
        QVERIFY(waitActive(chart));
        auto* limit = widget<QLineEdit>(*chart, "BatasTemperatur");
        QCOMPARE(QApplication::focusWidget(), limit);  // the window's first stop
        QCOMPARE(limit->text(), QString::fromUtf8(kDefaultTemperatureLimit));
        const Form1& form = window.form();
        auto expectMaxima = [&](const std::string& typed) {
            const ChartData core = ComputeChart(form, typed);
            QCOMPARE(shown(*chart, "VoltaseMaksimum"), text(core.voltage.maximum));
            QCOMPARE(shown(*chart, "FrekuensiMaksimum"), text(core.frequency.maximum));
            QCOMPARE(shown(*chart, "BatasAlasan"), text(core.limitRefusal));
            QCOMPARE(widget<qt::DrawnPicture>(*chart, "GrafikGambar")->shown(),
                     QByteArray::fromStdString(DrawChartSvg(core, kLightChart)));
        };
        expectMaxima(kDefaultTemperatureLimit);
        QVERIFY_AGREES(window);

        // A typed limit, checked like every number: the reason in its line, no message box,
        // and the window and its chart keep their size and place.
        const QSize size = chart->size();
        std::map<QString, QRect> places;
        for (QWidget* child : chart->findChildren<QWidget*>()) places[child->objectName()] = child->geometry();
        typeOver(limit, QStringLiteral("5x"));
        QVERIFY(!shown(*chart, "BatasAlasan").isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(chart->size(), size);
        for (const char* name : {"GrafikGambar", "BatasAlasan", "ListrikAlasan", "TutupGrafik"})
            QCOMPARE(widget<QWidget>(*chart, name)->geometry(), places.at(QString::fromLatin1(name)));
        QVERIFY(!QApplication::activeModalWidget());
        expectMaxima("5x");
        QTest::keyClick(limit, Qt::Key_Backspace);
        QTest::keyClicks(limit, QStringLiteral("0"));
        expectMaxima("50");
        QVERIFY(shown(*chart, "VoltaseMaksimum") != text(ComputeChart(form, kDefaultTemperatureLimit).voltage.maximum));
        // An input of the main window: the chart follows before the event loop turns.
        QTest::keyClick(widget<QLineEdit>(window, "TextBoxFrek"), Qt::Key_Backspace);
        expectMaxima("50");
        QTest::keyClicks(widget<QLineEdit>(window, "TextBoxFrek"), QStringLiteral("0"));
        expectMaxima("50");
        QTest::mouseClick(widget<QPushButton>(window, "Hitung"), Qt::LeftButton);  // the edits emptied WattOC
        expectMaxima("50");

        // The electricity of the overclock at the default hours and price, then hours refused in place.
        auto expectCost = [&] {
            const ElectricityCost core =
                ComputeElectricityCost(form, widget<QLineEdit>(*chart, "JamPerHari")->text().toStdString(),
                                       widget<QLineEdit>(*chart, "HargaListrik")->text().toStdString());
            QCOMPARE(shown(*chart, "TambahanDaya"), text(core.extraPower));
            QCOMPARE(shown(*chart, "TambahanEnergi"), text(core.extraEnergy));
            QCOMPARE(shown(*chart, "TambahanBiaya"), text(core.extraCost));
            QCOMPARE(shown(*chart, "ListrikAlasan"), text(core.refusal));
            QCOMPARE(widget<QLabel>(*chart, "TambahanBiaya")->toolTip(), text(core.explanation));
        };
        QCOMPARE(widget<QLineEdit>(*chart, "JamPerHari")->text(), QString::fromUtf8(kDefaultHoursPerDay));
        QCOMPARE(widget<QLineEdit>(*chart, "HargaListrik")->text(), QString::fromUtf8(kDefaultPricePerKwh));
        expectCost();
        QVERIFY(!shown(*chart, "TambahanBiaya").isEmpty());
        typeOver(widget<QLineEdit>(*chart, "JamPerHari"), QStringLiteral("25"));
        QVERIFY(!shown(*chart, "ListrikAlasan").isEmpty() && shown(*chart, "TambahanBiaya").isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
        expectCost();
        QTest::keyClick(widget<QLineEdit>(*chart, "JamPerHari"), Qt::Key_Backspace);
        expectCost();
        QVERIFY_AGREES(window);
    }

    void theChartSavesItsDataAndItsPicture() {
        MainWindow window;
        QVERIFY(openWindow(window));
        computeWattageAndTemperature(window);
        qt::WindowDialog* chart = openByShortcut(window, Qt::Key_G, &Form1::grafikWindow);
        QVERIFY(chart);
        QVERIFY(waitActive(chart));
        QTemporaryDir folder;

        // "Simpan data": a name without its ending takes the one of the data.
        QString offered;
        answerSaveDialog(this, folder.path(), QStringLiteral("kurva"), &offered);
        QTest::mouseClick(widget<QPushButton>(*chart, "SimpanData"), Qt::LeftButton);
        QCOMPARE(offered, QString::fromUtf8(kCsvSave.fileName));
        QFile data(folder.filePath(QStringLiteral("kurva.csv")));
        QVERIFY(data.open(QIODevice::ReadOnly));
        QCOMPARE(data.readAll(),
                 QByteArray::fromStdString(ChartCsv(ComputeChart(window.form(), kDefaultTemperatureLimit))));

        // "Simpan gambar" as the kind picked in "Jenis gambar": the SVG as shown, a PNG at its scale.
        answerSaveDialog(this, folder.path(), QStringLiteral("kurva.svg"), &offered);
        QTest::mouseClick(widget<QPushButton>(*chart, "SimpanGambar"), Qt::LeftButton);
        QCOMPARE(offered, QString::fromUtf8(kSvgSave.fileName));
        QFile svg(folder.filePath(QStringLiteral("kurva.svg")));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QCOMPARE(svg.readAll(), widget<qt::DrawnPicture>(*chart, "GrafikGambar")->shown());

        pick(widget<QComboBox>(*chart, "JenisGambar"), 1);
        QCOMPARE(window.form().grafikWindow()->imageKind().mediaType, kPngSave.mediaType);
        answerSaveDialog(this, folder.path(), QStringLiteral("kurva"), &offered);
        QTest::mouseClick(widget<QPushButton>(*chart, "SimpanGambar"), Qt::LeftButton);
        QCOMPARE(offered, QString::fromUtf8(kPngSave.fileName));
        const QImage png(folder.filePath(QStringLiteral("kurva.png")));
        QCOMPARE(png.size(), QSize(kChartWidth, kChartHeight) * kPngScale);

        // A place that cannot be written: the message says so, nothing is lost.
        QFile blocker(folder.filePath(QStringLiteral("berkas")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));  // a file where the folder would be
        blocker.close();
        int messages = 0;
        QTimer watcher;
        connect(&watcher, &QTimer::timeout, this, [&messages] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            QCOMPARE(box->text(), QString::fromUtf8(kSaveFailedText));
            ++messages;
            box->accept();
        });
        watcher.start(20);
        answerSaveDialog(this, folder.path(), QStringLiteral("berkas/kurva.csv"), &offered);
        QTest::mouseClick(widget<QPushButton>(*chart, "SimpanData"), Qt::LeftButton);
        QTRY_COMPARE(messages, 1);
        QVERIFY_AGREES(window);
    }

    void theComparisonShowsWhatHitung3Shows() {
        MainWindow window;
        QVERIFY(openWindow(window));
        computeWattageAndTemperature(window);
        showPage(window, 2);
        pick(widget<QComboBox>(window, "Refrigeran"), 0);
        pick(widget<QComboBox>(window, "KapDiameter"), 1);
        QTest::mouseClick(widget<QPushButton>(window, "Hitung3"), Qt::LeftButton);
        qt::WindowDialog* compare = openByShortcut(window, Qt::Key_B, &Form1::bandingkanWindow);
        QVERIFY(compare && compare->isVisible());
        auto* table = widget<qt::ModelTable>(*compare, "BandingkanTabel");
        QVERIFY_AGREES(window);
        // The page's picks are the current cell, and it shows what the page shows.
        QCOMPARE(table->currentItem(), table->item(0, kFirstBoreColumn + 1));
        QCOMPARE(table->item(0, 1)->text(), widget<QLabel>(window, "BP")->text());
        QCOMPARE(table->currentItem()->text(), widget<QLabel>(window, "PanjangKap")->text() + QStringLiteral(" cm"));
        QCOMPARE(table->currentItem()->toolTip(), widget<QLabel>(window, "PanjangKap")->toolTip());
        const CompareTable core = CompareRefrigerants(window.form());
        QCOMPARE(shown(*compare, "BandingkanJudul"), text(core.heading));

        // The user's own move of the current cell stays until the page's picks change.
        table->setFocus();
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(window.form().bandingkanWindow()->BandingkanTabel.currentRow(), 1);
        QVERIFY_AGREES(window);

        // A new wattage: the table follows at once.
        showPage(window, 0);
        QTest::keyClick(widget<QLineEdit>(window, "TextBoxVolt"), Qt::Key_Backspace);
        QCOMPARE(shown(*compare, "BandingkanJudul"), text(CompareRefrigerants(window.form()).refusal));
        QVERIFY_AGREES(window);
    }

    // The current cell stands out 3 : 1 from a plain and from a marked neighbour, the text
    // on it reads, and the chart comes in the theme's colours, light and dark alike.
    void theWindowsFollowTheTheme() {
        MainWindow window;
        QVERIFY(openWindow(window));
        computeWattageAndTemperature(window);
        window.form().Grafik.click();
        qt::WindowDialog* compare = openFrom(window, window.form().Bandingkan, &Form1::bandingkanWindow);
        auto* table = widget<qt::ModelTable>(*compare, "BandingkanTabel");
        table->setCurrentCell(0, 0);
        const QPalette light = QApplication::palette();
        for (const QPalette& palette : {light, darkPalette()}) {
            QApplication::setPalette(palette);
            QCoreApplication::processEvents();
            const QColor base = table->palette().color(QPalette::Active, QPalette::Base);
            QCOMPARE(base, palette.color(QPalette::Active, QPalette::Base));
            for (const auto group : {QPalette::Active, QPalette::Inactive}) {
                const QColor current = table->palette().color(group, QPalette::Highlight);
                QVERIFY(qt::contrastRatio(current, base) >= 3.0);
                QVERIFY(qt::contrastRatio(current, qt::markedTint(base)) >= 3.0);
                QVERIFY(qt::contrastRatio(current, table->palette().color(group, QPalette::HighlightedText)) >= 4.5);
            }
            const bool dark = qt::isDark(palette);
            const GrafikWindow& chart = *window.form().grafikWindow();
            QCOMPARE(chart.GrafikGambar.theme(), dark ? PictureTheme::Dark : PictureTheme::Light);
            QVERIFY(chart.GrafikGambar.svg().find(ChartColoursOf(chart.GrafikGambar.theme()).background) !=
                    std::string::npos);
            QCOMPARE(widget<qt::DrawnPicture>(*dialogOf(window, window.form().grafikWindow()), "GrafikGambar")->shown(),
                     QByteArray::fromStdString(chart.GrafikGambar.svg()));
            QVERIFY_AGREES(window);
        }
        QApplication::setPalette(light);
    }

    void theSummaryGoesToTheClipboardAndCtrlCStillCopiesASelection() {
        MainWindow window;
        QVERIFY(openWindow(window));
        computeWattageAndTemperature(window);
        auto* wattage = widget<QLabel>(window, "WattOC");
        QCOMPARE(wattage->toolTip(), QString::fromStdString(window.form().WattOC.description()));
        QCOMPARE(wattage->accessibleDescription(), wattage->toolTip());

        QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), text(PageSummary(window.form(), torvik::kPageAddress)));
        showPage(window, 1);
        QTest::mouseClick(widget<QPushButton>(window, "SalinRingkasan"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), text(PageSummary(window.form(), torvik::kPageAddress)));
        QVERIFY(QGuiApplication::clipboard()->text().contains(widget<QLabel>(window, "OCTemp")->text()));

        showPage(window, 0);
        const int middle = wattage->height() / 2;
        QTest::mousePress(wattage, Qt::LeftButton, {}, QPoint(1, middle));
        QTest::mouseMove(wattage, QPoint(wattage->width() - 1, middle));
        QTest::mouseRelease(wattage, Qt::LeftButton, {}, QPoint(wattage->width() - 1, middle));
        QTest::keyClick(wattage, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), text(window.form().WattOC.caption()));
    }
};

QTEST_MAIN(InsightWindowTest)
#include "insight_window_test.moc"
