#pragma once
// STATE: what a control shows now, one entry per control with only the fields of its
// kind ({"n":"WattOC","caption":"96.4"}). A list's items and a table's rows are written
// in a full dump, and otherwise only when they changed since the page was last sent
// them; a label's description and a list's placeholder likewise, and in a full dump
// only when they have one.

#include <string>
#include <string_view>
#include <vector>

#include "web/change_tracker.h"
#include "web/json_writer.h"

namespace torvik::web {

class StateWriter {
public:
    enum class Items { Always, WhenChanged };

    // `tracker` names the control a window's front request puts the focus on.
    explicit StateWriter(const ChangeTracker& tracker) : tracker_(tracker) {}

    // Writes the entry of one control; images and frames, which show no state, get none.
    void write(JsonWriter& json, const NamedControl& entry, Items items);
    // The members of a window's own entry: whether it exists and whether it is shown.
    static void writeWindow(JsonWriter& json, const TrackedWindow& window);

private:
    void writeKind(JsonWriter& json, const OptionButton& option, Items items);
    void writeKind(JsonWriter& json, const DropDownList& list, Items items);
    void writeKind(JsonWriter& json, const TextBox& box, Items items);
    void writeKind(JsonWriter& json, const Label& label, Items items);
    void writeKind(JsonWriter& json, const PushButton& button, Items items);
    void writeKind(JsonWriter& json, const PictureBox& picture, Items items);
    void writeKind(JsonWriter& json, const SpinButton& spin, Items items);
    void writeKind(JsonWriter& json, const TabControl& tabs, Items items);
    void writeKind(JsonWriter& json, const Picture& picture, Items items);
    void writeKind(JsonWriter& json, const Table& table, Items items);
    void writeKind(JsonWriter& json, const Window& window, Items items);
    // `text` under `name` when it changed since last sent, or in a full dump when not empty.
    void writeWhenChanged(JsonWriter& json, const Control& control, std::string_view name, const std::string& text,
                          Items items);

    // Whether `revision` of the control is new to the page; it is taken as sent from here on.
    bool revisionChanged(const Control& control, unsigned revision);

    const ChangeTracker& tracker_;
    // A few dozen entries at most, found by a look through them: a map's tree would cost
    // more code in the web module than the lookups save.
    struct SentRevision {
        const Control* control;
        unsigned revision;
    };
    struct SentText {
        const Control* control;
        std::string_view name;
        std::string text;
    };
    // The items revision of each list and the rows revision of each table that the page was last sent.
    std::vector<SentRevision> revisionSent_;
    // The description of each label and the placeholder of each list last sent, where they have had one.
    std::vector<SentText> textSent_;
};

}  // namespace torvik::web
