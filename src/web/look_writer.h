#pragma once
// LOOK: what the page needs to lay the windows out, taken from the controls' own look
// data and the window's tables: sizes, the tab captions, every control's kind,
// container, place, caption, font, alignment, tint and picture, the lines drawn on
// the cooling circuit, and the keyboard tables.

#include "window/form1.h"
#include "web/json_writer.h"

namespace torvik::web {

// The LOOK object of the main window.
void writeLook(JsonWriter& json, Form1& form);
// The array of the about box's controls, as LOOK lists them.
void writeControlLooks(JsonWriter& json, Form2& box);
// A button's look entry, left open for the members a caller adds.
void beginButtonLook(JsonWriter& json, const PushButton& button);

}  // namespace torvik::web
