// The about box in the real widgets: opened with "?", hidden with "OK", destroyed by
// its close box (its two ways out: Escape does nothing), and never more than one.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "gui_support.h"

using namespace torvik::guitest;
using torvik::qt::MainWindow;

class AboutBoxWindowTest : public QObject {
    Q_OBJECT

private:
    static void pressOk(QDialog* box) { QTest::mouseClick(widget<QPushButton>(*box, "Command1"), Qt::LeftButton); }

    static void deletePending() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private slots:
    void showsItsTextsInAFixedNonModalDialog() {
        MainWindow window;
        QVERIFY(showWindow(window));
        QVERIFY(!window.aboutBox());

        QDialog* box = openAboutBox(window);
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QCOMPARE(widget<QLabel>(*box, "Label1")->text(), QStringLiteral("Torvik Kalkulator"));
        QVERIFY(widget<QLabel>(*box, "Label1")->font().bold());
        QCOMPARE(widget<QLabel>(*box, "Label2")->text(), QStringLiteral("Versi 3.1"));
        QCOMPARE(widget<QLabel>(*box, "Label7")->text(), QStringLiteral("CPU : 5 Desember 2005"));
        QCOMPARE(widget<QLabel>(*box, "Label3")->text(), QStringLiteral("HSF : 3 Desember 2005"));
        QCOMPARE(widget<QLabel>(*box, "Label8")->text(), QStringLiteral("Refrigeran : 13 Januari 2006"));
        QCOMPARE(widget<QPushButton>(*box, "Command1")->text(), QStringLiteral("OK"));

        // 2355 x 3015 twips, not resizable, a blank title, a dialog of the main window
        // (so no taskbar entry), with a close box and without minimise or maximise.
        QCOMPARE(box->size(), QSize(157, 201));
        QCOMPARE(box->minimumSize(), box->maximumSize());
        QVERIFY(box->windowTitle().trimmed().isEmpty());
        QCOMPARE(box->parentWidget(), &window);
        QCOMPARE(box->windowType(), Qt::Dialog);
        const Qt::WindowFlags flags = box->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(!box->isModal());
        QVERIFY(!QApplication::activeModalWidget());

        // The main window still takes input.
        computeWattage(window, 0, QStringLiteral("1200"), QStringLiteral("1.85"));
        QCOMPARE(widget<QLabel>(window, "WattOC")->text(), QStringLiteral("56.9"));
        QVERIFY(box->isVisible());
    }

    void okHidesItAndTheNextQuestionMarkShowsItAgain() {
        MainWindow window;
        QVERIFY(showWindow(window));
        QDialog* box = openAboutBox(window);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QCOMPARE(openAboutBox(window), box);  // a second "?" makes no second box

        pressOk(box);
        QVERIFY(!box->isVisible());
        QVERIFY(window.isVisible());
        QCOMPARE(window.aboutBox(), box);

        QCOMPARE(openAboutBox(window), box);
        QVERIFY(box->isVisible());
    }

    void closeBoxDestroysItAndTheNextQuestionMarkMakesANewOne() {
        MainWindow window;
        QVERIFY(showWindow(window));
        QPointer<QDialog> box = openAboutBox(window);
        QVERIFY(QTest::qWaitForWindowExposed(box));

        box->close();
        QVERIFY(!box->isVisible());
        QVERIFY(!window.form().aboutBox());
        QVERIFY(!window.aboutBox());
        deletePending();
        QVERIFY(box.isNull());

        QDialog* again = openAboutBox(window);
        QVERIFY(again);
        QVERIFY(QTest::qWaitForWindowExposed(again));
        QCOMPARE(widget<QLabel>(*again, "Label2")->text(), QStringLiteral("Versi 3.1"));
    }

    // Enter presses "OK" (the box is hidden, not closed); Escape leaves it open.
    void aKeyInTheBox_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shown");
        QTest::newRow("Enter") << int(Qt::Key_Return) << false;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << true;
    }
    void aKeyInTheBox() {
        QFETCH(int, key);
        QFETCH(bool, shown);
        MainWindow window;
        QVERIFY(showWindow(window));
        QDialog* box = openAboutBox(window);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QTest::keyClick(box, Qt::Key(key));
        QCOMPARE(box->isVisible(), shown);
        QVERIFY(window.form().aboutBox());
        QCOMPARE(window.aboutBox(), box);
    }

    // Closed by its close box, it gives the focus back to "?".
    void theFocusReturnsToTheQuestionMark() {
        MainWindow window;
        QVERIFY(openWindow(window));
        QDialog* box = openAboutBox(window);
        QVERIFY(waitActive(box));
        box->close();
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        QCOMPARE(QApplication::focusWidget(), widget<QWidget>(window, "Command1"));
    }

    void openingAndClosingItLeavesNoWidgetsBehind() {
        MainWindow window;
        QVERIFY(showWindow(window));
        auto cycle = [&window] {
            QDialog* box = openAboutBox(window);
            pressOk(box);
            openAboutBox(window)->close();
            deletePending();
        };
        cycle();  // whatever Qt makes once, on first use
        const qsizetype topLevels = QApplication::topLevelWidgets().size();
        const qsizetype all = QApplication::allWidgets().size();
        for (int i = 0; i < 25; ++i) cycle();
        QCOMPARE(QApplication::topLevelWidgets().size(), topLevels);
        QCOMPARE(QApplication::allWidgets().size(), all);
    }

    void closingTheMainWindowEndsTheProgramWithTheBoxOpenOrHidden() {
        for (const bool hidden : {false, true}) {
            MainWindow window;
            QVERIFY(showWindow(window));
            QDialog* box = openAboutBox(window);
            if (hidden) pressOk(box);
            QTimer::singleShot(0, &window, [&window] { window.close(); });
            QCOMPARE(QApplication::exec(), 0);  // returns only when the program ends
            QVERIFY(!window.isVisible());
        }
    }
};

QTEST_MAIN(AboutBoxWindowTest)
#include "about_box_test.moc"
