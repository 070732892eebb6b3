// The window's texts in the fonts that stand in for the ones it was laid out for:
// captions grow instead of clipping, and a list shows its picked item whole, or
// shortened with its whole text as the tool tip when the page has no room for it.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include "gui_support.h"

using namespace torvik::guitest;
using torvik::qt::MainWindow;

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void captionsAreNotClipped() {
        MainWindow window;
        window.form().window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        int checked = 0;
        for (QLabel* label : window.findChildren<QLabel*>()) {
            if (label->text().isEmpty() || label->wordWrap()) continue;
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
            ++checked;
        }
        for (QRadioButton* option : window.findChildren<QRadioButton*>()) {
            if (option->text().isEmpty()) continue;
            QVERIFY2(option->width() >= option->sizeHint().width(), qPrintable(option->objectName()));
            ++checked;
        }
        QVERIFY(checked >= 30);  // the window's fixed captions were found
    }

    void aListShowsItsItemWholeOrShortensIt() {
        MainWindow window;
        window.form().window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int pageRight = widget<QTabWidget>(window, "SSTab2")->width();

        // There is room beside the refrigerant list: it is as wide as its items need.
        auto* refrigerant = widget<QComboBox>(window, "Refrigeran");
        QVERIFY(refrigerant->width() >= refrigerant->sizeHint().width());
        QVERIFY(refrigerant->geometry().right() < pageRight);

        // The cooler list reaches the page's edge: a long name is shortened and given
        // whole as the tool tip; a short one is shown as it is.
        showPage(window, 1);
        auto* coolers = widget<QComboBox>(window, "MerkHSF");
        QVERIFY(coolers->geometry().right() < pageRight);
        struct Case {
            int item;
            bool shortened;
        };
        for (const Case& c : {Case{17, true}, Case{7, false}}) {
            pick(coolers, c.item);
            QCOMPARE(coolers->toolTip(), c.shortened ? coolers->currentText() : QString());
        }
    }
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
