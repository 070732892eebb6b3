#pragma once
// What the tests of the kept list share: message boxes and file dialogs answered as
// they open, the dialog's fields typed into and its buttons pressed, files read and
// written whole, and a window of its own over a list file at a given path.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <memory>

#include "gui_support.h"
#include "qt/main_window.h"
#include "qt/parts_file.h"
#include "qt/window_dialog.h"
#include "window/form1.h"

namespace torvik::guitest {

// Answers every message box with OK as it opens and keeps what it said and where it
// stood; a file dialog is given the next of `files` and accepted.
class MessageAnswerer {
public:
    MessageAnswerer() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                shown << box->windowTitle() + QStringLiteral(": ") + box->text();
                plain << (box->textFormat() == Qt::PlainText);
                places << box->frameGeometry();
                owners << (box->parentWidget() ? box->parentWidget()->window()->frameGeometry() : QRect());
                box->button(QMessageBox::Ok)->click();
            } else if (auto* chooser = qobject_cast<QFileDialog*>(modal); chooser && !files.isEmpty()) {
                chooser->selectFile(files.takeFirst());
                static_cast<QDialog*>(chooser)->done(QDialog::Accepted);  // no question about overwriting
            }
        });
        timer_.start();
    }
    QStringList shown;
    QList<bool> plain;    // whether each box showed its text as plain text
    QList<QRect> places;  // each box's frame on the screen
    QList<QRect> owners;  // the frame of the window each box belongs to
    QStringList files;

    // Presses `button` of `dialog` and chooses `file` in the file dialog it opens.
    void pressChoosing(QWidget& dialog, const char* button, const QString& file) {
        files << file;
        QTest::mouseClick(widget<QPushButton>(dialog, button), Qt::LeftButton);
    }

private:
    QTimer timer_;
};

inline void typeInto(QWidget& dialog, const char* name, const QString& text) {
    auto* edit = widget<QLineEdit>(dialog, name);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

inline void press(QWidget& dialog, const char* name) {
    QTest::mouseClick(widget<QPushButton>(dialog, name), Qt::LeftButton);
}

inline void pickSaved(QWidget& dialog, const char* list, int index) {
    auto* saved = widget<QComboBox>(dialog, list);
    saved->setCurrentIndex(index);
    emit saved->activated(index);
}

inline QStringList savedNames(QWidget& dialog, const char* list) {
    auto* saved = widget<QComboBox>(dialog, list);
    QStringList names;
    for (int i = 0; i < saved->count(); ++i) names << saved->itemText(i);
    return names;
}

inline void keepProcessor(QWidget& dialog, const QString& name, const QString& mhz) {
    typeInto(dialog, "CustomName", name);
    typeInto(dialog, "CustomMHz", mhz);
    typeInto(dialog, "CustomVolt", QStringLiteral("1.2"));
    typeInto(dialog, "CustomWatt", QStringLiteral("105"));
    press(dialog, "CustomSave");
}

inline void keepCooler(QWidget& dialog, const QString& name, const QString& cw) {
    typeInto(dialog, "CoolerName", name);
    typeInto(dialog, "CoolerCW", cw);
    press(dialog, "CoolerSave");
}

inline QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// The names in a folder, sorted.
inline QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// A list of four processors and three coolers, as the program writes one.
inline QByteArray sevenParts() {
    return "{\"version\":1,\n\"processors\":[\n"
           "{\"name\":\"Ryzen 7 7700X\",\"mhz\":4500,\"volt\":1.2,\"watt\":105},\n"
           "{\"name\":\"Core i9-14900K\",\"mhz\":3200,\"volt\":1.3,\"watt\":253},\n"
           "{\"name\":\"Ryzen 5 7600\",\"mhz\":3800,\"volt\":1.1,\"watt\":65},\n"
           "{\"name\":\"Core i5-13600K\",\"mhz\":3500,\"volt\":1.25,\"watt\":181}],\n"
           "\"coolers\":[\n"
           "{\"name\":\"Noctua NH-D15\",\"cw\":0.12},\n"
           "{\"name\":\"be quiet! Dark Rock 4\",\"cw\":0.15},\n"
           "{\"name\":\"Arctic Freezer 34\",\"cw\":0.18}]}\n";
}

// A list of `count` processors (about 70 bytes each) and one cooler.
inline QByteArray manyParts(int count) {
    QByteArray text = "{\"version\":1,\n\"processors\":[";
    for (int i = 0; i < count; ++i)
        text += (i ? ",\n" : "\n") + QByteArray("{\"name\":\"Prosesor nomor ") + QByteArray::number(i) +
                "\",\"mhz\":4500,\"volt\":1.2,\"watt\":105}";
    return text + "],\n\"coolers\":[\n{\"name\":\"Noctua NH-D15\",\"cw\":0.12}]}\n";
}

// A window of its own over the list file at `path`, as the program makes one.
struct PartsWindow {
    explicit PartsWindow(const QString& path, int saveWaitMs = qt::PartsFile::kSaveWaitMs)
        : window(qt::PartsFile(path, saveWaitMs)), form(window.form()) {
        form.window.show();
    }

    // Opens "Prosesor lain" as its button does; null when it did not open.
    qt::WindowDialog* openDialog() {
        form.ProsesorLain.click();
        qt::WindowDialog* dialog = dialogOf(window, form.prosesorLainWindow());
        if (dialog && !QTest::qWaitForWindowExposed(dialog)) return nullptr;
        return dialog;
    }

    qt::MainWindow window;
    Form1& form;
};

// Two windows of the program over one list file, each with "Prosesor lain" open, as a
// user with two copies of the program running has them.
struct TwoPartsWindows {
    explicit TwoPartsWindows(const QString& path) : a(path), b(path), inA(a.openDialog()), inB(b.openDialog()) {}
    bool open() const { return inA && inB; }

    PartsWindow a;
    PartsWindow b;
    qt::WindowDialog* inA;
    qt::WindowDialog* inB;
};

}  // namespace torvik::guitest
