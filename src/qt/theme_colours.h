#pragma once
// Colours that follow the desktop's palette: measured by the contrast ratio that
// readers of small text need (relative luminance as sRGB defines it).

#include <QColor>

namespace torvik::qt {

// 1 for equal colours up to 21 for black on white.
double contrastRatio(const QColor& a, const QColor& b);

// The red of an advisory text on `background`: the brightest red that still reads on a
// light background, the deepest that still reads on a dark one, at a contrast of at
// least 5 : 1 (more than the 4.5 : 1 small text needs) against the window colour and
// against the lighter pane of a tab page.
QColor legibleRed(const QColor& background);

}  // namespace torvik::qt
