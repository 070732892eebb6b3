#pragma once
// The kept processors and coolers on disk: one JSON file in the user's data folder,
// shared by every running window of the program. It is written whole through QSaveFile,
// flushed and synced before the rename, so that a crash or a full disk leaves the old
// file as it was; a save and a start-up hold a lock file beside it, and no save writes
// without it: while another window holds it a save waits a bounded time, then refuses
// and says why. What the bytes mean, when they are written and how a save meets
// another window's, is the core's (parts/parts_store.h); this only moves them.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "parts/parts_book.h"
#include "parts/parts_store.h"

namespace torvik::qt {

// The list's bytes in its file: only a regular file is read, never waiting; a write
// replaces it whole; a broken one is kept aside in the same folder.
class ListFile final : public parts::PartsStorage {
public:
    explicit ListFile(QString path) : path_(std::move(path)) {}

    parts::StoredText read() override;
    bool write(std::string_view text) override;
    // Moves (or else copies) the file to `asideName` beside it.
    bool keepAside(std::string_view asideName) override;

private:
    QString path_;
    std::optional<QByteArray> bytes_;  // what a present text's view points into
};

class PartsFile {
public:
    // How long a save waits for another window's save to end.
    static constexpr int kSaveWaitMs = 10000;

    // The file in QStandardPaths::AppDataLocation.
    PartsFile();
    explicit PartsFile(QString path, int saveWaitMs = kSaveWaitMs);

    // What a save does while it waits for the lock: `pause(ms)` returns after about
    // that time, called again until the lock is free or the wait is over. Without one
    // the save sleeps.
    void setPause(std::function<void(int ms)> pause) { pause_ = std::move(pause); }

    const QString& path() const { return path_; }
    QString folder() const;

    // Start-up: removes the temporary files a save cut short left beside the list, and
    // fills the book from the file. A file that cannot be read is set aside under a
    // dated name (its good entries stay in use and are written again); the messages to
    // show once.
    std::vector<parts::Refusal> load(parts::PartsBook& book);
    // Writes the book's list, merged with what another window saved since; the message
    // to show, if any: why it was not written (the book keeps the change), or that both
    // windows changed a part.
    std::optional<parts::Refusal> save(parts::PartsBook& book);
    // After the file may have changed: the book takes another window's change. True
    // when the lists are to be shown again; `message` as for save.
    bool notice(parts::PartsBook& book, std::optional<parts::Refusal>& message);

private:
    // The temporary files of saves cut short, beside the list.
    QStringList strayFiles() const;

    QString path_;
    int saveWaitMs_;
    std::function<void(int)> pause_;
    ListFile file_;
    parts::PartsStore store_;
};

// The whole file, or nothing when it cannot be opened or is no regular file (a FIFO,
// a device, a folder), never waiting; at most one byte more than the core reads, so
// that a very large file is refused without being read.
std::optional<QByteArray> readSmallFile(const QString& path);
// Writes the bytes atomically: every byte written, flushed and synced before the file
// takes the place of the old one; false on any failure (the old file then stays).
bool writeWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace torvik::qt
