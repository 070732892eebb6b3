// The user's own parts through the real widgets of "Prosesor lain": a processor entered,
// kept, found again by a new window and picked; a kept cooler used on the heatsink page;
// a step in one group leaving the other group's pick alone; "Hapus" undone; the list
// exported and imported through the file dialogs; every field named by its caption; a
// stored file that cannot be read set aside while the window opens as usual, its good
// entries kept in use; two windows on one list; the table of broken files refused by
// "Impor...".

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "gui_support.h"
#include "parts/parts_json.h"
#include "parts_support.h"
#include "qt/own_parts.h"
#include "qt/window_binder.h"
#include "support/broken_parts.h"
#include "widget_agreement.h"

using namespace torvik;
using namespace torvik::guitest;
using torvik::qt::MainWindow;

namespace {

QString dataFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }
QString partsPath() { return dataFolder() + QStringLiteral("/parts.json"); }

qt::WindowDialog* openDialog(MainWindow& window) {
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) return nullptr;
    qt::WindowDialog* dialog = openByShortcut(window, Qt::Key_L, &Form1::prosesorLainWindow);
    if (dialog && !waitActive(dialog)) return nullptr;
    return dialog;
}

// Closed, with the main window active again (the platform activates it once the event loop runs).
bool closed(MainWindow& window) { return !window.form().prosesorLainWindow() && waitActive(&window); }

// Runs check(inA, inB) on two windows of the program over the kept list, each with
// "Prosesor lain" open, as a user with two copies of the program running has them.
template <class Check>
void withTwoWindows(Check check) {
    TwoPartsWindows two(partsPath());
    QVERIFY(two.open());
    check(*two.inA, *two.inB);
}

// The parts the file holds, as the core reads it: processors' names, then coolers'.
QStringList storedNames(const QString& path) {
    const QByteArray bytes = readAll(path);
    const torvik::parts::ReadParts read =
        torvik::parts::ReadPartsJson(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    QStringList names;
    for (const auto& processor : read.parts.Processors) names << QString::fromStdString(processor.Name);
    for (const auto& cooler : read.parts.Coolers) names << QStringLiteral("HSF ") + QString::fromStdString(cooler.Name);
    return names;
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
            QVERIFY(openWindow(window));
            qt::WindowDialog* dialog = openDialog(window);
            QVERIFY(dialog);
            QCOMPARE(QApplication::focusWidget(), widget<QWidget>(*dialog, "CustomName"));
            QCOMPARE(widget<QComboBox>(*dialog, "CustomSaved")->placeholderText(),
                     QString::fromUtf8(parts::kNothingSaved));
            typeInto(*dialog, "CustomName", QStringLiteral("Ryzen 7 7700X"));
            typeInto(*dialog, "CustomMHz", QStringLiteral("4500"));
            typeInto(*dialog, "CustomVolt", QStringLiteral("1.2,0"));  // refused: a point and a comma
            press(*dialog, "CustomSave");
            QTRY_COMPARE(messages.shown.size(), 1);
            QVERIFY(messages.shown[0].startsWith(QStringLiteral("Voltase Default Error: ")));
            QVERIFY(!QFile::exists(partsPath()));
            typeInto(*dialog, "CustomVolt", QStringLiteral("1.2"));
            typeInto(*dialog, "CustomWatt", QStringLiteral("105"));
            press(*dialog, "CustomSave");
            keepCooler(*dialog, QStringLiteral("Noctua NH-D15"), QStringLiteral("0.12"));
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
        pickSaved(*dialog, "CustomSaved", 0);
        QCOMPARE(widget<QLineEdit>(*dialog, "CustomVolt")->text(), QStringLiteral("1.2"));
        QTest::keyClick(widget<QLineEdit>(*dialog, "CustomWatt"), Qt::Key_Return);  // Enter is OK
        QVERIFY(closed(window));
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
        QVERIFY(closed(window));
        QCOMPARE(widget<QTabWidget>(window, "SSTab2")->currentIndex(), 1);
        QVERIFY(widget<QRadioButton>(window, "Cek2")->isChecked());
        QCOMPARE(widget<QLineEdit>(window, "CWHSF")->text(), QStringLiteral("0.12"));
        QCOMPARE(messages.shown.size(), 1);
    }

    // A refusal belongs to the dialog: its box stands over the dialog, and after OK the
    // focus is back in the dialog, where Escape still closes it.
    void aRefusalLeavesTheFocusInTheDialog() {
        MessageAnswerer messages;
        MainWindow window;
        QVERIFY(openWindow(window));
        qt::WindowDialog* dialog = openDialog(window);
        QVERIFY(dialog);
        keepCooler(*dialog, QStringLiteral("Uji"), QStringLiteral("0,1.5"));
        QTRY_COMPARE(messages.shown.size(), 1);
        QVERIFY2(messages.shown[0].contains(QStringLiteral("Error: ")), qPrintable(messages.shown[0]));
        QCOMPARE(messages.owners[0], dialog->frameGeometry());
        QVERIFY((messages.places[0].center() - dialog->frameGeometry().center()).manhattanLength() <= 4);
        QVERIFY(waitActive(dialog));
        QCOMPARE(QApplication::focusWidget(), widget<QWidget>(*dialog, "CoolerSave"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(closed(window));
    }

    // A step in one group never touches the other: its pick and its fields stay, and so
    // does what its buttons do with them.
    void aStepInOneGroupLeavesTheOtherAlone() {
        MessageAnswerer messages;
        MainWindow window;
        QVERIFY(openWindow(window));
        qt::WindowDialog* dialog = openDialog(window);
        QVERIFY(dialog);
        keepCooler(*dialog, QStringLiteral("Noctua NH-D15"), QStringLiteral("0.12"));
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
        MessageAnswerer messages;
        MainWindow window;
        QVERIFY(openWindow(window));
        qt::WindowDialog* dialog = openDialog(window);
        QVERIFY(dialog);
        keepCooler(*dialog, QStringLiteral("Noctua NH-D15"), QStringLiteral("0.12"));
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
        MessageAnswerer answers;
        QTemporaryDir folder;
        const QString exported = folder.filePath(QStringLiteral("daftar.json"));
        {
            MainWindow window;
            QVERIFY(openWindow(window));
            qt::WindowDialog* dialog = openDialog(window);
            QVERIFY(dialog);
            keepCooler(*dialog, QStringLiteral("Noctua NH-D15"), QStringLiteral("0.12"));
            answers.pressChoosing(*dialog, "PartsExport", exported);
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
        answers.pressChoosing(*dialog, "PartsImport", exported);
        QCOMPARE(widget<QComboBox>(*dialog, "CoolerSaved")->count(), 1);
        QVERIFY(QFile::exists(partsPath()));  // stored as any change
        // A file that is not such a list changes nothing and says so.
        const QString broken = folder.filePath(QStringLiteral("rusak.json"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("{\"version\":1,") > 0);
        file.close();
        answers.pressChoosing(*dialog, "PartsImport", broken);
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
        QVERIFY(writeAll(partsPath(), broken));
        MessageAnswerer messages;
        MainWindow window;
        // Away from the screen's corner, the whole window on it.
        const QRect screen = window.screen()->availableGeometry();
        window.move(screen.right() - window.width() - 20, screen.bottom() - window.height() - 20);
        QTest::qWait(50);
        QCOMPARE(messages.shown.size(), 0);  // not before the window it speaks for is on the screen
        QVERIFY(showWindow(window));
        QTRY_COMPARE(messages.shown.size(), 1);
        const QString& told = messages.shown[0];
        QVERIFY2(told.startsWith(QStringLiteral("Daftar Tersimpan Error: ")), qPrintable(told));
        // Over the window, not in a corner of the screen.
        QVERIFY2((messages.places[0].center() - window.frameGeometry().center()).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("box at %1,%2, window at %3,%4")
                                .arg(messages.places[0].center().x())
                                .arg(messages.places[0].center().y())
                                .arg(window.frameGeometry().center().x())
                                .arg(window.frameGeometry().center().y())));

        QVERIFY(!QFile::exists(partsPath()));
        const QStringList aside = QDir(dataFolder()).entryList({QStringLiteral("parts.json.rusak-*")}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QVERIFY2(told.contains(aside[0]), qPrintable(told));
        QVERIFY2(told.contains(QDir::toNativeSeparators(dataFolder())), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("Salinan utuhnya disimpan")), qPrintable(told));
        QCOMPARE(readAll(dataFolder() + QLatin1Char('/') + aside[0]), broken);

        QVERIFY(widget<QComboBox>(window, "ComboTipe")->count() > 0);
        qt::WindowDialog* dialog = openDialog(window);
        QVERIFY(dialog);
        QCOMPARE(widget<QComboBox>(*dialog, "CustomSaved")->count(), 0);
        QTest::qWait(50);
        QCOMPARE(messages.shown.size(), 1);  // told once
    }

    void theGoodEntriesOfABrokenListStayInUse() {
        QVERIFY(QDir().mkpath(dataFolder()));
        const QByteArray broken =
            "{\"version\":1,\"processors\":["
            "{\"name\":\"Ryzen 7 7700X\",\"mhz\":4500,\"volt\":1.2,\"watt\":105},"
            "{\"name\":\"Terlalu tinggi\",\"mhz\":4500,\"volt\":12,\"watt\":105},"
            "{\"name\":\"Core i9-14900K\",\"mhz\":3200,\"volt\":1.3,\"watt\":253}],"
            "\"coolers\":[{\"name\":\"Noctua NH-D15\",\"cw\":0.12}]}";
        QVERIFY(writeAll(partsPath(), broken));
        MessageAnswerer messages;
        {
            PartsWindow window(partsPath());
            QTRY_COMPARE(messages.shown.size(), 1);
            const QString& told = messages.shown[0];
            QVERIFY2(told.contains(QStringLiteral("2 prosesor dan 1 Heatsink Fan")), qPrintable(told));
            QVERIFY2(told.contains(QStringLiteral("tetap dipakai")), qPrintable(told));
            qt::WindowDialog* dialog = window.openDialog();
            QVERIFY(dialog);
            QCOMPARE(savedNames(*dialog, "CustomSaved"),
                     (QStringList{QStringLiteral("Ryzen 7 7700X"), QStringLiteral("Core i9-14900K")}));
            QCOMPARE(savedNames(*dialog, "CoolerSaved"), QStringList{QStringLiteral("Noctua NH-D15")});
            // The whole file is aside as it was; the list holds the good entries from now on.
            const QStringList aside = QDir(dataFolder()).entryList({QStringLiteral("parts.json.rusak-*")}, QDir::Files);
            QCOMPARE(aside.size(), 1);
            QCOMPARE(readAll(dataFolder() + QLatin1Char('/') + aside[0]), broken);
            QCOMPARE(storedNames(partsPath()),
                     (QStringList{QStringLiteral("Ryzen 7 7700X"), QStringLiteral("Core i9-14900K"),
                                  QStringLiteral("HSF Noctua NH-D15")}));
        }
        PartsWindow again(partsPath());
        qt::WindowDialog* dialog = again.openDialog();
        QVERIFY(dialog);
        QCOMPARE(savedNames(*dialog, "CustomSaved").size(), 2);
        QCOMPARE(messages.shown.size(), 1);
    }

    void strayTemporaryFilesBesideTheListAreRemovedAtStart_data() {
        QTest::addColumn<bool>("listKept");
        QTest::addRow("beside the list") << true;
        QTest::addRow("where no list was written yet") << false;
    }
    void strayTemporaryFilesBesideTheListAreRemovedAtStart() {
        QFETCH(bool, listKept);
        QVERIFY(QDir().mkpath(dataFolder()));
        if (listKept) QVERIFY(writeAll(partsPath(), sevenParts()));
        // What a save cut short leaves (QSaveFile's name), and what must stay.
        for (const char* name : {"parts.json.aBcDeF", "parts.json.QwErTy", "parts.json.rusak-20261222-064700",
                                 "parts.json.bak", "catatan.txt"})
            QVERIFY(writeAll(dataFolder() + QLatin1Char('/') + QLatin1String(name), "{}"));
        MessageAnswerer messages;
        PartsWindow window(partsPath());
        QStringList kept{QStringLiteral("catatan.txt"), QStringLiteral("parts.json.bak"),
                         QStringLiteral("parts.json.rusak-20261222-064700")};
        if (listKept) kept.insert(1, QStringLiteral("parts.json"));
        QCOMPARE(entriesOf(dataFolder()), kept);
        qt::WindowDialog* dialog = window.openDialog();
        QVERIFY(dialog);
        QCOMPARE(savedNames(*dialog, "CustomSaved").size(), listKept ? 4 : 0);
        QTest::qWait(20);
        QCOMPARE(messages.shown, QStringList());
    }

    void twoWindowsOnOneListKeepEachOthersChanges() {
        MessageAnswerer messages;
        withTwoWindows([&](qt::WindowDialog& inA, qt::WindowDialog& inB) {
            keepProcessor(inA, QStringLiteral("CPU dari A"), QStringLiteral("4000"));
            keepProcessor(inB, QStringLiteral("CPU dari B"), QStringLiteral("5000"));
            QCOMPARE(storedNames(partsPath()),
                     (QStringList{QStringLiteral("CPU dari A"), QStringLiteral("CPU dari B")}));
            // Each window hears of the other's change and shows the merged list.
            QTRY_COMPARE(savedNames(inA, "CustomSaved").size(), 2);
            QTRY_COMPARE(savedNames(inB, "CustomSaved").size(), 2);

            // A delete in A takes A's processor only.
            pickSaved(inA, "CustomSaved", savedNames(inA, "CustomSaved").indexOf(QStringLiteral("CPU dari A")));
            press(inA, "CustomDelete");
            QCOMPARE(storedNames(partsPath()), QStringList{QStringLiteral("CPU dari B")});
            QTRY_COMPARE(savedNames(inB, "CustomSaved"), QStringList{QStringLiteral("CPU dari B")});
            QCOMPARE(messages.shown, QStringList());
        });
    }

    void whenBothWindowsChangeOnePartTheLatestWinsAndIsTold() {
        MessageAnswerer messages;
        withTwoWindows([&](qt::WindowDialog& inA, qt::WindowDialog& inB) {
            keepProcessor(inA, QStringLiteral("Sama"), QStringLiteral("1000"));
            QTRY_COMPARE(savedNames(inB, "CustomSaved"), QStringList{QStringLiteral("Sama")});

            // Both change it before either window hears of the other's change.
            typeInto(inA, "CustomName", QStringLiteral("Sama"));
            typeInto(inA, "CustomMHz", QStringLiteral("1100"));
            typeInto(inB, "CustomName", QStringLiteral("Sama"));
            typeInto(inB, "CustomMHz", QStringLiteral("1200"));
            typeInto(inB, "CustomVolt", QStringLiteral("1.2"));
            typeInto(inB, "CustomWatt", QStringLiteral("105"));
            widget<QPushButton>(inA, "CustomSave")->click();
            widget<QPushButton>(inB, "CustomSave")->click();
            QTRY_COMPARE(messages.shown.size(), 1);
            QVERIFY2(messages.shown[0].startsWith(QStringLiteral("Daftar Tersimpan: ")), qPrintable(messages.shown[0]));
            QVERIFY2(messages.shown[0].contains(QStringLiteral("\"Sama\"")), qPrintable(messages.shown[0]));
            QVERIFY(readAll(partsPath()).contains("\"mhz\":1200"));
            // A shows B's value once it hears of it.
            QTRY_VERIFY([&] {
                pickSaved(inA, "CustomSaved", 0);
                return widget<QLineEdit>(inA, "CustomMHz")->text() == QStringLiteral("1200");
            }());
            QCOMPARE(messages.shown.size(), 1);
        });
    }

    void brokenFilesAreRefusedByTheImport_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        for (const torvik::support::BrokenFile& file : torvik::support::BrokenFiles())
            QTest::newRow(file.what.c_str())
                << QByteArray::fromStdString(file.bytes) << QString::fromUtf8(torvik::parts::ProblemText(file.problem));
    }

    void brokenFilesAreRefusedByTheImport() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        QVERIFY(QDir().mkpath(dataFolder()));
        QVERIFY(writeAll(partsPath(), sevenParts()));
        QTemporaryDir folder;
        const QString file = folder.path() + QStringLiteral("/komponen.json");
        QVERIFY(writeAll(file, bytes));
        MessageAnswerer messages;
        PartsWindow window(partsPath());
        qt::WindowDialog* dialog = window.openDialog();
        QVERIFY(dialog);
        messages.pressChoosing(*dialog, "PartsImport", file);
        QTRY_COMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0], QStringLiteral("Impor Error: Berkas ini tidak dapat diimpor: ") + problem +
                                        QStringLiteral(". Daftar tersimpan tidak diubah."));
        QCOMPARE(readAll(partsPath()), sevenParts());
        QCOMPARE(savedNames(*dialog, "CustomSaved").size(), 4);
    }
};

QTEST_MAIN(OwnPartsTest)
#include "own_parts_test.moc"
