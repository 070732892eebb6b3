#pragma once
// "Salin ringkasan": the page in front as plain text, to paste into a forum post: its
// inputs, its results with their units, how each result came about, and last the link
// that opens the same inputs (on the page at `pageAddress`, window/link.h).

#include <string>
#include <string_view>

#include "window/form1.h"

namespace torvik {

std::string PageSummary(const Form1& form, std::string_view pageAddress = {});

}  // namespace torvik
