#pragma once
// LOOK: what the page needs to lay the windows out, taken from the controls' own look
// data and the window tables: sizes, the tab captions, every control's kind,
// container, place, caption, font, alignment, tint and picture, the lines drawn on
// the cooling circuit, and the keyboard tables.

#include <vector>

#include "web/change_tracker.h"
#include "web/json_writer.h"

namespace torvik::web {

// The LOOK object of the main window, `controls` its own (ChangeTracker::mainControls()).
void writeLook(JsonWriter& json, Form1& form, const std::vector<NamedControl>& controls);
// The array of a window's controls, as LOOK lists them (a window's own entry left out).
void writeControlLooks(JsonWriter& json, const std::vector<NamedControl>& controls);

}  // namespace torvik::web
