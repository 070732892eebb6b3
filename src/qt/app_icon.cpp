#include "qt/app_icon.h"

#include <QSize>
#include <QString>

// The pixmaps are compiled into the static torvik_qt library, which must register them.
static void registerWindowIcon() { Q_INIT_RESOURCE(window_icon); }

namespace torvik::qt {

QIcon applicationIcon() {
    registerWindowIcon();
    QIcon icon;
    for (const int size : {TORVIK_ICON_SIZES})
        icon.addFile(QStringLiteral(":/window_icon/%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace torvik::qt
