#include "qt/parts_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <chrono>

#include "parts/part_limits.h"

namespace torvik::qt {
namespace {

// How long start-up waits for another window's save; after that it reads the list as
// it stands (a save replaces it whole) and writes nothing.
constexpr int kStartWaitMs = 2000;
// How often a waiting save looks at the lock again.
constexpr int kLockPollMs = 15;

// The lock beside the list while one window reads and writes it, waited for at most
// `waitMs` while another window holds it; `pause` passes the time (a sleep without one).
// Where none can be made (a read-only folder, a full disk) it is not held either.
class ListLock {
public:
    ListLock(const QString& path, int waitMs, const std::function<void(int)>& pause)
        : lock_(path + QStringLiteral(".lock")) {
        QElapsedTimer waited;
        waited.start();
        while (!(held_ = lock_.tryLock(0)) && lock_.error() == QLockFile::LockFailedError &&
               waited.elapsed() < waitMs) {
            if (pause)
                pause(kLockPollMs);
            else
                QThread::msleep(kLockPollMs);
        }
    }
    bool held() const { return held_; }
    parts::ListAccess access() const {
        if (held_) return parts::ListAccess::Held;
        return lock_.error() == QLockFile::LockFailedError ? parts::ListAccess::Busy : parts::ListAccess::Unavailable;
    }

private:
    QLockFile lock_;
    bool held_ = false;
};

}  // namespace

PartsFile::PartsFile()
    : PartsFile(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/parts.json")) {}

PartsFile::PartsFile(QString path, int saveWaitMs)
    : path_(std::move(path)),
      saveWaitMs_(saveWaitMs),
      file_(path_),
      store_(parts::FilePlace(QFileInfo(path_).fileName().toStdString(),
                              QDir::toNativeSeparators(folder()).toStdString())) {}

QString PartsFile::folder() const { return QFileInfo(path_).absolutePath(); }

std::optional<QByteArray> readSmallFile(const QString& path) {
    // Opened without waiting, and read only when it is a regular file: the open of a
    // FIFO would wait for a writer, a device may never end, a folder holds no list.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat status {};
    QFile file;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    return file.read(static_cast<qint64>(parts::kMaxFileBytes) + 1);
}

bool writeWholeFile(const QString& path, const QByteArray& bytes) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSaveFile file(path);
    // Unbuffered, so that each write is checked as it happens: through Qt's buffer a small
    // file is written only inside commit(), which renames it even when that write fails.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    // commit() passes over a failed sync; data the disk could not keep must not take the old file's place.
    if (file.write(bytes) != bytes.size() || !file.flush() || ::fdatasync(file.handle()) != 0) {
        file.cancelWriting();  // the temporary file goes with `file`
        return false;
    }
    return file.commit();
}

std::vector<parts::Refusal> PartsFile::load(parts::PartsBook& book) {
    QDir().mkpath(folder());  // so that it can be watched from the start
    // The lock, a file synced to disk, guards what the start may change: the temporary
    // files of a save cut short, and a damaged list set aside and written again. With
    // neither there the list is read without it (one saved meanwhile is whole, and is
    // only read).
    if (!QFileInfo::exists(path_) && strayFiles().isEmpty())
        return store_.start(book, file_, std::chrono::system_clock::now(), parts::ListAccess::Busy);
    ListLock lock(path_, kStartWaitMs, {});
    // Without the lock, a temporary file may be another window's save under way.
    if (lock.held())
        for (const QString& stray : strayFiles()) QFile::remove(stray);
    return store_.start(book, file_, std::chrono::system_clock::now(), lock.access());
}

std::optional<parts::Refusal> PartsFile::save(parts::PartsBook& book) {
    ListLock lock(path_, saveWaitMs_, pause_);
    return store_.save(book, file_, lock.access());
}

bool PartsFile::notice(parts::PartsBook& book, std::optional<parts::Refusal>& message) {
    return store_.notice(book, file_, message);
}

parts::StoredText ListFile::read() {
    if (!QFileInfo::exists(path_)) return parts::StoredText::missing();
    bytes_ = readSmallFile(path_);
    if (!bytes_) return parts::StoredText::unopenable();
    return parts::StoredText::present({bytes_->constData(), static_cast<std::size_t>(bytes_->size())});
}

bool ListFile::write(std::string_view text) {
    return writeWholeFile(path_, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

bool ListFile::keepAside(std::string_view asideName) {
    const QString aside = QFileInfo(path_).absolutePath() + QLatin1Char('/') +
                          QString::fromUtf8(asideName.data(), static_cast<qsizetype>(asideName.size()));
    if (QFile::rename(path_, aside)) return true;
    // Where the file cannot be moved, a whole copy will do; a copy cut short is none,
    // and only a regular file is read to be copied.
    if (QFileInfo(path_).isFile() && QFile::copy(path_, aside) && QFileInfo(aside).size() == QFileInfo(path_).size())
        return true;
    QFile::remove(aside);
    return false;
}

QStringList PartsFile::strayFiles() const {
    // QSaveFile's temporary files are the list's name, a dot and six letters.
    // Matched by hand: a name filter would compile a regular expression at every start.
    const QString prefix = QFileInfo(path_).fileName() + QLatin1Char('.');
    QStringList found;
    QDirIterator entries(folder(), QDir::Files);
    while (entries.hasNext()) {
        entries.next();
        const QString name = entries.fileName();
        if (name.size() != prefix.size() + 6 || !name.startsWith(prefix)) continue;
        const QStringView tail = QStringView(name).mid(prefix.size());
        if (std::all_of(tail.begin(), tail.end(), [](QChar c) { return c.unicode() < 128 && c.isLetter(); }))
            found.push_back(entries.filePath());
    }
    return found;
}

}  // namespace torvik::qt
