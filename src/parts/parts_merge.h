#pragma once
// Two windows on one kept list: what this window has (mine) and what another one stored
// since this one last read or wrote the list (theirs), each changed from that list (the
// base). By name, a part changed (added, altered or removed) on one side only takes that
// change; changed alike on both, that; each its own way, the latest side's, and the
// names are reported so that the user is told.

#include <string>
#include <vector>

#include "parts/saved_parts.h"

namespace torvik::parts {

// Which side changed last: mine when this window saves, theirs when it hears of a save.
enum class Latest { Mine, Theirs };

struct MergedParts {
    SavedParts parts;                         // in theirs' order, then the parts only mine holds in mine's
    std::vector<std::string> processorsBoth;  // names both sides changed, each its own way
    std::vector<std::string> coolersBoth;
    bool fits = true;  // false when a merged list would hold more than kMaxSavedPerList
};

MergedParts MergeParts(const SavedParts& base, const SavedParts& mine, const SavedParts& theirs, Latest latest);

}  // namespace torvik::parts
