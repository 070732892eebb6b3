#pragma once
// The program's icon, drawn from its SVG resource.

#include <QIcon>

namespace torvik::qt {

// The icon rendered at the sizes that window managers and taskbars ask for, so that
// none of them scales a bitmap.
QIcon applicationIcon();

}  // namespace torvik::qt
