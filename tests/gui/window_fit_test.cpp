// Every window opened from the main window fits the screen it is on: never larger than
// the room the screen has, placed on it, and each of its inputs, tables and buttons in
// sight when Tab reaches it (a window taller or wider than the screen scrolls). It runs
// at scale 1 and at twice the size on a 1600 x 1000 screen, where Grafik, Bandingkan and
// Pilih pendingin do not fit as they are: there a window may scroll down, never sideways,
// with one scroll bar at a time, and its buttons inside the screen. A table's column
// captions are drawn whole.

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "gui_support.h"
#include "qt/model_table.h"
#include "widget_agreement.h"

using namespace torvik;
using namespace torvik::guitest;
using torvik::qt::MainWindow;

namespace {

bool takesTab(const QWidget* widget) {
    return (qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
            qobject_cast<const QComboBox*>(widget) || qobject_cast<const qt::ModelTable*>(widget)) &&
           widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) && !widget->objectName().isEmpty();
}

// Goes round the window with Tab; each widget the focus reaches must be in sight: whole,
// or as much of it as the window shows at once; a button also inside the screen.
void everyStopIsInSight(QWidget* dialog) {
    QVERIFY(waitActive(dialog));
    QStringList missing;
    for (QWidget* child : dialog->findChildren<QWidget*>())
        if (takesTab(child)) missing << child->objectName();
    QVERIFY(!missing.isEmpty());
    const QRect window = dialog->rect();
    for (qsizetype i = 0, stops = missing.size(); i <= stops && !missing.isEmpty(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* stop = QApplication::focusWidget();
        QVERIFY(dialog->isAncestorOf(stop));
        const QRect inWindow(stop->mapTo(dialog, QPoint(0, 0)), stop->size());
        const QRect shown = inWindow.intersected(window);
        QVERIFY2(shown.width() == std::min(inWindow.width(), window.width()) &&
                     shown.height() == std::min(inWindow.height(), window.height()),
                 qPrintable(dialog->objectName() + QLatin1Char(' ') + stop->objectName() + QStringLiteral(" out of sight")));
        const QRect onScreen(stop->mapToGlobal(QPoint(0, 0)), stop->size());
        QVERIFY2(!qobject_cast<QAbstractButton*>(stop) || dialog->screen()->availableGeometry().contains(onScreen),
                 qPrintable(dialog->objectName() + QLatin1Char(' ') + stop->objectName() +
                            QStringLiteral(" off the screen")));
        missing.removeAll(stop->objectName());
    }
    QVERIFY2(missing.isEmpty(), qPrintable(dialog->objectName() + QStringLiteral(": Tab never reached ") +
                                           missing.join(QStringLiteral(", "))));
}

void fitsTheScreen(QWidget* dialog) {
    const QRect room = dialog->screen()->availableGeometry();
    QVERIFY2(room.contains(dialog->frameGeometry()),
             qPrintable(dialog->objectName() + QStringLiteral(" sticks out of the screen")));
    // As large as its client area where that fits, scrolling only where it does not.
    auto* scroll = dialog->findChild<QScrollArea*>();
    QVERIFY(scroll);
    const QSize client = scroll->widget()->size();
    const bool across = scroll->horizontalScrollBar()->isVisible();
    const bool down = scroll->verticalScrollBar()->isVisible();
    QCOMPARE(across, client.width() > scroll->viewport()->width());
    QCOMPARE(down, client.height() > scroll->viewport()->height());
    if (!across && !down) QCOMPARE(dialog->size(), client);
    // Never sideways, and a table that scrolls down in a window that scrolls down is two
    // scroll bars for one list.
    for (const QScrollBar* bar : dialog->findChildren<QScrollBar*>()) {
        const QWidget* area = bar->parentWidget() ? bar->parentWidget()->parentWidget() : nullptr;
        const QString where = dialog->objectName() + QLatin1Char(' ') + (area ? area->objectName() : QString());
        QVERIFY2(!bar->isVisible() || bar->orientation() == Qt::Vertical,
                 qPrintable(where + QStringLiteral(" scrolls sideways")));
        QVERIFY2(!bar->isVisible() || bar == scroll->verticalScrollBar() || !down,
                 qPrintable(where + QStringLiteral(" scrolls down inside a window that scrolls down")));
    }
}

// Each column's caption is drawn whole: on one line, or wrapped within the header's height.
void headersFitOrWrap(QWidget* dialog) {
    for (auto* table : dialog->findChildren<qt::ModelTable*>()) {
        QHeaderView* header = table->horizontalHeader();
        const QFontMetrics metrics(header->font());
        for (int c = 0; c < table->columnCount(); ++c) {
            const QString caption = table->horizontalHeaderItem(c)->text();
            const QRect needed =
                metrics.boundingRect(QRect(0, 0, header->sectionSize(c) - 6, 1000), Qt::TextWordWrap, caption);
            QVERIFY2(needed.width() <= header->sectionSize(c) - 2 && needed.height() <= header->height(),
                     qPrintable(table->objectName() + QStringLiteral(": \"") + caption + QStringLiteral("\" is cut")));
        }
    }
}

}  // namespace

class WindowFitTest : public QObject {
    Q_OBJECT

private slots:
    void everyWindowFitsAndEveryStopCanBeReached() {
        MainWindow window;
        QVERIFY(openWindow(window));
        computeWattage(window, 24, QStringLiteral("2300"), QStringLiteral("1.75"));
        Form1& form = window.form();
        const std::pair<PushButton*, std::function<QWidget*()>> windows[] = {
            {&form.Grafik, [&] { return dialogOf(window, form.grafikWindow()); }},
            {&form.Bandingkan, [&] { return dialogOf(window, form.bandingkanWindow()); }},
            {&form.PilihPendingin, [&] { return dialogOf(window, form.pilihPendinginWindow()); }},
            {&form.ProsesorLain, [&] { return dialogOf(window, form.prosesorLainWindow()); }},
            {&form.RefrigeranLain, [&] { return dialogOf(window, form.refrigeranLainWindow()); }},
            {&form.Command1, [&]() -> QWidget* { return window.aboutBox(); }},
        };
        for (const auto& [button, dialogNow] : windows) {
            button->click();
            QWidget* dialog = dialogNow();
            QVERIFY(dialog);
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            fitsTheScreen(dialog);
            headersFitOrWrap(dialog);
            everyStopIsInSight(dialog);
        }
        QVERIFY_AGREES(window);
    }
};

QTEST_MAIN(WindowFitTest)
#include "window_fit_test.moc"
