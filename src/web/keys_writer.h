#pragma once
// The windows' own keyboard tables, by control name. LOOK's "keys" for the main
// window: each page's tab order, the compute button that Enter presses in each input,
// the control whose caption names each input, the results a user can select and copy,
// Picture1's keys, the buttons with shortcuts and the footer's order of them, and the
// names a screen reader says where a caption says too little. And the "window" member of a window
// opened from it: its title and size, its tab order, where the focus goes as it opens
// and returns as it closes, what Enter does (in the whole window, or in a frame of it)
// and Escape, its captions and results, and its boxes that take a name, not a number.

#include <variant>

#include "web/json_writer.h"
#include "web/look_names.h"
#include "window/window_tables.h"

namespace torvik::web {

void writeKeys(JsonWriter& json, Form1& form);

// The name of the control that a member pointer of any of the variant's kinds picks out
// of `window`: each kind tested in turn, not std::visit's table of calls.
template <class W, class... Members>
const char* memberName(const W& window, const std::variant<Members...>& member) {
    const char* name = "";
    ((std::holds_alternative<Members>(member) ? void(name = (window.**std::get_if<Members>(&member)).look().name)
                                              : void()),
     ...);
    return name;
}

template <class W>
void writeWindowKeys(JsonWriter& json, Form1& form, W& window, const WindowTable<W>& table) {
    const auto nameOf = [&window](auto member) { return (window.*member).look().name; };
    json.beginObject();
    json.stringMember("title", W::kTitle);
    json.integerMember("width", W::kClientArea.width);
    json.integerMember("height", W::kClientArea.height);
    json.key("tabOrder").beginArray();
    for (const WindowFocusable<W>& control : table.readingOrder) json.string(memberName(window, control));
    json.endArray();
    json.stringMember("focus", memberName(window, table.firstFocus));
    json.stringMember("enter", table.defaultButton ? nameOf(table.defaultButton) : "");
    json.key("enterIn").beginObject();
    for (const EnterKey<W>& key : table.enterKeys) json.stringMember(web::nameOf(key.container), nameOf(key.button));
    json.endObject();
    json.booleanMember("escape", table.escapeCloses);
    json.stringMember("opener", (form.*table.opener).look().name);
    json.key("captionOf").beginObject();
    for (const WindowCaption<W>& pair : table.captions)
        json.stringMember(memberName(window, pair.input), nameOf(pair.caption));
    json.endObject();
    json.key("results").beginArray();
    for (Label W::*result : table.results) json.string(nameOf(result));
    json.endArray();
    json.stringMember("status", table.status ? nameOf(table.status) : "");
    json.key("nameInputs").beginArray();
    for (TextBox W::*input : table.nameInputs) json.string(nameOf(input));
    json.endArray();
    json.key("signed").beginArray();
    for (TextBox W::*input : table.signedInputs) json.string(nameOf(input));
    json.endArray();
    json.endObject();
}

}  // namespace torvik::web
