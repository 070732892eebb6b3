#pragma once
// What the views ask of the desktop: the clipboard, and a file saved where the user says.

#include <QString>

#include "views/window_views.h"

class QWidget;

namespace torvik::qt {

// The clipboard, and a save dialog over the active window (or `mainWindow`).
ViewHooks desktopViewHooks(QWidget* mainWindow);

// Asks where, then writes what the request holds: a picture as it is shown (in the
// dark colours under a dark theme), a PNG rendered at its scale. False only when the
// file could not be written; a cancelled dialog is no failure.
bool saveAsked(QWidget* parent, const SaveRequest& request);
// Writes the request's file at `path` without asking.
bool saveAt(const QString& path, const SaveRequest& request, bool dark);

}  // namespace torvik::qt
