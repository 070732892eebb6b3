#pragma once
// The steps of the dialog "Prosesor lain" as the page asks for them through tk_parts:
// what each step does with its index and its four texts.

#include <string_view>

namespace torvik::web {

enum class PartsStep {
    List = 0,             // nothing changes; the answer holds the dialog's texts too
    LoadStored = 1,       // a: the stored text, b: the time in ms since 1970 (for the aside key)
    KeepProcessor = 2,    // a..d: name, MHz, volt, watt
    KeepCooler = 3,       // a, b: name, C/W
    RenameProcessor = 4,  // index, a: the new name
    RenameCooler = 5,
    RemoveProcessor = 6,  // index
    RemoveCooler = 7,
    Import = 8,         // a: the file's text
    PickProcessor = 9,  // a..d as KeepProcessor: the dialog's "OK"
    UseCooler = 10,     // index: into the heatsink page's custom C/W
};

struct PartsRequest {
    PartsStep step;
    int index;
    std::string_view a, b, c, d;
};

// The key an unreadable stored text is kept under.
inline constexpr std::string_view kStorageKey = "torvik-kalkulator.parts";

}  // namespace torvik::web
