#pragma once
// The kept processors and coolers on disk: one JSON file in the user's data folder,
// written whole through QSaveFile so that a crash or a full disk leaves the old file.
// What the bytes mean is the core's (parts/); this only moves them.

#include <QString>
#include <optional>
#include <string>

#include "parts/parts_book.h"

namespace torvik::qt {

class PartsFile {
public:
    // The file in QStandardPaths::AppDataLocation.
    PartsFile();
    explicit PartsFile(QString path) : path_(std::move(path)) {}

    const QString& path() const { return path_; }

    // Fills the book from the file. A file that cannot be read is set aside under a
    // dated name and the message to show once is returned; the book is then empty.
    std::optional<parts::Refusal> load(parts::PartsBook& book);
    // Writes the kept list's text; false when it could not be written.
    bool store(const std::string& json);

private:
    QString path_;
    // Set when an unreadable file could not be set aside: it is never written over.
    bool keepAway_ = false;
};

// The whole file, or nothing when it cannot be opened; at most one byte more than
// the core reads, so that a very large file is refused without being read.
std::optional<QByteArray> readSmallFile(const QString& path);
// Writes the bytes atomically; false on any failure (the old file then stays).
bool writeWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace torvik::qt
