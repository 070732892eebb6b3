#pragma once
// The modal message box through which a handler refuses an input.

#include <functional>
#include <string>

namespace torvik {

// Shows text under title with one OK button; returns when the user has pressed OK.
using ShowMessageFn = std::function<void(const std::string& text, const std::string& title)>;

}  // namespace torvik
