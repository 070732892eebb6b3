#pragma once
// The window's fonts, with sans-serif and serif substitutes where "MS Sans Serif" and
// "MS Serif" are not installed.

#include <QFont>

#include "shell/look.h"

namespace torvik::toolkit {

// Registers the substitutes once, before the first widget is made.
void installFontSubstitutes();

QFont fontFor(Font font);

}  // namespace torvik::toolkit
