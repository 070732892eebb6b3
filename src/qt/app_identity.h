#pragma once
// The application's name, version and desktop entry, set before the first window.

#include <QGuiApplication>

#include "window/app_version.h"

namespace torvik::qt {

inline void describeApplication() {
    QGuiApplication::setApplicationName(QStringLiteral("torvik-kalkulator"));
    QGuiApplication::setApplicationVersion(QLatin1String(kAppVersion));
    // Ties the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QLatin1String(kAppId));
}

}  // namespace torvik::qt
