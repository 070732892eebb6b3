// The kept list on a disk that fails: a save or an export either completes or says it
// failed, and a failed one leaves the previous file exactly as it was; an unreadable
// list in a folder that cannot be written is left in place and the message says so.
//
// Two ways to make the fault: the shim file_faults.cpp, which ctest preloads
// (LD_PRELOAD) and which needs no root, and a real 64 KiB tmpfs filled up, which needs
// root to mount (CI runs scripts/test as root) and is skipped with its reason elsewhere.

#include <sys/mount.h>
#include <unistd.h>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <cstring>

#include "file_faults.h"
#include "parts/parts_texts.h"
#include "parts_support.h"

using namespace torvik::guitest;

namespace {

const QString kName = QStringLiteral("/parts.json");

// Ends the shim's fault however the test ends.
struct FaultGuard {
    FileFaultSetter set;
    ~FaultGuard() { set(nullptr, kNoFileFault, 0); }
};

// A tmpfs of `size` mounted on a fresh folder while it lives; `error` says why not.
class Tmpfs {
public:
    explicit Tmpfs(const char* size) {
        if (geteuid() != 0) {
            error = QStringLiteral("mounting a tmpfs needs root");
            return;
        }
        const QByteArray options = QByteArray("size=") + size;
        if (::mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    options.constData()) != 0) {
            error = QStringLiteral("cannot mount a tmpfs here: ") + QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        mounted_ = true;
    }
    ~Tmpfs() {
        if (mounted_) ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
    }
    QString path() const { return folder_.path(); }
    QString error;

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
};

// Fills the folder's file system up with one file, then frees `room` bytes of it again.
bool fillUp(const QString& folder, qint64 room) {
    QFile filler(folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    return filler.resize(std::max<qint64>(0, filler.size() - room));
}

// How many processors a new window over the list at `path` shows in "Prosesor lain";
// -1 when the dialog did not open.
qsizetype processorsFoundAgain(const QString& path) {
    PartsWindow again(path);
    torvik::qt::WindowDialog* dialog = again.openDialog();
    return dialog ? savedNames(*dialog, "CustomSaved").size() : -1;
}

}  // namespace

class PartsFileFaultTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QStandardPaths::setTestModeEnabled(true); }

    void aSaveThatFailsSaysSoAndLeavesTheFileAsItWas_data() {
        QTest::addColumn<int>("fault");
        QTest::addColumn<qlonglong>("room");
        QTest::addColumn<int>("kept");  // processors in the file before the save
        // Under Qt's 16 KiB buffer a file is written only at commit().
        QTest::newRow("disk full, a small list") << int(kDiskFull) << 0LL << 4;
        QTest::newRow("disk full part-way, a list past 4 KiB") << int(kDiskFull) << 4096LL << 120;
        QTest::newRow("disk full part-way, a list past the buffer") << int(kDiskFull) << 8192LL << 300;
        QTest::newRow("data lost at sync") << int(kSyncFails) << 0LL << 4;
        QTest::newRow("read-only folder") << int(kReadOnlyFolder) << 0LL << 4;
    }

    void aSaveThatFailsSaysSoAndLeavesTheFileAsItWas() {
        const FileFaultSetter set = faultSetter();
        if (!set) QSKIP("the file fault shim is not preloaded (ctest runs this test with LD_PRELOAD)");
        QFETCH(int, fault);
        QFETCH(qlonglong, room);
        QFETCH(int, kept);
        QTemporaryDir folder;
        const QString path = folder.path() + kName;
        const QByteArray before = kept == 4 ? sevenParts() : manyParts(kept);
        QVERIFY(writeAll(path, before));
        const QString exported = folder.path() + QStringLiteral("/ekspor.json");
        QVERIFY(writeAll(exported, "{\"version\":1}\n"));

        MessageAnswerer messages;
        {
            PartsWindow window(path);
            torvik::qt::WindowDialog* dialog = window.openDialog();
            QVERIFY(dialog);
            FaultGuard guard{set};
            set(QFile::encodeName(folder.path()).constData(), fault, static_cast<long>(room));
            keepProcessor(*dialog, QStringLiteral("CPU baru"), QStringLiteral("5000"));
            QTRY_COMPARE(messages.shown.size(), 1);
            QVERIFY2(messages.shown[0].startsWith(QStringLiteral("Simpan Error: ")), qPrintable(messages.shown[0]));
            QCOMPARE(readAll(path), before);

            messages.pressChoosing(*dialog, "PartsExport", exported);
            QTRY_COMPARE(messages.shown.size(), 2);
            QVERIFY2(messages.shown[1].startsWith(QStringLiteral("Ekspor Error: ")), qPrintable(messages.shown[1]));
            QCOMPARE(readAll(exported), QByteArray("{\"version\":1}\n"));
        }
        QCOMPARE(entriesOf(folder.path()), (QStringList{QStringLiteral("ekspor.json"), QStringLiteral("parts.json")}));

        // Once the disk is well again, a new window finds every part of before.
        QCOMPARE(processorsFoundAgain(path), kept);
        QCOMPARE(messages.shown.size(), 2);
    }

    void anUnreadableListInAReadOnlyFolderIsLeftInPlaceAndSaidSo() {
        const FileFaultSetter set = faultSetter();
        if (!set) QSKIP("the file fault shim is not preloaded (ctest runs this test with LD_PRELOAD)");
        QTemporaryDir folder;
        const QString path = folder.path() + kName;
        const QByteArray broken = "{\"version\":1,\"processors\":[{\"name\":\"Kept";
        QVERIFY(writeAll(path, broken));
        FaultGuard guard{set};
        set(QFile::encodeName(folder.path()).constData(), kReadOnlyFolder, 0);

        MessageAnswerer messages;
        PartsWindow window(path);
        QTRY_COMPARE(messages.shown.size(), 1);
        const QString& told = messages.shown[0];
        QVERIFY2(told.startsWith(QStringLiteral("Daftar Tersimpan Error: ")), qPrintable(told));
        QVERIFY2(!told.contains(QStringLiteral("Salinan utuhnya disimpan")), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("dibiarkan di tempatnya")), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("tidak akan ditimpa")), qPrintable(told));
        QVERIFY2(told.contains(QDir::toNativeSeparators(folder.path())), qPrintable(told));
        QCOMPARE(entriesOf(folder.path()), QStringList{QStringLiteral("parts.json")});
        QCOMPARE(readAll(path), broken);

        // A change is kept in the window but never written over the list left in place.
        set(nullptr, kNoFileFault, 0);
        torvik::qt::WindowDialog* dialog = window.openDialog();
        QVERIFY(dialog);
        keepProcessor(*dialog, QStringLiteral("CPU baru"), QStringLiteral("5000"));
        QTRY_COMPARE(messages.shown.size(), 2);
        QVERIFY2(messages.shown[1].startsWith(QStringLiteral("Simpan Error: ")), qPrintable(messages.shown[1]));
        QVERIFY2(messages.shown[1].contains(QStringLiteral("tidak akan ditimpa")), qPrintable(messages.shown[1]));
        QCOMPARE(readAll(path), broken);
        QCOMPARE(savedNames(*dialog, "CustomSaved"), QStringList{QStringLiteral("CPU baru")});
    }

    // Another window's save on a slow disk holds the list: this window's save waits for
    // it with the busy cursor while the windows still paint, and then writes; or, past
    // its wait, it says so and keeps the change, which the next save writes.
    void aSaveWaitsForAnotherWindowsSlowSave_data() {
        QTest::addColumn<int>("syncMs");  // the other window's sync
        QTest::addColumn<int>("waitMs");  // how long this window's save waits
        QTest::newRow("waits, then saves") << 1500 << 8000;
        QTest::newRow("waits, then says so") << 4000 << 800;
    }

    void aSaveWaitsForAnotherWindowsSlowSave() {
        if (!faultSetter()) QSKIP("the file fault shim is not preloaded (ctest runs this test with LD_PRELOAD)");
        QFETCH(int, syncMs);
        QFETCH(int, waitMs);
        QTemporaryDir folder;
        const QString path = folder.path() + kName;
        MessageAnswerer messages;
        PartsWindow window(path, waitMs);
        torvik::qt::WindowDialog* dialog = window.openDialog();
        QVERIFY(dialog);

        QProcess other;
        other.start(QStringLiteral(TORVIK_LIST_SAVER),
                    {path, QStringLiteral("FromA"), QStringLiteral("1"), QString::number(syncMs)});
        // Once it has read the list, its lock stands beside the list while its save's sync takes its time.
        QVERIFY(other.waitForReadyRead(10000));
        QCOMPARE(other.readLine(), QByteArray("loaded\n"));
        QTRY_VERIFY(QFile::exists(path + QStringLiteral(".lock")));
        bool sawWait = false;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            sawWait = sawWait ||
                      (QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor);
        });
        look.start(20);
        keepProcessor(*dialog, QStringLiteral("FromB"), QStringLiteral("4500"));
        look.stop();
        QVERIFY(sawWait);  // shown, and timers ran: the window did not freeze
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QVERIFY(savedNames(*dialog, "CustomSaved").contains(QStringLiteral("FromB")));
        QVERIFY(other.state() == QProcess::NotRunning || other.waitForFinished(20000));
        QCOMPARE(QString::fromUtf8(other.readAllStandardOutput()), QStringLiteral("saved FromA-1\n"));

        const bool waitedLongEnough = waitMs > syncMs;
        if (waitedLongEnough) {
            QCOMPARE(messages.shown, QStringList());
            QVERIFY(readAll(path).contains("FromA-1") && readAll(path).contains("FromB"));
            return;
        }
        QTRY_COMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0], QString::fromUtf8(torvik::parts::kStoreFailedTitle) + QStringLiteral(": ") +
                                        QString::fromUtf8(torvik::parts::kStoreBusyText));
        QVERIFY(!readAll(path).contains("FromB"));
        keepProcessor(*dialog, QStringLiteral("FromB lagi"), QStringLiteral("4500"));
        QCOMPARE(messages.shown.size(), 1);
        const QByteArray after = readAll(path);
        QVERIFY(after.contains("FromA-1") && after.contains("\"FromB\"") && after.contains("FromB lagi"));
    }

    // The report's case on a real disk: 64 KiB, full, and a list of seven parts.
    void aFullTmpfsKeepsTheListWhole_data() {
        QTest::addColumn<qlonglong>("room");
        QTest::addColumn<int>("kept");
        QTest::newRow("64 KiB full, seven parts") << 0LL << 4;
        // A list under Qt's 16 KiB buffer that no longer fits: written only at commit().
        QTest::newRow("8 KiB left, a list of 11 KiB") << 8192LL << 150;
    }

    void aFullTmpfsKeepsTheListWhole() {
        QFETCH(qlonglong, room);
        QFETCH(int, kept);
        Tmpfs disk("64k");
        if (!disk.error.isEmpty()) QSKIP(qPrintable(disk.error));
        const QString path = disk.path() + kName;
        const QByteArray before = kept == 4 ? sevenParts() : manyParts(kept);
        QVERIFY(writeAll(path, before));
        QVERIFY(fillUp(disk.path(), room));

        MessageAnswerer messages;
        {
            PartsWindow window(path);
            torvik::qt::WindowDialog* dialog = window.openDialog();
            QVERIFY(dialog);
            keepProcessor(*dialog, QStringLiteral("CPU baru"), QStringLiteral("5000"));
            QTRY_COMPARE(messages.shown.size(), 1);
            QVERIFY2(messages.shown[0].startsWith(QStringLiteral("Simpan Error: ")), qPrintable(messages.shown[0]));
            QCOMPARE(readAll(path), before);
        }
        QCOMPARE(entriesOf(disk.path()), (QStringList{QStringLiteral("filler"), QStringLiteral("parts.json")}));
        QCOMPARE(processorsFoundAgain(path), kept);
        QCOMPARE(messages.shown.size(), 1);
    }
};

QTEST_MAIN(PartsFileFaultTest)
#include "parts_file_fault_test.moc"
