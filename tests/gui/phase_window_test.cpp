// The Phase Cooling page in the real widgets, on Qt's offscreen platform.

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "gui_support.h"
#include "qt/spin_arrows.h"

using namespace torvik::guitest;
using torvik::qt::MainWindow;
using torvik::qt::SpinArrows;

class PhaseWindowTest : public QObject {
    Q_OBJECT

private:
    static void clickArrow(SpinArrows* arrows, bool up) {
        const QPoint point(arrows->width() / 2, up ? arrows->height() / 4 : arrows->height() * 3 / 4);
        QTest::mouseClick(arrows, Qt::LeftButton, Qt::NoModifier, point);
    }

private slots:
    void sizesTheCapillaryTube() {
        MainWindow window;
        QVERIFY(showWindow(window));
        computeWattage(window, 5, QStringLiteral("5000"), QStringLiteral("1.5"));  // Duron 1600: 150 W
        QCOMPARE(widget<QLabel>(window, "WattOC")->text(), QStringLiteral("150."));

        showPage(window, 2);
        auto* hitung = widget<QPushButton>(window, "Hitung3");
        pick(widget<QComboBox>(window, "Refrigeran"), 0);
        QVERIFY(!hitung->isEnabled());
        pick(widget<QComboBox>(window, "KapDiameter"), 0);  // 0.6 mm
        QVERIFY(hitung->isEnabled());

        auto* te = widget<QLineEdit>(window, "TE");
        auto* spinTE = widget<SpinArrows>(window, "SpinTE");
        clickArrow(spinTE, false);
        QCOMPARE(te->text(), QStringLiteral("-26.1"));
        QVERIFY(window.form().Picture1.hasFocus());  // the arrows hand the focus on
        clickArrow(spinTE, true);
        QCOMPARE(te->text(), QStringLiteral("-23.3"));

        QTest::mouseClick(hitung, Qt::LeftButton);
        QCOMPARE(widget<QLabel>(window, "BP")->text(), QStringLiteral("LBP"));
        QCOMPARE(widget<QLabel>(window, "PK")->text(), QStringLiteral("1/5"));
        QCOMPARE(widget<QLabel>(window, "PanjangKap")->text(), QStringLiteral("131"));
        QCOMPARE(widget<QLabel>(window, "Pesan3")->text(),
                 QStringLiteral("Panjang kapiler diluar rekomendasi, gunakan diameter yang lebih besar"));

        pick(widget<QComboBox>(window, "KapDiameter"), 1);  // 0.7 mm: the results go stale
        QCOMPARE(widget<QLabel>(window, "PanjangKap")->text(), QString());
        QTest::mouseClick(hitung, Qt::LeftButton);
        QCOMPARE(widget<QLabel>(window, "PanjangKap")->text(), QStringLiteral("301"));
        QCOMPARE(widget<QLabel>(window, "Pesan3")->text(), QString());
    }

    // A screen reader meets each spin as the temperature it stands for, its arrows as two
    // named buttons; pressing one steps the spin as a click does.
    void spinsAreTemperaturesWithNamedArrows() {
        MainWindow window;
        QVERIFY(showWindow(window));
        showPage(window, 2);
        struct Case {
            const char* spin;
            const char* box;
            const char* up;
            const char* down;
            const char* value;  // at start-up
            const char* above;  // after the up arrow's press
            const char* boxAbove;
        };
        const Case cases[] = {
            {"SpinTE", "TE", "Naikkan TE", "Turunkan TE", "-23.3 \u00B0C", "-20.6 \u00B0C", "-20.6"},
            {"SpinTK", "TK", "Naikkan TK", "Turunkan TK", "35 \u00B0C", "37.8 \u00B0C", "37.8"},
        };
        for (const Case& c : cases) {
            QAccessibleInterface* spin = QAccessible::queryAccessibleInterface(widget<SpinArrows>(window, c.spin));
            QVERIFY(spin);
            QCOMPARE(spin->role(), QAccessible::SpinBox);
            QCOMPARE(spin->text(QAccessible::Value), QString::fromUtf8(c.value));
            QAccessibleTextInterface* read = spin->textInterface();  // what a screen reader reads of a spin box
            QVERIFY(read);
            QCOMPARE(read->text(0, read->characterCount()), QString::fromUtf8(c.value));
            QCOMPARE(spin->childCount(), 2);
            QAccessibleInterface* up = spin->child(0);
            QAccessibleInterface* down = spin->child(1);
            QVERIFY(up && down);
            QCOMPARE(up->role(), QAccessible::Button);
            QCOMPARE(up->text(QAccessible::Name), QString::fromUtf8(c.up));
            QCOMPARE(down->text(QAccessible::Name), QString::fromUtf8(c.down));
            QCOMPARE(up->parent()->object(), spin->object());
            QCOMPARE(spin->indexOfChild(down), 1);
            QVERIFY(up->rect().bottom() < down->rect().top() + 1);  // the up arrow above the down one
            QVERIFY(up->actionInterface());
            up->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QCOMPARE(widget<QLineEdit>(window, c.box)->text(), QString::fromUtf8(c.boxAbove));
            QCOMPARE(spin->text(QAccessible::Value), QString::fromUtf8(c.above));
        }
        // At its top an arrow is a button that cannot be pressed, as the drawn arrow is greyed.
        auto& model = window.form().SpinTK;
        while (model.value() < model.maximum()) model.up();
        QAccessibleInterface* spin = QAccessible::queryAccessibleInterface(widget<SpinArrows>(window, "SpinTK"));
        QVERIFY(spin->child(0)->state().disabled);
        QVERIFY(!spin->child(1)->state().disabled);
    }

    void temperatureBoxesTakeNoTyping() {
        MainWindow window;
        QVERIFY(showWindow(window));
        showPage(window, 2);
        auto* tk = widget<QLineEdit>(window, "TK");
        QTest::mouseClick(tk, Qt::LeftButton);
        QTest::keyClicks(tk, QStringLiteral("99"));
        QCOMPARE(tk->text(), QStringLiteral("35"));
        QVERIFY(window.form().Picture1.hasFocus());
    }
};

QTEST_MAIN(PhaseWindowTest)
#include "phase_window_test.moc"
