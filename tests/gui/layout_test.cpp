// The window's texts in the fonts that stand in for the ones it was laid out for:
// captions grow instead of clipping, and a list shows its picked item whole, or
// shortened with its whole text as the tool tip when the page has no room for it.
// Nothing is cut at the bottom either (this test runs at scale 1 and 2), and a list
// opens below its field as a scrolling list that type-ahead picks from.

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cstdlib>
#include <QTabWidget>
#include <QtTest>

#include "gui_support.h"
#include "qt/geometry.h"
#include "window/window_tables.h"

using namespace torvik::guitest;
using torvik::qt::MainWindow;

namespace {

void openWithEveryPageLaidOut(MainWindow& window) {
    QVERIFY(showWindow(window));
    for (int page = 2; page >= 0; --page) showPage(window, page);
}

}  // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void captionsAreNotClipped() {
        MainWindow window;
        QVERIFY(showWindow(window));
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

    // An option whose indicator or caption is taller than its place grows around the
    // place's middle; every other control has room for its text's height.
    void nothingIsCutAtTheBottom() {
        MainWindow window;
        openWithEveryPageLaidOut(window);
        auto* tabs = widget<QTabWidget>(window, "SSTab2");
        for (const torvik::OptionButton* option : {&window.form().AMD, &window.form().Intel, &window.form().VIA,
                                                   &window.form().Cek1, &window.form().Cek2, &window.form().Cek3}) {
            auto* button = widget<QRadioButton>(window, option->look().name);
            QRect place = torvik::qt::toPixels(option->look().place);
            if (torvik::PageOf(option->look().parent))
                place.translate(-button->parentWidget()->mapTo(tabs, QPoint(0, 0)));
            QVERIFY2(button->height() >= button->sizeHint().height(), option->look().name);
            QVERIFY2(std::abs(button->geometry().center().y() - place.center().y()) <= 1, option->look().name);
            QCOMPARE(button->x(), place.x());
        }
        for (QWidget* control : window.findChildren<QWidget*>()) {
            if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_"))) continue;
            const int textHeight = control->fontMetrics().height();
            int room = control->height();
            if (qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control)) room -= 4;  // frame
            if (qobject_cast<QLabel*>(control) && static_cast<QLabel*>(control)->text().isEmpty()) continue;
            if (qobject_cast<QLabel*>(control) || qobject_cast<QLineEdit*>(control) ||
                qobject_cast<QComboBox*>(control) || qobject_cast<QPushButton*>(control))
                QVERIFY2(textHeight <= room, qPrintable(control->objectName()));
        }
    }

    // The model and cooler lists open under their field as a scrolling list of 15 rows,
    // whatever the style does by default.
    void aListOpensBelowItsFieldAsAScrollingList() {
        MainWindow window;
        openWithEveryPageLaidOut(window);
        for (const char* name : {"ComboTipe", "MerkHSF"}) {
            auto* list = widget<QComboBox>(window, name);
            showPage(window, QLatin1String(name) == QLatin1String("ComboTipe") ? 0 : 1);
            QVERIFY(list->count() > 15);
            list->showPopup();
            QAbstractItemView* view = list->view();
            QTRY_VERIFY(view->isVisible());
            const QRect popup = view->window()->geometry();
            const int row = view->sizeHintForRow(0);
            QVERIFY2(popup.top() >= list->mapToGlobal(QPoint(0, list->height() - 2)).y(), name);
            QVERIFY2(popup.height() <= 16 * row && popup.height() >= 14 * row, name);
            QVERIFY2(view->verticalScrollBar()->isVisible(), name);
            list->hidePopup();
        }
    }

    // Typing the start of an item picks it, with the list closed and with it open.
    void typeAheadPicksAnItem() {
        MainWindow window;
        openWithEveryPageLaidOut(window);
        auto* models = widget<QComboBox>(window, "ComboTipe");
        auto* frequency = widget<QLabel>(window, "FrekDef");
        models->setFocus();
        QTest::keyClicks(models, QStringLiteral("Mobile"));
        QVERIFY(models->currentText().startsWith(QLatin1String("Mobile")));
        QCOMPARE(window.form().ComboTipe.selectedIndex(), models->currentIndex());
        QVERIFY(!frequency->text().isEmpty());

        showPage(window, 1);
        auto* coolers = widget<QComboBox>(window, "MerkHSF");
        coolers->showPopup();
        QTRY_VERIFY(coolers->view()->isVisible());
        QTest::keyClicks(coolers->view(), QStringLiteral("Zalman"));
        QVERIFY(coolers->view()->currentIndex().data().toString().startsWith(QLatin1String("Zalman")));
        QTest::keyClick(coolers->view(), Qt::Key_Return);
        QTRY_VERIFY(!coolers->view()->isVisible());
        QVERIFY(coolers->currentText().startsWith(QLatin1String("Zalman")));
        QCOMPARE(window.form().MerkHSF.selectedIndex(), coolers->currentIndex());
    }

    void aListShowsItsItemWholeOrShortensIt() {
        MainWindow window;
        QVERIFY(showWindow(window));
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
