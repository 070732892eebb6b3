// The user's own parts through the real widgets of "Prosesor lain": a processor entered,
// kept, found again by a new window and picked; a kept cooler used on the heatsink page;
// a step in one group leaving the other group's pick alone; "Hapus" undone; the list
// exported and imported through the file dialogs; every field named by its caption; a
// stored file that cannot be read set aside while the window opens as usual.

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "gui_support.h"
#include "qt/own_parts.h"
#include "qt/window_binder.h"
#include "widget_agreement.h"

using namespace torvik;
using namespace torvik::guitest;
using torvik::qt::MainWindow;

namespace {

QString dataFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }
QString partsPath() { return dataFolder() + QStringLiteral("/parts.json"); }

// Answers every message box with OK as it opens and keeps what it said; a file dialog
// gets the name `fileName`, typed as a user types it.
class Answerer {
public:
    Answerer() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                shown << box->windowTitle() + QStringLiteral(": ") + box->text();
                box->button(QMessageBox::Ok)->click();
            } else if (auto* files = qobject_cast<QFileDialog*>(modal); files && !fileName.isEmpty()) {
                const QFileInfo chosen(std::exchange(fileName, QString()));
                files->setDirectory(chosen.absolutePath());
                auto* box = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                box->selectAll();
                QTest::keyClicks(box, chosen.fileName());
                if (QWidget* completions = QApplication::activePopupWidget()) completions->close();
                QMetaObject::invokeMethod(files, "accept");
            }
        });
        timer_.start();
    }
    QStringList shown;
    QString fileName;  // the whole path

private:
    QTimer timer_;
};

qt::WindowDialog* openDialog(MainWindow& window) {
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) return nullptr;
    QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier);
    qt::WindowDialog* dialog = dialogOf(window, window.form().prosesorLainWindow());
    if (dialog && !waitActive(dialog)) return nullptr;
    return dialog;
}

void typeInto(QWidget& dialog, const char* name, const QString& text) {
    auto* edit = widget<QLineEdit>(dialog, name);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void press(QWidget& dialog, const char* name) { QTest::mouseClick(widget<QPushButton>(dialog, name), Qt::LeftButton); }

// Closed, with the main window active again (the platform activates it once the event loop runs).
bool closed(MainWindow& window) { return !window.form().prosesorLainWindow() && waitActive(&window); }

}  // namespace

class OwnPartsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QStandardPaths::setTestModeEnabled(true);
        QDir(dataFolder()).removeRecursively();
    }

    void enteredPartsAreKeptAndPickedAgainByANewWindow() {
        Answerer messages;
        {
            MainWindow window;
            QVERIFY(openWindow(window));
            qt::WindowDialog* dialog = openDialog(window);
            QVERIFY(dialog);
            QCOMPARE(QApplication::focusWidget(), widget<QWidget>(*dialog, "CustomName"));
            QCOMPARE(widget<QComboBox>(*dialog, "CustomSaved")->placeholderText(),
                     QString::fromUtf8(parts::kNothingSaved));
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
            QVERIFY_AGREES(window);
            press(*dialog, "CustomOK");
            QVERIFY(closed(window));
            QCOMPARE(widget<QLabel>(window, "FrekDef")->text(), QStringLiteral("4500"));
            QCOMPARE(widget<QLabel>(window, "NamaProsesor")->text(), QStringLiteral("Ryzen 7 7700X"));
            QCOMPARE(widget<QComboBox>(window, "ComboTipe")->currentIndex(), -1);
        }

        MainWindow window;
        QVERIFY(openWindow(window));
        QCOMPARE(widget<QLabel>(window, "FrekDef")->text(), QString());  // starts with the catalogue
        qt::WindowDialog* dialog = openDialog(window);
        QVERIFY(dialog);
        QCOMPARE(widget<QComboBox>(*dialog, "CustomSaved")->count(), 1);
        QCOMPARE(widget<QComboBox>(*dialog, "CustomSaved")->placeholderText(), QString::fromUtf8(parts::kPickSaved));
        pick(widget<QComboBox>(*dialog, "CustomSaved"), 0);
        QCOMPARE(widget<QLineEdit>(*dialog, "CustomVolt")->text(), QStringLiteral("1.2"));
        QTest::keyClick(widget<QLineEdit>(*dialog, "CustomWatt"), Qt::Key_Return);  // Enter is OK
        QVERIFY(closed(window));
        QCOMPARE(widget<QLabel>(window, "VoltDef")->text(), QStringLiteral("1.2"));
        QCOMPARE(widget<QLabel>(window, "WattDef")->text(), QStringLiteral("105"));
        QTest::keyClicks(widget<QLineEdit>(window, "TextBoxFrek"), QStringLiteral("5000"));
        QTest::keyClicks(widget<QLineEdit>(window, "TextBoxVolt"), QStringLiteral("1.3"));
        QTest::mouseClick(widget<QPushButton>(window, "Hitung"), Qt::LeftButton);
        QVERIFY(!widget<QLabel>(window, "WattOC")->text().isEmpty());

        // The kept cooler into the custom C/W mode, through the heatsink page's own controls.
        dialog = openDialog(window);
        QVERIFY(dialog);
        pick(widget<QComboBox>(*dialog, "CoolerSaved"), 0);
        press(*dialog, "CoolerUse");
        QVERIFY(closed(window));
        QCOMPARE(widget<QTabWidget>(window, "SSTab2")->currentIndex(), 1);
        QVERIFY(widget<QRadioButton>(window, "Cek2")->isChecked());
        QCOMPARE(widget<QLineEdit>(window, "CWHSF")->text(), QStringLiteral("0.12"));
        QCOMPARE(messages.shown.size(), 1);
    }

    // A step in one group never touches the other: its pick and its fields stay, and so
    // does what its buttons do with them.
    void aStepInOneGroupLeavesTheOtherAlone() {
        Answerer messages;
        MainWindow window;
        QVERIFY(openWindow(window));
        qt::WindowDialog* dialog = openDialog(window);
        QVERIFY(dialog);
        typeInto(*dialog, "CoolerName", QStringLiteral("Noctua NH-D15"));
        typeInto(*dialog, "CoolerCW", QStringLiteral("0.12"));
        press(*dialog, "CoolerSave");
        auto* coolers = widget<QComboBox>(*dialog, "CoolerSaved");
        QCOMPARE(coolers->currentIndex(), 0);  // the kept row is the current one
        for (const char* step : {"CustomSave", "CustomRename", "CustomDelete"}) {
            typeInto(*dialog, "CustomName", QStringLiteral("Ryzen 5 7600"));
            typeInto(*dialog, "CustomMHz", QStringLiteral("3800"));
            typeInto(*dialog, "CustomVolt", QStringLiteral("1.1"));
            typeInto(*dialog, "CustomWatt", QStringLiteral("65"));
            press(*dialog, step);
            QCOMPARE(coolers->currentIndex(), 0);
            QCOMPARE(widget<QLineEdit>(*dialog, "CoolerName")->text(), QStringLiteral("Noctua NH-D15"));
            QVERIFY_AGREES(window);
        }
        messages.shown.clear();  // whatever the processor's steps said
        press(*dialog, "CoolerUse");
        QVERIFY(closed(window));
        QCOMPARE(widget<QLineEdit>(window, "CWHSF")->text(), QStringLiteral("0.12"));
        QVERIFY(messages.shown.isEmpty());
    }

    void hapusCanBeUndone() {
        Answerer messages;
        MainWindow window;
        QVERIFY(openWindow(window));
        qt::WindowDialog* dialog = openDialog(window);
        QVERIFY(dialog);
        typeInto(*dialog, "CoolerName", QStringLiteral("Noctua NH-D15"));
        typeInto(*dialog, "CoolerCW", QStringLiteral("0.12"));
        press(*dialog, "CoolerSave");
        auto* undo = widget<QPushButton>(*dialog, "CoolerUndo");
        QVERIFY(!undo->isEnabled());
        press(*dialog, "CoolerDelete");
        QCOMPARE(widget<QComboBox>(*dialog, "CoolerSaved")->count(), 0);
        QVERIFY(undo->isEnabled());
        QVERIFY(!widget<QPushButton>(*dialog, "CustomUndo")->isEnabled());
        press(*dialog, "CoolerUndo");
        QCOMPARE(widget<QComboBox>(*dialog, "CoolerSaved")->count(), 1);
        QCOMPARE(widget<QComboBox>(*dialog, "CoolerSaved")->currentText(), QStringLiteral("Noctua NH-D15"));
        QVERIFY(!undo->isEnabled());
        QVERIFY(QFile(partsPath()).open(QIODevice::ReadOnly));
        QVERIFY(messages.shown.isEmpty());
        QVERIFY_AGREES(window);
    }

    void theListIsExportedAndImportedThroughTheFileDialogs() {
        Answerer answers;
        QTemporaryDir folder;
        const QString exported = folder.filePath(QStringLiteral("daftar.json"));
        {
            MainWindow window;
            QVERIFY(openWindow(window));
            qt::WindowDialog* dialog = openDialog(window);
            QVERIFY(dialog);
            typeInto(*dialog, "CoolerName", QStringLiteral("Noctua NH-D15"));
            typeInto(*dialog, "CoolerCW", QStringLiteral("0.12"));
            press(*dialog, "CoolerSave");
            answers.fileName = exported;
            press(*dialog, "PartsExport");
            QFile file(exported);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray::fromStdString(window.form().parts.json()));
        }
        QDir(dataFolder()).removeRecursively();
        MainWindow window;
        QVERIFY(openWindow(window));
        qt::WindowDialog* dialog = openDialog(window);
        QVERIFY(dialog);
        QCOMPARE(widget<QComboBox>(*dialog, "CoolerSaved")->count(), 0);
        answers.fileName = exported;
        press(*dialog, "PartsImport");
        QCOMPARE(widget<QComboBox>(*dialog, "CoolerSaved")->count(), 1);
        QVERIFY(QFile::exists(partsPath()));  // stored as any change
        // A file that is not such a list changes nothing and says so.
        const QString broken = folder.filePath(QStringLiteral("rusak.json"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("{\"version\":1,") > 0);
        file.close();
        answers.fileName = broken;
        press(*dialog, "PartsImport");
        QTRY_COMPARE(answers.shown.size(), 1);
        QCOMPARE(widget<QComboBox>(*dialog, "CoolerSaved")->count(), 1);
        QVERIFY_AGREES(window);
    }

    void everyFieldIsNamedByItsCaption() {
        MainWindow window;
        QVERIFY(openWindow(window));
        qt::WindowDialog* dialog = openDialog(window);
        QVERIFY(dialog);
        ProsesorLainWindow& model = *window.form().prosesorLainWindow();
        for (const WindowCaption<ProsesorLainWindow>& caption : kProsesorLainCaptions) {
            QWidget* input = std::visit([&](auto member) { return dialog->widgetFor(model.*member); }, caption.input);
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(input);
            QVERIFY(accessible);
            QCOMPARE(accessible->text(QAccessible::Name), QString::fromUtf8((model.*caption.caption).look().caption));
            QVERIFY(!accessible->text(QAccessible::Name).isEmpty());
        }
    }

    void anUnreadableFileIsSetAsideAndTheWindowOpens() {
        QVERIFY(QDir().mkpath(dataFolder()));
        const QByteArray broken = "{\"version\":1,\"processors\":[{\"name\":\"Kept";
        {
            QFile file(partsPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(broken);
        }
        Answerer messages;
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
        qt::WindowDialog* dialog = openDialog(window);
        QVERIFY(dialog);
        QCOMPARE(widget<QComboBox>(*dialog, "CustomSaved")->count(), 0);
        QTest::qWait(50);
        QCOMPARE(messages.shown.size(), 1);  // told once
    }
};

QTEST_MAIN(OwnPartsTest)
#include "own_parts_test.moc"
