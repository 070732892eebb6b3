#include "parts/parts_store.h"

#include <string>
#include <vector>

#include "model/joined_text.h"
#include "parts/part_limits.h"
#include "parts/parts_texts.h"

namespace torvik::parts {
namespace {

std::string capitalized(std::string word) {
    if (!word.empty() && word[0] >= 'a' && word[0] <= 'z') word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return word;
}

// "2 prosesor dan 1 Heatsink Fan", "3 prosesor".
std::string counted(const SavedParts& parts) {
    const std::string processors = Joined(Digits(parts.Processors.size()), " prosesor");
    const std::string coolers = Joined(Digits(parts.Coolers.size()), " Heatsink Fan");
    if (parts.Coolers.empty()) return processors;
    if (parts.Processors.empty()) return coolers;
    return Joined(processors, " dan ", coolers);
}

// What the program starts with after a stored text it could not read.
std::string startsWith(const PartsBook& book) {
    return book.empty() ? std::string(kCatalogueOnly) : Joined(counted(book.saved()), " ", kStillInUse);
}

// "prosesor "A" dan "B"", "prosesor "A", "B", dan "C"": the serial comma from three on.
std::string quotedNames(const char* part, const std::vector<std::string>& names) {
    std::string text = part;
    for (std::size_t i = 0; i < names.size(); ++i) {
        text += i == 0 ? " " : i + 1 < names.size() ? ", " : names.size() > 2 ? ", dan " : " dan ";
        AppendJoined(text, '"', names[i], '"');
    }
    return text;
}


// Appends the number with at least `width` digits, zeros in front (after a sign).
void appendPadded(std::string& out, int value, std::size_t width) {
    if (value < 0) out += '-';
    const std::string digits = Joined(Digits(value < 0 ? -static_cast<long long>(value) : value));
    if (digits.size() < width) out.append(width - digits.size(), '0');
    out += digits;
}

}  // namespace

StoredPlace FilePlace(std::string_view fileName, std::string_view folder) {
    return {kFileThing, std::string(fileName), Joined(kFolderWhere, folder), kFileRemedy, kFileOthers};
}

StoredPlace BrowserPlace(std::string_view key) {
    return {kBrowserThing, std::string(key), kBrowserWhere, kBrowserRemedy, kBrowserOthers};
}

std::string SetAsideName(std::string_view name, std::chrono::system_clock::time_point when) {
    using namespace std::chrono;
    const auto seconds = floor<std::chrono::seconds>(when);
    const auto day = floor<days>(seconds);
    const year_month_day date{day};
    const hh_mm_ss time{seconds - day};
    // year, month, day - hours, minutes, seconds: "20261202-060709"
    std::string out = Joined(name, ".rusak-");
    appendPadded(out, static_cast<int>(date.year()), 4);
    appendPadded(out, static_cast<int>(static_cast<unsigned>(date.month())), 2);
    appendPadded(out, static_cast<int>(static_cast<unsigned>(date.day())), 2);
    out += '-';
    appendPadded(out, static_cast<int>(time.hours().count()), 2);
    appendPadded(out, static_cast<int>(time.minutes().count()), 2);
    appendPadded(out, static_cast<int>(time.seconds().count()), 2);
    return out;
}

std::vector<Refusal> PartsStore::start(PartsBook& book, PartsStorage& storage,
                                       std::chrono::system_clock::time_point now, ListAccess access) {
    if (load(book, storage.read()) == ReadProblem::None) return {};
    const std::string asideName = SetAsideName(place_.Name, now);
    if (!storage.keepAside(asideName)) return {leftInPlace(book)};
    std::vector<Refusal> messages{keptAside(book, asideName, storage.read())};
    if (!book.empty())
        if (std::optional<Refusal> failed = save(book, storage, access)) messages.push_back(*failed);
    return messages;
}

std::optional<Refusal> PartsStore::save(PartsBook& book, PartsStorage& storage, ListAccess access) {
    if (access != ListAccess::Held)
        return Refusal{access == ListAccess::Busy ? kStoreBusyText : kStoreFailedText, kStoreFailedTitle};
    const StoreStep step = beforeSave(book, storage.read());
    if (!step.write) return step.message;
    if (!storage.write(book.json())) return Refusal{kStoreFailedText, kStoreFailedTitle};
    written(book);
    return step.message;
}

ReadProblem PartsStore::load(PartsBook& book, const StoredText& stored) {
    startProblem_ = ReadProblem::None;
    if (stored.state == StoredText::State::Present)
        startProblem_ = book.loadStored(stored.bytes);
    else
        book.assign({});
    if (stored.state == StoredText::State::Unopenable) startProblem_ = ReadProblem::Unopenable;
    const bool readable = startProblem_ == ReadProblem::None;
    // After a text that cannot be read, whatever the book holds is this window's to write.
    rememberLast(stored, readable ? book.saved() : SavedParts{});
    lastReplaceable_ = readable;
    return startProblem_;
}

Refusal PartsStore::keptAside(const PartsBook& book, std::string_view asideName, const StoredText& now) {
    rememberLast(now, {});
    lastReplaceable_ = true;
    return {Joined(kStoredBrokenStart, ProblemText(startProblem_), ". Salinan utuhnya disimpan sebagai ", place_.Thing,
                   " ", asideName, " ", place_.Where, "; ", startsWith(book), "."),
            kStoredBrokenTitle};
}

Refusal PartsStore::leftInPlace(const PartsBook& book) const {
    return {Joined(kStoredBrokenStart, ProblemText(startProblem_), ". ", capitalized(place_.Thing), " ", place_.Name,
                   " ", place_.Where, " dibiarkan di tempatnya dan tidak akan ditimpa; ", startsWith(book), ". ",
                   place_.Remedy),
            kStoredBrokenTitle};
}

StoreStep PartsStore::beforeSave(PartsBook& book, const StoredText& now) {
    if (now.state == StoredText::State::Unopenable) return {false, notWritten(ReadProblem::Unopenable)};
    if (isLast(now)) {
        if (!lastReplaceable_) return {false, notWritten(startProblem_)};
        return {true, std::nullopt};
    }
    // Another window (or someone by hand) stored a text since this one last read or wrote it.
    const ReadParts theirs = now.state == StoredText::State::Present ? ReadPartsJson(now.bytes) : ReadParts{};
    if (theirs.problem != ReadProblem::None) return {false, notWritten(theirs.problem)};
    const MergedParts merged = MergeParts(base_, book.saved(), theirs.parts, Latest::Mine);
    // From here on that text is the one this window has read: a failed write is tried again over it.
    rememberLast(now, theirs.parts);
    lastReplaceable_ = true;
    if (!merged.fits) {
        book.assign(theirs.parts);
        return {false, tooMany()};
    }
    book.assign(merged.parts);
    return {true, bothChanged(merged)};
}

void PartsStore::written(const PartsBook& book) {
    lastState_ = StoredText::State::Present;
    lastBytes_ = book.json();
    base_ = book.saved();
    lastReplaceable_ = true;
}

bool PartsStore::notice(PartsBook& book, PartsStorage& storage, std::optional<Refusal>& message) {
    message.reset();
    const StoredText now = storage.read();
    if (now.state == StoredText::State::Unopenable || isLast(now)) return false;
    const ReadParts theirs = now.state == StoredText::State::Present ? ReadPartsJson(now.bytes) : ReadParts{};
    // A text that cannot be read is left to the next save, which refuses to write over it.
    if (theirs.problem != ReadProblem::None) return false;
    const MergedParts merged = MergeParts(base_, book.saved(), theirs.parts, Latest::Theirs);
    book.assign(merged.fits ? merged.parts : theirs.parts);
    rememberLast(now, theirs.parts);
    lastReplaceable_ = true;
    message = bothChanged(merged);
    return true;
}

bool PartsStore::isLast(const StoredText& now) const {
    return now.state == lastState_ && (now.state != StoredText::State::Present || now.bytes == lastBytes_);
}

void PartsStore::rememberLast(const StoredText& now, SavedParts base) {
    lastState_ = now.state;
    lastBytes_.assign(now.state == StoredText::State::Present ? now.bytes : std::string_view());
    base_ = std::move(base);
}

Refusal PartsStore::notWritten(ReadProblem problem) const {
    return {Joined("Daftar prosesor dan Heatsink Fan tidak disimpan: ", place_.Thing, " ", place_.Name, " ",
                   place_.Where, " tidak dapat dibaca (", ProblemText(problem), ") dan tidak akan ditimpa. ",
                   place_.Remedy),
            kStoreFailedTitle};
}

Refusal PartsStore::tooMany() const {
    const std::string limit = Joined(Digits(kMaxSavedPerList));
    return {Joined("Perubahan ini tidak disimpan: bersama daftar yang disimpan di ", place_.Others,
                   ", isinya menjadi lebih dari ", limit, " prosesor atau ", limit, " Heatsink Fan. Daftar dari ",
                   place_.Others, " ditampilkan."),
            kStoreFailedTitle};
}

std::optional<Refusal> PartsStore::bothChanged(const MergedParts& merged) const {
    if (merged.processorsBoth.empty() && merged.coolersBoth.empty()) return std::nullopt;
    std::string names;
    if (!merged.processorsBoth.empty()) names = quotedNames("prosesor", merged.processorsBoth);
    if (!merged.coolersBoth.empty())
        AppendJoined(names, names.empty() ? "" : " serta ", quotedNames("Heatsink Fan", merged.coolersBoth));
    return Refusal{Joined("Daftar prosesor dan Heatsink Fan juga diubah di ", place_.Others,
                          ". Kedua perubahan digabung; untuk ", names,
                          " yang diubah di keduanya, dipakai perubahan yang terakhir disimpan."),
                   kMergedTitle};
}

}  // namespace torvik::parts
