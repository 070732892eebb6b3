#pragma once
// The saved list as one JSON text, the same on the desktop (a file) and in the browser
// (one storage key), so that an export of one edition imports into the other:
//   {"version":1,"processors":[{"name":"...","mhz":4500,"volt":1.2,"watt":105}],
//    "coolers":[{"name":"...","cw":0.12}]}
// Members the reader does not know are passed over; everything it knows is checked as
// the dialog checks a typed part.

#include <string>
#include <string_view>

#include "parts/saved_parts.h"

namespace torvik::parts {

inline constexpr int kPartsFormatVersion = 1;

// Unopenable: there is a stored text, but it cannot be opened to be read at all.
enum class ReadProblem { None, TooLarge, NotJson, UnknownVersion, BadValue, TooMany, Unopenable };

struct ReadParts {
    SavedParts parts;  // empty unless problem is None (ReadPartsJson) or BadValue (ReadStoredParts)
    ReadProblem problem = ReadProblem::None;
};

std::string WriteParts(const SavedParts& parts);
// The whole text or nothing: any entry that fails the checks refuses it (an import).
ReadParts ReadPartsJson(std::string_view bytes);
// As ReadPartsJson, but entries that fail the checks (and a name's later repeats) are
// left out and the others kept, with the problem BadValue: a stored list that one bad
// entry must not empty.
ReadParts ReadStoredParts(std::string_view bytes);

// What is wrong, as a part of a sentence: "isinya bukan JSON yang utuh".
const char* ProblemText(ReadProblem problem);

}  // namespace torvik::parts
