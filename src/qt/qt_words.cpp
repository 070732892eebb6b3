#include "qt/qt_words.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <cstring>

namespace torvik::qt {
namespace {

// The classes whose words these are: the menu's words are shared by QLineEdit and
// QWidgetTextControl, "&Delete" by the menu and the file dialog.
constexpr const char* kQtContexts[] = {
    "QLineEdit",      "QWidgetTextControl", "QFileDialog", "QFileSystemModel", "QAbstractFileIconProvider",
    "QPlatformTheme", "QDialogButtonBox",   "QMessageBox"};

// Qt's source text (as its libraries hold it) and its Indonesian.
struct QtWord {
    const char* source;
    const char* indonesian;
};
constexpr QtWord kQtWords[] = {
    // The context menu of a text box; Qt adds the shortcut after the word.
    {"&Undo", "&Urungkan"},
    {"&Redo", "&Ulangi"},
    {"Cu&t", "Po&tong"},
    {"&Copy", "&Salin"},
    {"&Paste", "T&empel"},
    {"&Delete", "&Hapus"},
    {"&Select All", "&Pilih Semua"},
    // The file dialog.
    {"Look in:", "Lihat di:"},
    {"File &name:", "&Nama berkas:"},
    {"Files of type:", "Jenis berkas:"},
    {"Back", "Kembali"},
    {"Forward", "Maju"},
    {"Parent Directory", "Folder Induk"},
    {"Create New Folder", "Buat Folder Baru"},
    {"List View", "Tampilan Daftar"},
    {"Detail View", "Tampilan Rinci"},
    {"&Open", "&Buka"},
    {"&Save", "&Simpan"},
    {"&Choose", "&Pilih"},
    {"Open", "Buka"},
    {"Save As", "Simpan Sebagai"},
    {"Directory:", "Folder:"},
    {"New Folder", "Folder Baru"},
    {"&New Folder", "Folder &Baru"},
    {"&Rename", "&Ganti Nama"},
    {"Show &hidden files", "Tampilkan berkas &tersembunyi"},
    {"All Files (*)", "Semua Berkas (*)"},
    {"%1 already exists.\nDo you want to replace it?", "%1 sudah ada.\nGanti berkas itu?"},
    {"Name", "Nama"},
    {"Size", "Ukuran"},
    {"Type", "Jenis"},
    {"Date Modified", "Tanggal Diubah"},
    {"Folder", "Folder"},
    {"File", "Berkas"},
    {"%1 File", "Berkas %1"},
    // The standard buttons of the dialogs and message boxes.
    {"Cancel", "Batal"},
    {"&Yes", "&Ya"},
    {"&No", "&Tidak"},
};

}  // namespace

QString QtWords::translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                           int /*n*/) const {
    if (!context || !sourceText) return {};
    bool known = false;
    for (const char* qtContext : kQtContexts) known = known || std::strcmp(qtContext, context) == 0;
    if (!known) return {};
    for (const QtWord& word : kQtWords)
        if (std::strcmp(word.source, sourceText) == 0) return QString::fromUtf8(word.indonesian);
    return {};
}

void speakIndonesian(QCoreApplication& application) {
    static QtWords words;
    application.installTranslator(&words);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists())
        QDir::setCurrent(documents);
    else
        QDir::setCurrent(QDir::homePath());
}

}  // namespace torvik::qt
