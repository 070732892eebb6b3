// The about box opened and closed many times in the real widgets, by "OK" and "?",
// by Enter, by its close box and with Escape pressed, leaves nothing behind: no object stays in the main
// window's tree, and in the sanitizer build LeakSanitizer finds no unreachable memory
// while the window is still open.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "gui_support.h"

#if defined(__SANITIZE_ADDRESS__)
#define TORVIK_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TORVIK_LEAK_CHECK 1
#endif
#endif

#ifdef TORVIK_LEAK_CHECK
#include <sanitizer/lsan_interface.h>

// fontconfig keeps a few blocks of its first font lookup where no pointer of the
// program reaches them; they are made once, not per window.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

using namespace torvik::guitest;
using torvik::qt::MainWindow;

class AboutBoxLeakTest : public QObject {
    Q_OBJECT

private:
    // One round of everything a user can do with the box; it ends with no box.
    static void round(MainWindow& window) {
        QDialog* box = openAboutBox(window);
        QTest::mouseClick(widget<QPushButton>(*box, "Command1"), Qt::LeftButton);  // OK: hidden
        box = openAboutBox(window);                                                // shown again
        box->close();                                                              // close box: gone
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        box = openAboutBox(window);
        QTest::keyClick(box, Qt::Key_Escape);  // Escape: still there
        QTest::keyClick(box, Qt::Key_Return);  // Enter is OK: hidden
        openAboutBox(window)->close();         // gone again
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static qsizetype objectsUnder(QObject& root) { return root.findChildren<QObject*>().size(); }

private slots:
    void openingAndClosingManyTimesLeavesNothingBehind() {
        MainWindow window;
        QVERIFY(showWindow(window));

        round(window);  // whatever Qt builds once, on first use
        const qsizetype objects = objectsUnder(window);
        const qsizetype widgets = QApplication::allWidgets().size();
        for (int i = 0; i < 150; ++i) round(window);

        QVERIFY(!window.aboutBox());
        QVERIFY(!window.form().aboutBox());
        QCOMPARE(objectsUnder(window), objects);
        QCOMPARE(QApplication::allWidgets().size(), widgets);
#ifdef TORVIK_LEAK_CHECK
        // Anything no longer reachable from the live program is a leak.
        QCOMPARE(__lsan_do_recoverable_leak_check(), 0);
#endif

        // The window still works after all that.
        computeWattage(window, 0, QStringLiteral("1200"), QStringLiteral("1.85"));
        QCOMPARE(widget<QLabel>(window, "WattOC")->text(), QStringLiteral("56.9"));
    }
};

QTEST_MAIN(AboutBoxLeakTest)
#include "about_box_leak_test.moc"
