#include "web/keys_writer.h"

#include <variant>

#include "window/window_tables.h"

namespace torvik::web {

void writeKeys(JsonWriter& json, Form1& form) {
    const auto nameOf = [&form](auto member) { return (form.*member).look().name; };
    const auto isInput = [](const Focusable& control) {
        return std::holds_alternative<DropDownList Form1::*>(control) || std::holds_alternative<TextBox Form1::*>(control);
    };

    json.beginObject();
    json.key("tabOrder").beginArray();
    for (const PageKeys& page : kPageKeys) {
        json.beginArray();
        for (const Focusable& control : page.readingOrder) json.string(std::visit(nameOf, control));
        json.endArray();
    }
    json.endArray();

    json.key("enter").beginObject();
    for (const PageKeys& page : kPageKeys) {
        for (const Focusable& control : page.readingOrder)
            if (isInput(control)) json.stringMember(std::visit(nameOf, control), nameOf(page.compute));
    }
    json.endObject();

    json.key("captionOf").beginObject();
    for (const CaptionOf& pair : kCaptions) json.stringMember(std::visit(nameOf, pair.input), std::visit(nameOf, pair.caption));
    json.endObject();

    json.key("results").beginArray();
    for (Label Form1::*result : kResults) json.string(nameOf(result));
    json.endArray();
    json.endObject();
}

}  // namespace torvik::web
