#pragma once
// The user's kept processors and coolers and every change of them: keep ("Simpan"),
// rename, delete, import and export, each checked here so that both editions decide
// alike. A refused change leaves the lists exactly as they were; the binding writes
// the stored text after every change that went through (parts_store.h).

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "parts/part_check.h"
#include "parts/parts_json.h"
#include "parts/saved_parts.h"

namespace torvik::parts {

enum class PartKind { Processor, Cooler };

class PartsBook {
public:
    const SavedParts& saved() const { return parts_; }
    bool empty() const { return parts_.Processors.empty() && parts_.Coolers.empty(); }
    // The lists as another window left them (parts_store.h).
    void assign(SavedParts parts) { parts_ = std::move(parts); }

    // Keeps the typed part; one of the same name takes the new values.
    std::optional<Refusal> keep(const ProcessorTexts& texts);
    std::optional<Refusal> keep(const CoolerTexts& texts);
    // Gives kept part `index` of that kind the name typed in the dialog.
    std::optional<Refusal> rename(PartKind kind, int index, std::string_view newName);
    std::optional<Refusal> remove(PartKind kind, int index);

    // The text to store or to export.
    std::string json() const { return WriteParts(parts_); }
    // The stored text as the program starts: the lists it holds, or the problem; with
    // BadValue the entries that pass the checks are kept (ReadStoredParts).
    ReadProblem loadStored(std::string_view bytes);
    // Adds an exported list: a part of a name already kept takes the imported values.
    // Nothing changes when the text cannot be read or the lists would grow too long.
    std::optional<Refusal> importJson(std::string_view bytes);

private:
    SavedParts parts_;
};

// Why rename, delete or use need a kept part picked first.
Refusal NoPickRefusal(PartKind kind);

}  // namespace torvik::parts
