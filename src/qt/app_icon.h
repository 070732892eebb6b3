#pragma once
// The program's icon, from pixmaps drawn from its SVG at build time.

#include <QIcon>

namespace torvik::qt {

// The icon rendered at the sizes that window managers and taskbars ask for, so that
// none of them scales a bitmap.
QIcon applicationIcon();

}  // namespace torvik::qt
