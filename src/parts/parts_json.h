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

enum class ReadProblem { None, TooLarge, NotJson, UnknownVersion, BadValue, TooMany };

struct ReadParts {
    SavedParts parts;  // empty unless problem is None
    ReadProblem problem = ReadProblem::None;
};

std::string WriteParts(const SavedParts& parts);
ReadParts ReadPartsJson(std::string_view bytes);

// What is wrong, as a part of a sentence: "isinya bukan JSON yang utuh".
const char* ProblemText(ReadProblem problem);

}  // namespace torvik::parts
