#pragma once
// STATE: what a control shows now, one entry per control with only the fields of its
// kind ({"n":"WattOC","caption":"96.4"}). A list's items are written in a full dump,
// and otherwise only when they changed since the page was last sent them; a label's
// description likewise, and in a full dump only when it has one.

#include <map>
#include <string>
#include <string_view>

#include "web/json_writer.h"
#include "web/named_controls.h"

namespace torvik::web {

class StateWriter {
public:
    enum class Items { Always, WhenChanged };

    // Writes the entry of one control; images and frames, which show no state, get none.
    void write(JsonWriter& json, const NamedControl& entry, Items items);
    // The about box's entry: whether it exists and whether it is shown.
    static void writeAboutBox(JsonWriter& json, const Form2* box);

private:
    void writeKind(JsonWriter& json, const OptionButton& option, Items items);
    void writeKind(JsonWriter& json, const DropDownList& list, Items items);
    void writeKind(JsonWriter& json, const TextBox& box, Items items);
    void writeKind(JsonWriter& json, const Label& label, Items items);
    void writeKind(JsonWriter& json, const PushButton& button, Items items);
    void writeKind(JsonWriter& json, const PictureBox& picture, Items items);
    void writeKind(JsonWriter& json, const SpinButton& spin, Items items);
    void writeKind(JsonWriter& json, const TabControl& tabs, Items items);
    void writeKind(JsonWriter& json, const Window& window, Items items);

    // The items revision of each list that the page was last sent.
    std::map<const DropDownList*, unsigned> itemsSent_;
    // The description of each label that the page was last sent, where it has had one.
    std::map<const Label*, std::string> descriptionSent_;
};

}  // namespace torvik::web
