#pragma once
// The modal message box through which a handler refuses an input.

#include <functional>
#include <string>

namespace torvik {

// Shows text under title with one OK button; returns when the user has pressed OK.
using ShowMessageFn = std::function<void(const std::string& text, const std::string& title)>;

// Why an input is refused: the message box's text and title. The views that compute
// without a press (the chart, the comparison) show the same text where a result would be.
struct Refusal {
    const char* text;
    const char* title;
};

}  // namespace torvik
