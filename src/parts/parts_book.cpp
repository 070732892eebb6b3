#include "parts/parts_book.h"

#include <vector>

#include "model/joined_text.h"

namespace torvik::parts {
namespace {

struct KindWording {
    const char* Part;       // "prosesor"
    const char* Title;      // a problem of the list: "Prosesor Tersimpan Error"
    const char* NameTitle;  // a problem of a name: "Nama Prosesor Error"
    const char* Pick;       // why rename and delete need a pick
};
constexpr KindWording kProcessorWording{"prosesor", "Prosesor Tersimpan Error", "Nama Prosesor Error",
                                        "Pilih prosesor yang tersimpan terlebih dahulu"};
constexpr KindWording kCoolerWording{"Heatsink Fan", "Heatsink Fan Tersimpan Error", "Nama Heatsink Fan Error",
                                     "Pilih Heatsink Fan yang tersimpan terlebih dahulu"};

constexpr const char* kImportTitle = "Impor Error";
const std::string kTooManyMerged =
    Joined("bersama daftar tersimpan, isinya menjadi lebih dari ", Digits(kMaxSavedPerList), " prosesor atau ",
           Digits(kMaxSavedPerList), " Heatsink Fan");

const KindWording& wordingOf(PartKind kind) { return kind == PartKind::Processor ? kProcessorWording : kCoolerWording; }

template <class Part>
int indexOfName(const std::vector<Part>& list, std::string_view name) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].Name == name) return static_cast<int>(i);
    return -1;
}

Refusal fullList(const KindWording& wording) {
    return {Joined("Daftar ", wording.Part, " tersimpan sudah penuh (", Digits(kMaxSavedPerList),
                   "); hapus yang tidak dipakai lagi terlebih dahulu"),
            wording.Title};
}

template <class Part>
std::optional<Refusal> keepIn(std::vector<Part>& list, const Checked<Part>& checked, const KindWording& wording) {
    if (!checked.part) return checked.refusal;
    if (const int same = indexOfName(list, checked.part->Name); same >= 0) {
        list[static_cast<std::size_t>(same)] = *checked.part;
        return std::nullopt;
    }
    if (list.size() >= kMaxSavedPerList) return fullList(wording);
    list.push_back(*checked.part);
    return std::nullopt;
}

template <class Part>
bool validIndex(const std::vector<Part>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

template <class Part>
std::optional<Refusal> renameIn(std::vector<Part>& list, int index, std::string_view newName,
                                const KindWording& wording) {
    if (!validIndex(list, index)) return Refusal{wording.Pick, wording.Title};
    const std::string name = TidyName(newName);
    if (auto refusal = CheckName(name, wording.Part)) return refusal;
    const int same = indexOfName(list, name);
    if (same >= 0 && same != index)
        return Refusal{Joined("Nama itu sudah dipakai oleh ", wording.Part, " lain yang tersimpan"), wording.NameTitle};
    list[static_cast<std::size_t>(index)].Name = name;
    return std::nullopt;
}

template <class Part>
std::optional<Refusal> removeFrom(std::vector<Part>& list, int index, const KindWording& wording) {
    if (!validIndex(list, index)) return Refusal{wording.Pick, wording.Title};
    list.erase(list.begin() + index);
    return std::nullopt;
}

template <class Part>
bool mergeInto(std::vector<Part>& list, const std::vector<Part>& imported) {
    for (const Part& part : imported) {
        if (const int same = indexOfName(list, part.Name); same >= 0) {
            list[static_cast<std::size_t>(same)] = part;
        } else {
            if (list.size() >= kMaxSavedPerList) return false;
            list.push_back(part);
        }
    }
    return true;
}


}  // namespace

std::optional<Refusal> PartsBook::keep(const ProcessorTexts& texts) {
    return keepIn(parts_.Processors, CheckProcessor(texts), kProcessorWording);
}

std::optional<Refusal> PartsBook::keep(const CoolerTexts& texts) {
    return keepIn(parts_.Coolers, CheckCooler(texts), kCoolerWording);
}

std::optional<Refusal> PartsBook::rename(PartKind kind, int index, std::string_view newName) {
    return kind == PartKind::Processor ? renameIn(parts_.Processors, index, newName, wordingOf(kind))
                                       : renameIn(parts_.Coolers, index, newName, wordingOf(kind));
}

std::optional<Refusal> PartsBook::remove(PartKind kind, int index) {
    return kind == PartKind::Processor ? removeFrom(parts_.Processors, index, wordingOf(kind))
                                       : removeFrom(parts_.Coolers, index, wordingOf(kind));
}

ReadProblem PartsBook::loadStored(std::string_view bytes) {
    ReadParts read = ReadStoredParts(bytes);
    parts_ = std::move(read.parts);
    return read.problem;
}

std::optional<Refusal> PartsBook::importJson(std::string_view bytes) {
    const ReadParts read = ReadPartsJson(bytes);
    SavedParts merged = parts_;
    const bool fits = read.problem == ReadProblem::None && mergeInto(merged.Processors, read.parts.Processors) &&
                      mergeInto(merged.Coolers, read.parts.Coolers);
    if (!fits) {
        // A file that fits alone may still be too many together with the kept list.
        const std::string why = read.problem == ReadProblem::None ? kTooManyMerged : ProblemText(read.problem);
        return Refusal{Joined("Berkas ini tidak dapat diimpor: ", why, ". Daftar tersimpan tidak diubah."),
                       kImportTitle};
    }
    parts_ = std::move(merged);
    return std::nullopt;
}

Refusal NoPickRefusal(PartKind kind) { return {wordingOf(kind).Pick, wordingOf(kind).Title}; }

}  // namespace torvik::parts
