// The CPU page in the real widgets, on Qt's offscreen platform.

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "gui_support.h"

using namespace torvik::guitest;
using torvik::qt::MainWindow;

class CpuWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithTheStartUpState() {
        MainWindow window;
        QVERIFY(showWindow(window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Torvik Kalkulator"));
        QCOMPARE(window.size(), QSize(502, 320));
        auto* models = widget<QComboBox>(window, "ComboTipe");
        QCOMPARE(models->count(), 72);
        QCOMPARE(models->currentIndex(), -1);
        QVERIFY(!models->isEditable());
        QVERIFY(!widget<QPushButton>(window, "Hitung")->isEnabled());
        QVERIFY(!widget<QPushButton>(window, "Hitung2")->isEnabled());
        QVERIFY(!widget<QPushButton>(window, "Hitung3")->isEnabled());
        QCOMPARE(widget<QComboBox>(window, "MerkHSF")->count(), 33);
        QCOMPARE(widget<QLineEdit>(window, "TE")->text(), QStringLiteral("-23.3"));
        QCOMPARE(widget<QLineEdit>(window, "TK")->text(), QStringLiteral("35"));
    }

    void computesTheOverclockWattage() {
        MainWindow window;
        QVERIFY(showWindow(window));

        pick(widget<QComboBox>(window, "ComboTipe"), 0);
        QCOMPARE(widget<QLabel>(window, "FrekDef")->text(), QStringLiteral("1000"));
        QCOMPARE(widget<QLabel>(window, "VoltDef")->text(), QStringLiteral("1.75"));
        QCOMPARE(widget<QLabel>(window, "WattDef")->text(), QStringLiteral("42.4"));

        QTest::keyClicks(widget<QLineEdit>(window, "TextBoxFrek"), QStringLiteral("1200"));
        QTest::keyClicks(widget<QLineEdit>(window, "TextBoxVolt"), QStringLiteral("1.85"));
        QVERIFY(pressEnabled(window, "Hitung"));
        QCOMPARE(widget<QLabel>(window, "WattOC")->text(), QStringLiteral("56.9"));

        // The next keystroke makes the result stale: it is emptied at once.
        QTest::keyClick(widget<QLineEdit>(window, "TextBoxFrek"), Qt::Key_Backspace);
        QCOMPARE(widget<QLabel>(window, "WattOC")->text(), QString());
    }

    // The worked example's voltage typed with the decimal comma, key by key.
    void readsADecimalComma() {
        MainWindow window;
        QVERIFY(showWindow(window));
        typeOverclock(window, 24, QStringLiteral("2300"), QStringLiteral("1,75"));
        QTest::mouseClick(widget<QPushButton>(window, "Hitung"), Qt::LeftButton);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(widget<QLabel>(window, "WattOC")->text(), QStringLiteral("96.4"));
        QCOMPARE(widget<QLineEdit>(window, "TextBoxVolt")->text(), QStringLiteral("1,75"));
    }

    void aRejectedInputOpensAModalMessageBox() {
        MainWindow window;
        QVERIFY(showWindow(window));
        typeOverclock(window, 5, QStringLiteral("12a"), QStringLiteral("1.5"));

        bool seen = false;
        QTimer::singleShot(0, this, [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QVERIFY(box->isModal());
            QCOMPARE(box->windowTitle(), QStringLiteral("Frekuensi CPU Error"));
            QCOMPARE(box->text(), QStringLiteral("Masukkan hanya nilai angka pada frekuensi overclock CPU"));
            QCOMPARE(box->icon(), QMessageBox::NoIcon);
            const auto buttons = box->buttons();
            QCOMPARE(buttons.size(), 1);
            QCOMPARE(box->standardButton(buttons.first()), QMessageBox::Ok);
            seen = true;
            QTest::mouseClick(buttons.first(), Qt::LeftButton);
        });
        QTest::mouseClick(widget<QPushButton>(window, "Hitung"), Qt::LeftButton);
        QVERIFY(seen);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(widget<QLabel>(window, "WattOC")->text(), QString());
    }
};

QTEST_MAIN(CpuWindowTest)
#include "cpu_window_test.moc"
