#include "qt/parts_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <chrono>

#include "parts/part_limits.h"

namespace torvik::qt {

PartsFile::PartsFile()
    : path_(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/parts.json")) {}

std::optional<QByteArray> readSmallFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.read(static_cast<qint64>(parts::kMaxFileBytes) + 1);
}

bool writeWholeFile(const QString& path, const QByteArray& bytes) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<parts::Refusal> PartsFile::load(parts::PartsBook& book) {
    if (!QFileInfo::exists(path_)) return std::nullopt;
    const std::optional<QByteArray> bytes = readSmallFile(path_);
    const parts::ReadProblem problem =
        bytes ? book.loadStored(std::string_view(bytes->constData(), bytes->size())) : parts::ReadProblem::NotJson;
    if (problem == parts::ReadProblem::None) return std::nullopt;

    const QString aside =
        QString::fromStdString(parts::SetAsideName(path_.toStdString(), std::chrono::system_clock::now()));
    if (!QFile::rename(path_, aside) && !QFile::copy(path_, aside)) keepAway_ = true;
    return parts::StoredBrokenMessage(problem, QFileInfo(aside).fileName().toStdString());
}

bool PartsFile::store(const std::string& json) {
    if (keepAway_) return false;
    return writeWholeFile(path_, QByteArray(json.data(), static_cast<qsizetype>(json.size())));
}

}  // namespace torvik::qt
