// "Refrigeran lain" in the real widgets: opened from the Phase Cooling page, typed and
// computed through its own boxes and button (Enter too), it shows what the core's model
// answers for the same inputs, with each explanation as the result's tool tip and
// accessible description; a refusal is a message box over it; Escape closes it.

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "gui_support.h"
#include "phase/model_sizing.h"
#include "widget_agreement.h"

using namespace torvik;
using namespace torvik::guitest;
using torvik::qt::MainWindow;

namespace {

qt::WindowDialog* openOther(MainWindow& window) {
    showPage(window, 2);
    QTest::mouseClick(widget<QPushButton>(window, "RefrigeranLain"), Qt::LeftButton);
    qt::WindowDialog* dialog = dialogOf(window, window.form().refrigeranLainWindow());
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

void retype(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClicks(box, text);
}

}  // namespace

class OtherRefrigerantWindowTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheModelsAnswerForWhatIsTyped() {
        MainWindow window;
        QVERIFY(openWindow(window));
        computeWattage(window, 24, QStringLiteral("2300"), QStringLiteral("1.75"));  // 96.4 W
        qt::WindowDialog* dialog = openOther(window);
        QVERIFY(dialog);
        QVERIFY(waitActive(dialog));
        QCOMPARE(QApplication::focusWidget(), widget<QComboBox>(*dialog, "LainJenis"));

        struct Case {
            int fluid;
            const char* te;
            const char* tk;
            const char* bore;  // typed with a decimal comma once
        };
        const Case cases[] = {{0, "-30", "40", "0.6"}, {1, "-30", "40", "0,7"}, {2, "-25", "45", "0.6"}};
        for (const Case& c : cases) {
            pick(widget<QComboBox>(*dialog, "LainJenis"), c.fluid);
            retype(widget<QLineEdit>(*dialog, "LainTE"), QString::fromLatin1(c.te));
            retype(widget<QLineEdit>(*dialog, "LainTK"), QString::fromLatin1(c.tk));
            auto* bore = widget<QLineEdit>(*dialog, "LainDiameter");
            retype(bore, QString::fromLatin1(c.bore));
            QVERIFY(widget<QLabel>(*dialog, "LainTekananEvaporator")->text().isEmpty());  // typing cleared them
            QTest::keyClick(bore, Qt::Key_Return);                                        // Enter presses "Hitung"

            const phase::ModelShown core = phase::SizeByModel(
                {static_cast<Fluid>(c.fluid), window.form().WattOC.caption(), c.te, c.tk, c.bore, "5", "5"});
            QVERIFY(!core.refusal);
            const std::pair<const char*, const phase::Shown*> results[] = {
                {"LainTekananEvaporator", &core.evaporator},
                {"LainTekananKondensor", &core.condenser},
                {"LainAliranMassa", &core.massFlow},
                {"LainCOP", &core.cop},
                {"LainPK", &core.pk},
                {"LainPanjangKapiler", &core.length},
            };
            for (const auto& [name, shown] : results) {
                auto* label = widget<QLabel>(*dialog, name);
                QCOMPARE(label->text(), QString::fromStdString(shown->text));
                QCOMPARE(label->accessibleDescription(), QString::fromStdString(shown->explanation));
                QVERIFY2(!label->text().isEmpty(), name);
            }
            QCOMPARE(widget<QLabel>(*dialog, "LainSaran")->text(), QString::fromStdString(core.advice));
            QCOMPARE(widget<QLabel>(*dialog, "LainCatatan")->text(), QString::fromStdString(core.note));
            QCOMPARE(disagreement(window), std::string());
        }

        // A refusal stands over the window and leaves the typed text as it was.
        auto* te = widget<QLineEdit>(*dialog, "LainTE");
        retype(te, QStringLiteral("abc"));
        bool seen = false;
        QTimer::singleShot(0, this, [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), QString::fromLatin1(phase::kTeTitle));
            seen = true;
            QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
        });
        QTest::mouseClick(widget<QPushButton>(*dialog, "LainHitung"), Qt::LeftButton);
        QVERIFY(seen);
        QCOMPARE(te->text(), QStringLiteral("abc"));
        QVERIFY(widget<QLabel>(*dialog, "LainTekananEvaporator")->text().isEmpty());

        // Escape closes it, and the focus goes back to its button.
        QTest::keyClick(te, Qt::Key_Escape);
        QTRY_VERIFY(!window.form().refrigeranLainWindow());
        QTRY_COMPARE(QApplication::focusWidget(), widget<QPushButton>(window, "RefrigeranLain"));
    }
};

QTEST_MAIN(OtherRefrigerantWindowTest)
#include "other_refrigerant_window_test.moc"
