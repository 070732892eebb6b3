#pragma once
// The table of kept-list files that must be refused (tests/data/broken_parts/), read for
// the core's and the desktop's tests; the page's test reads the same files.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "parts/parts_json.h"

namespace torvik::support {

struct BrokenFile {
    std::string what;  // the file's name
    std::string bytes;
    parts::ReadProblem problem;
};

inline std::vector<BrokenFile> BrokenFiles() {
    struct Named {
        const char* Name;
        parts::ReadProblem Problem;
    };
    constexpr Named kProblems[] = {
        {"NotJson", parts::ReadProblem::NotJson},   {"UnknownVersion", parts::ReadProblem::UnknownVersion},
        {"BadValue", parts::ReadProblem::BadValue}, {"TooMany", parts::ReadProblem::TooMany},
        {"TooLarge", parts::ReadProblem::TooLarge},
    };
    std::vector<BrokenFile> files;
    for (const auto& entry : std::filesystem::directory_iterator(TORVIK_TEST_DATA_DIR "/broken_parts")) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".json") continue;
        const std::string prefix = name.substr(0, name.find('.'));
        const auto* known = std::find_if(std::begin(kProblems), std::end(kProblems),
                                         [&](const Named& each) { return prefix == each.Name; });
        std::ifstream in(entry.path(), std::ios::binary);
        // A file of no known problem stands as one the reader must take, and fails the test.
        files.push_back({name, std::string(std::istreambuf_iterator<char>(in), {}),
                         known == std::end(kProblems) ? parts::ReadProblem::None : known->Problem});
    }
    std::sort(files.begin(), files.end(), [](const BrokenFile& a, const BrokenFile& b) { return a.what < b.what; });
    return files;
}

}  // namespace torvik::support
