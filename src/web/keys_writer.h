#pragma once
// LOOK's "keys": the window's own keyboard tables, by control name: each page's tab
// order, the compute button that Enter presses in each input, the control whose
// caption names each input, and the results a user can select and copy.

#include "window/form1.h"
#include "web/json_writer.h"

namespace torvik::web {

void writeKeys(JsonWriter& json, Form1& form);

}  // namespace torvik::web
