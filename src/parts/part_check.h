#pragma once
// Checks the texts of a user's own processor or cooler with the program's number
// rules, as the dialog holds them, and says what is wrong in the window's voice.

#include <optional>
#include <string>
#include <string_view>

#include "parts/part_limits.h"
#include "parts/saved_parts.h"

namespace torvik::parts {

// A refused input: the message box's text and title.
struct Refusal {
    std::string Text;
    std::string Title;
};

// The dialog's fields as typed.
struct ProcessorTexts {
    std::string Name, Mhz, Volt, Watt;
};
struct CoolerTexts {
    std::string Name, Cw;
};

// Either the part, or why it is refused (the first field that fails, in field order).
template <class Part>
struct Checked {
    std::optional<Part> part;
    Refusal refusal;
};

Checked<SavedProcessor> CheckProcessor(const ProcessorTexts& texts);
Checked<SavedCooler> CheckCooler(const CoolerTexts& texts);

// A name as kept: blanks around it dropped. Empty when it is no name at all.
std::string TidyName(std::string_view name);
// Why a tidied name cannot be kept, or nothing; `part` is "prosesor" or "Heatsink Fan".
std::optional<Refusal> CheckName(std::string_view tidyName, const char* part);
// Why a value read from a text cannot be one of this quantity, or nothing.
std::optional<Refusal> CheckValue(std::string_view text, const QuantityLimit& limit);
// True iff the number lies in the quantity's range (stored data is held to it too).
bool InRange(double value, const QuantityLimit& limit);

// The dialog's fields for a kept part: the values as the CPU page writes them.
ProcessorTexts TextsOf(const SavedProcessor& processor);
CoolerTexts TextsOf(const SavedCooler& cooler);

}  // namespace torvik::parts
