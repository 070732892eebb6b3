// The window model outlives the widgets bound to it: a widget that reports to the
// model while it is being destroyed finds the model still there.

#include <QtTest>

#include "gui_support.h"

using namespace torvik::guitest;
using torvik::qt::MainWindow;

class TeardownTest : public QObject {
    Q_OBJECT

private slots:
    // The cooling-circuit picture holds the focus as the window goes: deleting it tells
    // Picture1 that the focus is gone, which the model must still be there to hear.
    void closesWithThePictureFocused() {
        auto* window = new MainWindow;
        window->form().window.show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        showPage(*window, 2);
        window->form().SpinTE.up();  // the spin hands the focus to the picture
        QTRY_VERIFY(window->form().Picture1.hasFocus());
        QTRY_VERIFY(widget<QWidget>(*window, "Picture1")->hasFocus());
        delete window;
    }

    // The same with the about box open, which the window also owns.
    void closesWithTheAboutBoxOpen() {
        auto* window = new MainWindow;
        window->form().window.show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->form().Command1.click();
        QVERIFY(window->aboutBox());
        delete window;
    }
};

QTEST_MAIN(TeardownTest)
#include "teardown_test.moc"
