#pragma once
// The window's fonts, with sans-serif and serif substitutes where "MS Sans Serif" and
// "MS Serif" are not installed.

#include <QFont>

#include "model/look.h"

namespace torvik::qt {

// Registers the substitutes once, before the first widget is made.
void installFontSubstitutes();

// Makes the window's font (Font::Sans) the application's default, once, before the
// first widget of the window is made: a widget then starts out in it, instead of in
// the desktop's font that it would measure its text in first (a line edit does so
// as it is made, which loaded a face that nothing shows). Message boxes, tool tips
// and context menus, windows of their own, keep the font they had. Does nothing
// where the desktop sets fonts for kinds of widget.
void makeWindowFontTheDefault();

QFont fontFor(Font font);

}  // namespace torvik::qt
