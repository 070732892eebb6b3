#include "parts/parts_merge.h"

#include "parts/part_limits.h"

namespace torvik::parts {
namespace {

template <class Part>
const Part* find(const std::vector<Part>& list, const std::string& name) {
    for (const Part& part : list)
        if (part.Name == name) return &part;
    return nullptr;
}

// Both absent, or both there with the same values.
template <class Part>
bool same(const Part* a, const Part* b) {
    return a == b || (a && b && *a == *b);
}

template <class Part>
void mergeList(const std::vector<Part>& base, const std::vector<Part>& mine, const std::vector<Part>& theirs,
               Latest latest, std::vector<Part>& out, std::vector<std::string>& both) {
    // What the part of one name becomes; nothing when it is gone.
    const auto decide = [&](const std::string& name) -> const Part* {
        const Part* was = find(base, name);
        const Part* m = find(mine, name);
        const Part* t = find(theirs, name);
        if (same(m, was)) return t;
        if (same(t, was) || same(m, t)) return m;
        both.push_back(name);
        return latest == Latest::Mine ? m : t;
    };
    for (const Part& part : theirs)
        if (const Part* kept = decide(part.Name)) out.push_back(*kept);
    for (const Part& part : mine)
        if (!find(theirs, part.Name))
            if (const Part* kept = decide(part.Name)) out.push_back(*kept);
}

}  // namespace

MergedParts MergeParts(const SavedParts& base, const SavedParts& mine, const SavedParts& theirs, Latest latest) {
    MergedParts merged;
    mergeList(base.Processors, mine.Processors, theirs.Processors, latest, merged.parts.Processors,
              merged.processorsBoth);
    mergeList(base.Coolers, mine.Coolers, theirs.Coolers, latest, merged.parts.Coolers, merged.coolersBoth);
    merged.fits = merged.parts.Processors.size() <= kMaxSavedPerList && merged.parts.Coolers.size() <= kMaxSavedPerList;
    return merged;
}

}  // namespace torvik::parts
