// The Heatsink Fan page in the real widgets, on Qt's offscreen platform.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "gui_support.h"

using namespace torvik::guitest;
using torvik::qt::MainWindow;

class HeatsinkWindowTest : public QObject {
    Q_OBJECT

private slots:
    void modesEnableTheirOwnInput() {
        MainWindow window;
        QVERIFY(showWindow(window));
        showPage(window, 1);
        auto* brand = widget<QComboBox>(window, "MerkHSF");
        auto* custom = widget<QLineEdit>(window, "CWHSF");
        auto* defaultTemp = widget<QLineEdit>(window, "DefTemp");

        struct Mode {
            const char* option;
            bool brand, custom, defaultTemp;
        };
        for (const Mode& mode : {Mode{"Cek2", false, true, false}, Mode{"Cek3", false, false, true},
                                 Mode{"Cek1", true, false, false}}) {
            QTest::mouseClick(widget<QRadioButton>(window, mode.option), Qt::LeftButton);
            QVERIFY(widget<QRadioButton>(window, mode.option)->isChecked());
            QCOMPARE(brand->isEnabled(), mode.brand);
            QCOMPARE(custom->isEnabled(), mode.custom);
            QCOMPARE(defaultTemp->isEnabled(), mode.defaultTemp);
            // The input in use has the window background, the others the button face.
            QCOMPARE(custom->property("backColour").toString(),
                     mode.custom ? QStringLiteral("Window") : QStringLiteral("ButtonFace"));
            QCOMPARE(custom->palette().color(QPalette::Active, QPalette::Base),
                     QApplication::palette(custom).color(QPalette::Active,
                                                         mode.custom ? QPalette::Base : QPalette::Button));
            QCOMPARE(brand->count(), mode.brand ? 33 : 0);
        }
    }

    void computesTheTemperatureUnderACooler() {
        MainWindow window;
        QVERIFY(showWindow(window));
        computeWattage(window, 40, QStringLiteral("1800"), QStringLiteral("1.5"));
        QCOMPARE(widget<QLabel>(window, "WattOC")->text(), QStringLiteral("89."));

        showPage(window, 1);
        pick(widget<QComboBox>(window, "MerkHSF"), 7);  // Zalman CNPS9500, 0.18 C/W
        QTest::keyClicks(widget<QLineEdit>(window, "CaseTemp"), QStringLiteral("30"));
        QVERIFY(pressEnabled(window, "Hitung2"));
        QCOMPARE(widget<QLabel>(window, "OCTemp")->text(), QStringLiteral("46."));

        // Switching to a typed C/W makes the temperature stale.
        QTest::mouseClick(widget<QRadioButton>(window, "Cek2"), Qt::LeftButton);
        QTest::keyClicks(widget<QLineEdit>(window, "CWHSF"), QStringLiteral("0.25"));
        QCOMPARE(widget<QLabel>(window, "OCTemp")->text(), QString());
        QVERIFY(pressEnabled(window, "Hitung2"));
        QCOMPARE(widget<QLabel>(window, "OCTemp")->text(), QStringLiteral("52.3"));
    }
};

QTEST_MAIN(HeatsinkWindowTest)
#include "heatsink_window_test.moc"
