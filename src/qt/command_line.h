#pragma once
// The command line, answered before any window or display is needed.

#include <optional>
#include <string>

namespace torvik::qt {

struct CommandLine {
    std::optional<int> exitCode;  // the program ends here with it
    std::string link;             // a link of "Salin tautan" to open in the window (UTF-8); empty for none
};

// Answers --help and --version on standard output and a wrong argument on standard
// error: the exit code when the program ends here (0 after an answer, 2 after a wrong
// argument), else what the window opens. One argument that is no option is a link
// (or its fragment), which the window opens or refuses itself. Qt's own options
// (-platform, -style, ...) pass through to the application.
CommandLine answerCommandLine(int argc, char* argv[]);

}  // namespace torvik::qt
