// Only regular files are read: a FIFO, a device or a folder where the kept list should
// be, or chosen to be imported, is refused with a message at once. The open of a FIFO
// would wait for a writer that never comes (ctest's time limit ends such a run), and a
// device such as /dev/zero never ends.

#include <sys/stat.h>
#include <QTemporaryDir>

#include "parts/parts_texts.h"
#include "parts_support.h"

using namespace torvik;
using namespace torvik::guitest;

namespace {

// Makes `path` into a file of the kind named.
bool make(const QString& kind, const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    if (kind == QLatin1String("fifo")) return ::mkfifo(native.constData(), 0600) == 0;
    if (kind == QLatin1String("folder")) return QDir().mkdir(path);
    return QFile::link(QStringLiteral("/dev/zero"), path);  // a device, by its link
}

void kinds() {
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"fifo", "folder", "device"}) QTest::newRow(kind) << QString::fromLatin1(kind);
}

}  // namespace

class SpecialFilesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QStandardPaths::setTestModeEnabled(true); }

    void theKeptListThatIsNoFileIsToldAndTheProgramStarts_data() { kinds(); }
    void theKeptListThatIsNoFileIsToldAndTheProgramStarts() {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("parts.json"));
        QVERIFY(make(kind, path));
        MessageAnswerer messages;
        PartsWindow window(path);
        QVERIFY(QTest::qWaitForWindowExposed(&window.window));
        QTRY_COMPARE(messages.shown.size(), 1);
        QVERIFY2(messages.shown[0].startsWith(QString::fromUtf8(parts::kStoredBrokenTitle) + QStringLiteral(": ")),
                 qPrintable(messages.shown[0]));
        QVERIFY(!QFile::exists(path + QStringLiteral(".lock")));
        // Set aside by its name: the list is kept in a file of its own from the first save.
        qt::WindowDialog* dialog = window.openDialog();
        QVERIFY(dialog);
        keepProcessor(*dialog, QStringLiteral("CPU baru"), QStringLiteral("4500"));
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
        QVERIFY(readAll(path).contains("CPU baru"));
    }

    void anImportThatIsNoFileIsRefused_data() { kinds(); }
    void anImportThatIsNoFileIsRefused() {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        const QString chosen = folder.filePath(QStringLiteral("impor.json"));
        QVERIFY(make(kind, chosen));
        MessageAnswerer messages;
        PartsWindow window(folder.filePath(QStringLiteral("parts.json")));
        qt::WindowDialog* dialog = window.openDialog();
        QVERIFY(dialog);
        messages.pressChoosing(*dialog, "PartsImport", chosen);
        QTRY_COMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0], QString::fromUtf8(parts::kImportUnreadableTitle) + QStringLiteral(": ") +
                                        QString::fromUtf8(parts::kImportUnreadableText));
        QCOMPARE(widget<QComboBox>(*dialog, "CustomSaved")->count(), 0);
    }
};

QTEST_MAIN(SpecialFilesTest)
#include "special_files_test.moc"
