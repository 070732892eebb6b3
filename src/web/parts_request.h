#pragma once
// The steps of the dialog "Prosesor lain" as the page asks for them through tk_parts
// (or tk_parts_bytes, whose `a` is bytes of a given length): what each step does with
// its index and its four texts. The page hands over stored texts and imported files as
// they are; the module decides what they hold.

#include <string_view>

namespace torvik::web {

enum class PartsStep {
    List = 0,             // nothing changes; the answer holds the dialog's texts too
    LoadStored = 1,       // a: the stored text, b: the time in ms since 1970 (for the aside key); then StoredAside
    KeepProcessor = 2,    // a..d: name, MHz, volt, watt
    KeepCooler = 3,       // a, b: name, C/W
    RenameProcessor = 4,  // index, a: the new name
    RenameCooler = 5,
    RemoveProcessor = 6,  // index
    RemoveCooler = 7,
    Import = 8,         // a: the file's text
    PickProcessor = 9,  // a..d as KeepProcessor: the dialog's "OK"
    UseCooler = 10,     // index: into the heatsink page's custom C/W
    StoredAside = 11,   // index: 1 when the page kept the unreadable text under `aside`, 0 when it could not
    Store = 12,         // index: what is stored now (StoredNow), a: its text; answers whether to write `json`
    Stored = 13,        // index: 1 when the page wrote `json`, 0 when it could not
    Notice = 14,        // index, a as Store: another tab changed the stored text
};

// What the page finds under the storage key (storage it cannot read at all counts as
// nothing stored: writing to it then fails too, and says so).
enum class StoredNow { Missing = 0, Present = 1 };

struct PartsRequest {
    PartsStep step;
    int index;
    std::string_view a, b, c, d;
};

// The key an unreadable stored text is kept under.
inline constexpr std::string_view kStorageKey = "torvik-kalkulator.parts";

}  // namespace torvik::web
