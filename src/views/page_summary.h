#pragma once
// "Salin ringkasan": the page in front as plain text, to paste into a forum post: its
// inputs, its results with their units, and how each result came about.

#include <string>

#include "window/form1.h"

namespace torvik {

std::string PageSummary(const Form1& form);

}  // namespace torvik
