// The keyboard and a screen reader's view of the real windows: Tab follows each page's
// and each window's reading order and leaves every table, Enter in an input presses the
// page's "HITUNG" or the window's default button, Picture1's keys step TE and TK,
// Escape closes each window and gives the focus back to its button, every input is
// named by its caption, and results can be selected with the mouse.

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include "gui_support.h"
#include "qt/theme_colours.h"
#include "qt/window_binder.h"
#include "widget_agreement.h"

using namespace torvik;
using namespace torvik::guitest;
using torvik::qt::MainWindow;

namespace {

Form1& form(MainWindow& window) { return window.form(); }

template <class W>
QStringList readingOrderOf(W& model) {
    QStringList names;
    for (const auto& stop : qt::windowTableOf(model).readingOrder)
        names << std::visit([&model](auto member) { return QString::fromLatin1((model.*member).look().name); }, stop);
    return names;
}

template <class W>
void goRound(MainWindow& window, W& model) {
    qt::WindowDialog* dialog = dialogOf(window, &model);
    dialog->activateWindow();
    QVERIFY(waitActive(dialog));
    const QStringList order = readingOrderOf(model);
    widget<QWidget>(*dialog, qPrintable(order.first()))->setFocus(Qt::TabFocusReason);
    QStringList forwards{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forwards << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(forwards, order + QStringList{order.first()});
    QStringList backwards{order.first()};
    for (int i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backwards.prepend(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(backwards, order + QStringList{order.first()});
}

// An input and a result are named by their caption; a list's value is its picked item.
template <class W>
void namedAsTheTableSays(MainWindow& window, W& model) {
    qt::WindowDialog* dialog = dialogOf(window, &model);
    for (const WindowCaption<W>& caption : qt::windowTableOf(model).captions) {
        QWidget* named = std::visit([&](auto member) { return dialog->widgetFor(model.*member); }, caption.input);
        const QString text = QString::fromUtf8((model.*caption.caption).look().caption);
        auto* label = static_cast<QLabel*>(dialog->widgetFor(model.*caption.caption));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(named);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), text);
        if (auto* list = qobject_cast<QComboBox*>(named)) {
            QCOMPARE(label->buddy(), named);
            QCOMPARE(accessible->role(), QAccessible::ComboBox);
            QCOMPARE(accessible->text(QAccessible::Value), list->currentText());
        }
    }
}

// Opens Grafik, Bandingkan and Pilih pendingin by their buttons and hands each to `check`.
template <class Check>
void forEachInsightWindow(Form1& form, Check check) {
    form.Grafik.click();
    form.Bandingkan.click();
    form.PilihPendingin.click();
    check(*form.grafikWindow());
    check(*form.bandingkanWindow());
    check(*form.pilihPendinginWindow());
}

}  // namespace

namespace {

// How many of the pixels that change when `widget` loses the focus read at 3 : 1 on the
// pane: its focus mark, as drawn in `marked` while it had it. A mark is a line round the
// control, dozens of pixels; a faint one, or a lone changed pixel, counts next to nothing.
int markPixels(const QImage& marked, QWidget* widget) {
    const QImage unmarked = widget->grab().toImage();
    const QColor pane = widget->parentWidget()->palette().color(QPalette::Window);
    int strong = 0;
    for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < marked.width(); ++x)
            if (marked.pixel(x, y) != unmarked.pixel(x, y))
                strong += torvik::qt::contrastRatio(QColor(marked.pixel(x, y)), pane) >= 3;
    return strong;
}
constexpr int kMarkPixels = 24;

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private:
    // The names of the widgets that Tab visits from `first`, up to and including `last`.
    static QStringList tabFrom(MainWindow& window, const char* first, const char* last) {
        widget<QWidget>(window, first)->setFocus(Qt::TabFocusReason);
        QStringList visited{window.focusWidget()->objectName()};
        while (visited.size() < 20 && visited.last() != QLatin1String(last)) {
            QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
            visited.push_back(window.focusWidget()->objectName());
        }
        return visited;
    }

private slots:
    void tabFollowsTheReadingOrderOfEachPage() {
        MainWindow window;
        QVERIFY(openWindow(window));
        computeWattage(window, 0, QStringLiteral("1200"), QStringLiteral("1.85"));  // enables Hitung
        // An option group is one stop, at its chosen option; the results with a value follow,
        // then the footer from left to right: the menu of its buttons, then "?".
        QCOMPARE(tabFrom(window, "AMD", "Command1"),
                 QStringList({"AMD", "ComboTipe", "ProsesorLain", "TextBoxFrek", "TextBoxVolt", "Hitung", "FrekDef",
                              "VoltDef", "WattDef", "WattOC", "FooterMenu", "Command1"}));

        showPage(window, 1);
        QTest::mouseClick(widget<QRadioButton>(window, "Cek2"), Qt::LeftButton);  // CWHSF in use
        QCOMPARE(tabFrom(window, "Cek2", "Command1"),
                 QStringList({"Cek2", "CWHSF", "CaseTemp", "FooterMenu", "Command1"}));  // disabled ones and OCTemp (empty) skipped

        showPage(window, 2);
        // The picture is the stop where the keys step TE and TK.
        QCOMPARE(tabFrom(window, "Refrigeran", "Command1"),
                 QStringList({"Refrigeran", "KapDiameter", "Picture1", "RefrigeranLain", "FooterMenu", "Command1"}));
    }

    // The window opens with the focus on the CPU page's first stop, the chosen vendor, and
    // shows it: the mark goes when the focus goes, and the keys work at once.
    void theWindowOpensWithTheFocusMarkedOnTheFirstStop_data() { lightAndDark(); }
    void theWindowOpensWithTheFocusMarkedOnTheFirstStop() {
        const RowPalette palette;
        MainWindow window;
        QVERIFY(openWindow(window));
        auto* amd = widget<QRadioButton>(window, "AMD");
        QTRY_COMPARE(QApplication::focusWidget(), amd);
        const QImage marked = amd->grab().toImage();
        auto* combo = widget<QWidget>(window, "ComboTipe");
        combo->setFocus(Qt::TabFocusReason);
        const int ring = markPixels(marked, amd);
        QVERIFY2(ring >= kMarkPixels, qPrintable(QString::number(ring)));

        // The marks of a tab and of a result, as Tab gives them.
        computeWattage(window, 24, QStringLiteral("2300"), QStringLiteral("1.75"));
        for (QWidget* stop : {widget<QWidget>(window, "WattOC"),
                              static_cast<QWidget*>(widget<QTabWidget>(window, "SSTab2")->tabBar())}) {
            stop->setFocus(Qt::TabFocusReason);
            const QImage focused = stop->grab().toImage();
            combo->setFocus(Qt::TabFocusReason);
            const int mark = markPixels(focused, stop);
            QVERIFY2(mark >= kMarkPixels, qPrintable(stop->objectName() + QLatin1Char(' ') + QString::number(mark)));
        }
        amd->setFocus(Qt::TabFocusReason);
        QTest::keyClick(amd, Qt::Key_Right);
        QVERIFY(window.form().Intel.chosen());
    }

    // From the window's first stop round its reading order and back to the first,
    // forwards and backwards: every window, its table included, lets Tab go.
    void noWindowIsAKeyboardTrap() {
        MainWindow window;
        QVERIFY(openWindow(window));
        computeWattage(window, 24, QStringLiteral("2300"), QStringLiteral("1.75"));  // the tables have rows
        forEachInsightWindow(window.form(), [&](auto& opened) { goRound(window, opened); });
    }

    // Tab reaches each result that has a value; there its explanation stands under it as
    // the tool tip while the focus stays, and is its accessible description.
    void aFocusedResultShowsItsExplanation() {
        MainWindow window;
        QVERIFY(openWindow(window));
        computeWattage(window, 24, QStringLiteral("2300"), QStringLiteral("1.75"));
        Form1& form = window.form();
        QVERIFY(!form.WattOC.description().empty());
        widget<QWidget>(window, "Hitung")->setFocus(Qt::TabFocusReason);
        for (Label Form1::*result : kCpuResults) {
            // Pressed where the focus is, released where it went, as a keyboard does.
            QTest::keyPress(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Tab);
            auto* label = static_cast<QLabel*>(window.widgetFor(form.*result));
            QCOMPARE(QApplication::focusWidget(), label);
            const QString explanation = QString::fromStdString((form.*result).description());
            if (explanation.isEmpty()) {
                QVERIFY(!QToolTip::isVisible());
            } else {
                QTRY_VERIFY(QToolTip::isVisible());
                QCOMPARE(QToolTip::text(), explanation);
            }
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
            QCOMPARE(accessible->text(QAccessible::Description), explanation);
        }
        // A later input empties WattOC: Tab passes it by; the tool tip goes with the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!QToolTip::isVisible() || QToolTip::text() != QString::fromStdString(form.WattOC.description()));
        widget<QLineEdit>(window, "TextBoxVolt")->setFocus();
        QTest::keyClicks(widget<QLineEdit>(window, "TextBoxVolt"), QStringLiteral("5"));
        QCOMPARE(form.WattOC.caption(), std::string());
        QCOMPARE(tabFrom(window, "Hitung", "Command1"),
                 QStringList({"Hitung", "FrekDef", "VoltDef", "WattDef", "FooterMenu", "Command1"}));
    }

    void escapeClosesEachWindowAndTheFocusReturnsToItsButton() {
        MainWindow window;
        QVERIFY(openWindow(window));
        computeWattage(window, 24, QStringLiteral("2300"), QStringLiteral("1.75"));
        // A footer button stands in the footer's menu: the focus returns to the menu's button.
        const std::pair<Qt::Key, const char*> opened[] = {{Qt::Key_G, "FooterMenu"},
                                                          {Qt::Key_B, "FooterMenu"},
                                                          {Qt::Key_P, "FooterMenu"},
                                                          {Qt::Key_L, "ProsesorLain"}};
        for (const auto& [key, button] : opened) {
            // Opened by its shortcut while the focus is elsewhere; the window takes the focus.
            widget<QLineEdit>(window, "TextBoxFrek")->setFocus();
            QTest::keyClick(&window, key, Qt::ControlModifier);
            QTRY_VERIFY2(QApplication::activeWindow() != &window, button);
            QWidget* dialog = QApplication::activeWindow();
            QVERIFY2(dialog && waitActive(dialog), button);
            QVERIFY2(dialog->isAncestorOf(QApplication::focusWidget()), button);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY2(!form(window).grafikWindow() && !form(window).bandingkanWindow() &&
                         !form(window).pilihPendinginWindow() && !form(window).prosesorLainWindow(),
                     button);
            QTRY_COMPARE(QApplication::activeWindow(), &window);
            QCOMPARE(QApplication::focusWidget(), widget<QWidget>(window, button));
            QVERIFY_AGREES(window);
        }
    }

    // Enter presses a window's default button, and nothing in a window without one.
    void enterPressesTheDefaultButtonOfAWindow() {
        MainWindow window;
        QVERIFY(openWindow(window));
        window.form().Grafik.click();
        qt::WindowDialog* chart = dialogOf(window, window.form().grafikWindow());
        QVERIFY(waitActive(chart));
        QTest::keyClick(widget<QLineEdit>(*chart, "BatasTemperatur"), Qt::Key_Return);
        QVERIFY(window.form().grafikWindow());  // every figure follows the typing
        window.form().Bandingkan.click();
        qt::WindowDialog* compare = dialogOf(window, window.form().bandingkanWindow());
        QVERIFY(waitActive(compare));
        QVERIFY(widget<QPushButton>(*compare, "TutupBandingkan")->isDefault());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!window.form().bandingkanWindow());
        QVERIFY_AGREES(window);
    }

    // While Picture1 has the focus, Up and Down step SpinTE, Page Up and Page Down SpinTK,
    // as a click on that arrow does.
    void thePicturesKeysStepTeAndTk() {
        MainWindow window;
        QVERIFY(openWindow(window));
        showPage(window, 2);
        Form1& f = window.form();
        auto* picture = widget<QWidget>(window, "Picture1");
        picture->setFocus(Qt::TabFocusReason);
        struct Step {
            Qt::Key key;
            SpinButton* spin;
            TextBox* shown;
            int by;
        };
        for (const Step& step :
             {Step{Qt::Key_Up, &f.SpinTE, &f.TE, +1}, Step{Qt::Key_Down, &f.SpinTE, &f.TE, -1},
              Step{Qt::Key_PageUp, &f.SpinTK, &f.TK, +1}, Step{Qt::Key_PageDown, &f.SpinTK, &f.TK, -1}}) {
            const int before = step.spin->value();
            const std::string text = step.shown->text();
            QTest::keyClick(picture, step.key);
            QCOMPARE(step.spin->value(), before + step.by);
            QVERIFY(step.shown->text() != text);
            QCOMPARE(QApplication::focusWidget(), picture);
            QVERIFY_AGREES(window);
        }
    }

    // Typing a name with spaces into the closed list picks it and leaves the list closed; a
    // space first still opens it.
    void typingANameWithSpacesPicksItInTheClosedList() {
        MainWindow window;
        QVERIFY(openWindow(window));
        auto* list = widget<QComboBox>(window, "ComboTipe");
        list->setFocus();
        QTest::keyClicks(list, QStringLiteral("Athlon XP 2500"));
        QVERIFY(list->currentText().startsWith(QStringLiteral("Athlon XP 2500")));
        QCOMPARE(QString::fromStdString(window.form().ComboTipe.item(window.form().ComboTipe.selectedIndex())),
                 list->currentText());
        QVERIFY(!list->view()->isVisible());
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        QTest::keyClick(list, Qt::Key_Space);
        QVERIFY(list->view()->isVisible());
        list->hidePopup();
    }

    // Enter on the drawing presses HITUNG, as Enter in the page's lists does.
    void enterOnTheDrawingPressesHitung() {
        MainWindow window;
        QVERIFY(openWindow(window));
        computeWattage(window, 5, QStringLiteral("5000"), QStringLiteral("1.5"));
        showPage(window, 2);
        pick(widget<QComboBox>(window, "Refrigeran"), 0);
        pick(widget<QComboBox>(window, "KapDiameter"), 0);
        auto* picture = widget<QWidget>(window, "Picture1");
        picture->setFocus(Qt::TabFocusReason);
        QVERIFY(widget<QLabel>(window, "PanjangKap")->text().isEmpty());
        QTest::keyClick(picture, Qt::Key_Return);
        QVERIFY(!widget<QLabel>(window, "PanjangKap")->text().isEmpty());
        QVERIFY_AGREES(window);
    }

    void enterInAnInputPressesThePagesHitung() {
        MainWindow window;
        QVERIFY(openWindow(window));
        typeOverclock(window, 0, QStringLiteral("1200"), QStringLiteral("1.85"));
        QTest::keyClick(widget<QLineEdit>(window, "TextBoxVolt"), Qt::Key_Return);
        QCOMPARE(widget<QLabel>(window, "WattOC")->text(), QStringLiteral("56.9"));

        showPage(window, 1);
        pick(widget<QComboBox>(window, "MerkHSF"), 7);
        QTest::keyClicks(widget<QLineEdit>(window, "CaseTemp"), QStringLiteral("30"));
        QTest::keyClick(widget<QLineEdit>(window, "CaseTemp"), Qt::Key_Enter);  // the keypad's key
        QCOMPARE(widget<QLabel>(window, "OCTemp")->text(), QStringLiteral("40.2"));
        // Enter in a list of the page does the same.
        QTest::keyClick(widget<QLineEdit>(window, "CaseTemp"), Qt::Key_Backspace);
        QCOMPARE(widget<QLabel>(window, "OCTemp")->text(), QString());
        QTest::keyClick(widget<QComboBox>(window, "MerkHSF"), Qt::Key_Return);
        QCOMPARE(widget<QLabel>(window, "OCTemp")->text(), QStringLiteral("13.2"));  // 56.9 W x 0.18 + 3
    }

    void enterDoesNothingWhileHitungIsDisabled() {
        MainWindow window;
        QVERIFY(openWindow(window));
        QTest::keyClicks(widget<QLineEdit>(window, "TextBoxVolt"), QStringLiteral("1.85"));  // no model
        QVERIFY(!widget<QPushButton>(window, "Hitung")->isEnabled());
        bool messageSeen = false;
        QTimer::singleShot(0, this, [&messageSeen] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messageSeen = true;
                box->accept();
            }
        });
        QTest::keyClick(widget<QLineEdit>(window, "TextBoxVolt"), Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY(!messageSeen);
        QCOMPARE(widget<QLabel>(window, "WattOC")->text(), QString());
    }

    void everyInputIsNamedByItsCaption() {
        MainWindow window;
        QVERIFY(openWindow(window));
        // A caption label is its input's buddy; an input captioned by an option button
        // or a picture carries that caption as its name.
        struct Caption {
            const char* input;
            const char* label;  // null: the caption is not a label
            const char* name;   // what a screen reader reads
        };
        for (const Caption& caption : {
                 Caption{"AMD", nullptr, "AMD"},
                 Caption{"Intel", nullptr, "Intel"},
                 Caption{"VIA", nullptr, "VIA"},
                 Caption{"ComboTipe", "Label4", "Tipe"},
                 Caption{"TextBoxFrek", "Label8", "Frekuensi Overclock"},
                 Caption{"TextBoxVolt", "Label7", "Voltase Overclock"},
                 Caption{"MerkHSF", nullptr, "Merk Heatsink Fan"},
                 Caption{"CWHSF", nullptr, "Heatsink Fan Custom"},
                 Caption{"DefTemp", nullptr, "Temperatur CPU kondisi default"},
                 Caption{"CaseTemp", "Label17", "Temperatur ruang / case"},
                 Caption{"Refrigeran", "Label45", "Jenis Refrigeran"},
                 Caption{"KapDiameter", "Label43", "Diameter Kapiler"},
                 Caption{"TK", "Label49", "TK"},
                 Caption{"TE", "Label48", "TE"},
             }) {
            QWidget* input = widget<QWidget>(window, caption.input);
            if (caption.label) QCOMPARE(widget<QLabel>(window, caption.label)->buddy(), input);
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(input);
            QVERIFY(accessible);
            QCOMPARE(accessible->text(QAccessible::Name), QString::fromUtf8(caption.name));
        }
        // After a pick a list keeps its caption as its name; the picked item is its value.
        for (const auto& [name, list, item] :
             {std::tuple{"Tipe", "ComboTipe", 20}, std::tuple{"Merk Heatsink Fan", "MerkHSF", 3}}) {
            auto* combo = widget<QComboBox>(window, list);
            pick(combo, item);
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(combo);
            QCOMPARE(accessible->text(QAccessible::Name), QString::fromUtf8(name));
            QVERIFY(!combo->currentText().isEmpty());
            QCOMPARE(accessible->text(QAccessible::Value), combo->currentText());
        }
    }

    // In the windows opened from the main window: each input and result by its caption,
    // the tables and the chart by their own, the chart as a picture.
    void everyWindowsInputsAndFiguresAreNamed() {
        MainWindow window;
        QVERIFY(openWindow(window));
        computeWattage(window, 24, QStringLiteral("2300"), QStringLiteral("1.75"));
        Form1& f = window.form();
        forEachInsightWindow(f, [&](auto& opened) { namedAsTheTableSays(window, opened); });
        QWidget* chart = dialogOf(window, f.grafikWindow())->widgetFor(f.grafikWindow()->GrafikGambar);
        QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(chart);
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QCOMPARE(picture->text(QAccessible::Name), QString::fromUtf8(f.grafikWindow()->GrafikGambar.look().caption));
        for (const Table* table :
             {&f.bandingkanWindow()->BandingkanTabel, &f.pilihPendinginWindow()->PilihPendinginTabel}) {
            QWidget* shown = window.findChild<QWidget*>(QLatin1String(table->look().name));
            QCOMPARE(QAccessible::queryAccessibleInterface(shown)->text(QAccessible::Name),
                     QString::fromUtf8(table->look().caption));
        }
    }

    void resultsCanBeSelectedWithTheMouse() {
        MainWindow window;
        QVERIFY(openWindow(window));
        for (const char* name : {"FrekDef", "VoltDef", "WattDef", "WattOC", "OCTemp", "BP", "PK", "CC", "PanjangKap",
                                 "Pesan3"}) {
            auto* result = widget<QLabel>(window, name);
            QVERIFY(result->textInteractionFlags() & Qt::TextSelectableByMouse);
            QVERIFY(!(result->focusPolicy() & Qt::TabFocus));  // not a stop of the Tab key
        }

        computeWattage(window, 0, QStringLiteral("1200"), QStringLiteral("1.85"));
        auto* wattage = widget<QLabel>(window, "WattOC");
        QVERIFY(!wattage->hasSelectedText());
        const int middle = wattage->height() / 2;
        QTest::mousePress(wattage, Qt::LeftButton, {}, QPoint(1, middle));
        QTest::mouseMove(wattage, QPoint(wattage->width() - 1, middle));
        QTest::mouseRelease(wattage, Qt::LeftButton, {}, QPoint(wattage->width() - 1, middle));
        QCOMPARE(wattage->selectedText(), QStringLiteral("56.9"));
        QTest::keyClick(wattage, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("56.9"));
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
