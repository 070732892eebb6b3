#pragma once
// The command line, answered before any window or display is needed.

#include <optional>

namespace torvik::qt {

// Answers --help and --version on standard output and a wrong argument on standard
// error. Returns the exit code when the program ends here (0 after an answer, 2
// after a wrong argument), or nothing when the window is to open. Qt's own options
// (-platform, -style, ...) pass through to the application.
std::optional<int> answerCommandLine(int argc, char* argv[]);

}  // namespace torvik::qt
