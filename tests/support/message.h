#pragma once
// A message box as the tests record it: its text and its title.

#include <ostream>
#include <string>

namespace torvik::support {

struct Message {
    std::string text;
    std::string title;
    bool operator==(const Message&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Message& m) {
    return out << '"' << m.text << "\" / \"" << m.title << '"';
}

}  // namespace torvik::support
