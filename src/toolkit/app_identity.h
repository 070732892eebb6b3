#pragma once
// The application's name, version and desktop entry, set before the first window.

#include <QGuiApplication>

namespace torvik::toolkit {

inline void describeApplication() {
    QGuiApplication::setApplicationName(QStringLiteral("torvik-kalkulator"));
    QGuiApplication::setApplicationVersion(QStringLiteral("3.1"));
    // Ties the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TORVIK_APP_ID));
}

}  // namespace torvik::toolkit
