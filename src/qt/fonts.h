#pragma once
// The window's fonts, with sans-serif and serif substitutes where "MS Sans Serif" and
// "MS Serif" are not installed.

#include <QFont>

#include "model/look.h"

namespace torvik::qt {

// Registers the substitutes once, before the first widget is made.
void installFontSubstitutes();

// Makes the window's font the application's default before its first widget, so no
// widget starts in an unused face; windows of their own (message boxes, tool tips,
// menus) keep theirs. Does nothing where the desktop sets fonts per kind of widget.
void makeWindowFontTheDefault();

QFont fontFor(Font font);

}  // namespace torvik::qt
