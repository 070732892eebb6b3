// The keyboard and a screen reader's view of the real window: Tab follows each page's
// reading order, Enter in an input presses the page's "HITUNG", every input is named
// by its caption, and results can be selected with the mouse.

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "gui_support.h"

using namespace torvik::guitest;
using torvik::qt::MainWindow;

class KeyboardTest : public QObject {
    Q_OBJECT

private:
    static void openWindow(MainWindow& window) {
        window.form().window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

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
        openWindow(window);
        computeWattage(window, 0, QStringLiteral("1200"), QStringLiteral("1.85"));  // enables Hitung
        // An option group is one stop, at its chosen option.
        QCOMPARE(tabFrom(window, "AMD", "Command1"),
                 QStringList({"AMD", "ComboTipe", "TextBoxFrek", "TextBoxVolt", "Hitung", "Command1"}));

        showPage(window, 1);
        QTest::mouseClick(widget<QRadioButton>(window, "Cek2"), Qt::LeftButton);  // CWHSF in use
        QCOMPARE(tabFrom(window, "Cek2", "Command1"),
                 QStringList({"Cek2", "CWHSF", "CaseTemp", "Command1"}));  // disabled ones skipped

        showPage(window, 2);
        // The picture is the stop where the keys step TE and TK.
        QCOMPARE(tabFrom(window, "Refrigeran", "Command1"),
                 QStringList({"Refrigeran", "KapDiameter", "Picture1", "Command1"}));
    }

    void enterInAnInputPressesThePagesHitung() {
        MainWindow window;
        openWindow(window);
        pick(widget<QComboBox>(window, "ComboTipe"), 0);
        QTest::keyClicks(widget<QLineEdit>(window, "TextBoxFrek"), QStringLiteral("1200"));
        QTest::keyClicks(widget<QLineEdit>(window, "TextBoxVolt"), QStringLiteral("1.85"));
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
        openWindow(window);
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
        openWindow(window);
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
    }

    void resultsCanBeSelectedWithTheMouse() {
        MainWindow window;
        openWindow(window);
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
