// The user's own parts through the real widgets: a processor entered in "Prosesor lain",
// kept, found again by a new window and picked; a kept cooler used on the heatsink
// page; a stored file that cannot be read set aside while the window opens as usual.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include "gui_support.h"
#include "qt/own_parts.h"
#include "qt/parts_dialog.h"

using namespace torvik::guitest;
using torvik::qt::MainWindow;

namespace {

QString dataFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }
QString partsPath() { return dataFolder() + QStringLiteral("/parts.json"); }

// Answers every message box with OK as it opens and keeps what it said.
class MessageAnswerer {
public:
    MessageAnswerer() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown << box->windowTitle() + QStringLiteral(": ") + box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        timer_.start();
    }
    QStringList shown;

private:
    QTimer timer_;
};

torvik::qt::PartsDialog* openDialog(MainWindow& window) {
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) return nullptr;
    QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier);
    torvik::qt::PartsDialog* dialog = window.ownParts()->dialog();
    if (dialog && !QTest::qWaitForWindowExposed(dialog)) return nullptr;
    return dialog;
}

void typeInto(QWidget& dialog, const char* name, const QString& text) {
    auto* edit = widget<QLineEdit>(dialog, name);
    edit->clear();
    QTest::keyClicks(edit, text);
}

void press(QWidget& dialog, const char* name) { QTest::mouseClick(widget<QPushButton>(dialog, name), Qt::LeftButton); }

void pickSaved(QWidget& dialog, const char* list, int index) {
    auto* saved = widget<QComboBox>(dialog, list);
    saved->setCurrentIndex(index);
    emit saved->activated(index);
}

}  // namespace

class OwnPartsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QStandardPaths::setTestModeEnabled(true);
        QDir(dataFolder()).removeRecursively();
    }

    void enteredPartsAreKeptAndPickedAgainByANewWindow() {
        MessageAnswerer messages;
        {
            MainWindow window;
            window.form().window.show();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            torvik::qt::PartsDialog* dialog = openDialog(window);
            QVERIFY(dialog);
            typeInto(*dialog, "CustomName", QStringLiteral("Ryzen 7 7700X"));
            typeInto(*dialog, "CustomMHz", QStringLiteral("4500"));
            typeInto(*dialog, "CustomVolt", QStringLiteral("1,2"));  // refused: the point is "."
            press(*dialog, "CustomSave");
            QTRY_COMPARE(messages.shown.size(), 1);
            QVERIFY(messages.shown[0].startsWith(QStringLiteral("Voltase Default Error: ")));
            QVERIFY(!QFile::exists(partsPath()));
            typeInto(*dialog, "CustomVolt", QStringLiteral("1.2"));
            typeInto(*dialog, "CustomWatt", QStringLiteral("105"));
            press(*dialog, "CustomSave");
            typeInto(*dialog, "CoolerName", QStringLiteral("Noctua NH-D15"));
            typeInto(*dialog, "CoolerCW", QStringLiteral("0.12"));
            press(*dialog, "CoolerSave");
            QVERIFY(QFile::exists(partsPath()));
            press(*dialog, "CustomOK");
            QTRY_VERIFY(!window.ownParts()->dialog());
            QCOMPARE(widget<QLabel>(window, "FrekDef")->text(), QStringLiteral("4500"));
            QCOMPARE(widget<QLabel>(window, "NamaProsesor")->text(), QStringLiteral("Ryzen 7 7700X"));
            QCOMPARE(widget<QComboBox>(window, "ComboTipe")->currentIndex(), -1);
        }

        MainWindow window;
        window.form().window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(widget<QLabel>(window, "FrekDef")->text(), QString());  // starts with the catalogue
        torvik::qt::PartsDialog* dialog = openDialog(window);
        QVERIFY(dialog);
        QCOMPARE(widget<QComboBox>(*dialog, "CustomSaved")->count(), 1);
        pickSaved(*dialog, "CustomSaved", 0);
        QCOMPARE(widget<QLineEdit>(*dialog, "CustomVolt")->text(), QStringLiteral("1.2"));
        QTest::keyClick(widget<QLineEdit>(*dialog, "CustomWatt"), Qt::Key_Return);  // Enter is OK
        QTRY_VERIFY(!window.ownParts()->dialog());
        QCOMPARE(widget<QLabel>(window, "VoltDef")->text(), QStringLiteral("1.2"));
        QCOMPARE(widget<QLabel>(window, "WattDef")->text(), QStringLiteral("105"));
        QTest::keyClicks(widget<QLineEdit>(window, "TextBoxFrek"), QStringLiteral("5000"));
        QTest::keyClicks(widget<QLineEdit>(window, "TextBoxVolt"), QStringLiteral("1.3"));
        QTest::mouseClick(widget<QPushButton>(window, "Hitung"), Qt::LeftButton);
        QCOMPARE(widget<QLabel>(window, "WattOC")->text(), QStringLiteral("136.9"));

        // The kept cooler into the custom C/W mode, through the heatsink page's own controls.
        dialog = openDialog(window);
        QVERIFY(dialog);
        pickSaved(*dialog, "CoolerSaved", 0);
        press(*dialog, "CoolerUse");
        QTRY_VERIFY(!window.ownParts()->dialog());
        QCOMPARE(widget<QTabWidget>(window, "SSTab2")->currentIndex(), 1);
        QVERIFY(widget<QRadioButton>(window, "Cek2")->isChecked());
        QCOMPARE(widget<QLineEdit>(window, "CWHSF")->text(), QStringLiteral("0.12"));
        QCOMPARE(messages.shown.size(), 1);
    }

    void anUnreadableFileIsSetAsideAndTheWindowOpens() {
        QVERIFY(QDir().mkpath(dataFolder()));
        const QByteArray broken = "{\"version\":1,\"processors\":[{\"name\":\"Kept";
        {
            QFile file(partsPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(broken);
        }
        MessageAnswerer messages;
        MainWindow window;
        window.form().window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(messages.shown.size(), 1);
        QVERIFY2(messages.shown[0].startsWith(QStringLiteral("Komponen Tersimpan Error: ")),
                 qPrintable(messages.shown[0]));

        QVERIFY(!QFile::exists(partsPath()));
        const QStringList aside = QDir(dataFolder()).entryList({QStringLiteral("parts.json.rusak-*")}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QVERIFY2(messages.shown[0].contains(aside[0]), qPrintable(messages.shown[0]));
        QFile kept(dataFolder() + QLatin1Char('/') + aside[0]);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), broken);

        QVERIFY(widget<QComboBox>(window, "ComboTipe")->count() > 0);
        torvik::qt::PartsDialog* dialog = openDialog(window);
        QVERIFY(dialog);
        QCOMPARE(widget<QComboBox>(*dialog, "CustomSaved")->count(), 0);
        QTest::qWait(50);
        QCOMPARE(messages.shown.size(), 1);  // told once
    }
};

QTEST_MAIN(OwnPartsTest)
#include "own_parts_test.moc"
