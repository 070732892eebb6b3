#include "web/state_writer.h"

namespace torvik::web {
namespace {

const char* nameOf(BackColour colour) { return colour == BackColour::Window ? "window" : "buttonFace"; }

template <class Kind>
constexpr bool kShowsState = !std::is_same_v<Kind, Image> && !std::is_same_v<Kind, Frame>;

}  // namespace

void StateWriter::write(JsonWriter& json, const NamedControl& entry, Items items) {
    std::visit(
        [&](const auto* control) {
            using Kind = std::remove_cv_t<std::remove_pointer_t<decltype(control)>>;
            if constexpr (kShowsState<Kind>) {
                json.beginObject();
                json.stringMember("n", entry.name);
                writeKind(json, *control, items);
                json.endObject();
            }
        },
        entry.control);
}

void StateWriter::writeAboutBox(JsonWriter& json, const Form2* box) {
    json.stringMember("n", "Form2");
    json.booleanMember("exists", box != nullptr);
    if (box) json.booleanMember("visible", box->visible());
}

void StateWriter::writeKind(JsonWriter& json, const OptionButton& option, Items) {
    json.booleanMember("chosen", option.chosen());
}

void StateWriter::writeKind(JsonWriter& json, const DropDownList& list, Items items) {
    const auto sent = itemsSent_.find(&list);
    if (items == Items::Always || sent == itemsSent_.end() || sent->second != list.itemsRevision()) {
        json.key("items").beginArray();
        for (int i = 0; i < list.count(); ++i) json.string(list.item(i));
        json.endArray();
        itemsSent_[&list] = list.itemsRevision();
    }
    json.integerMember("selected", list.selectedIndex());
    json.booleanMember("enabled", list.enabled());
    json.stringMember("background", nameOf(list.background()));
}

void StateWriter::writeKind(JsonWriter& json, const TextBox& box, Items) {
    json.stringMember("text", box.text());
    json.booleanMember("enabled", box.enabled());
    json.stringMember("background", nameOf(box.background()));
}

void StateWriter::writeKind(JsonWriter& json, const Label& label, Items items) {
    json.stringMember("caption", label.caption());
    const std::string& description = label.description();
    const auto sent = descriptionSent_.find(&label);
    const bool changed = sent == descriptionSent_.end() ? !description.empty() : sent->second != description;
    if (changed || (items == Items::Always && !description.empty())) {
        json.stringMember("description", description);
        descriptionSent_[&label] = description;
    }
}

void StateWriter::writeKind(JsonWriter& json, const PushButton& button, Items) {
    json.booleanMember("enabled", button.enabled());
}

void StateWriter::writeKind(JsonWriter& json, const PictureBox& picture, Items) {
    json.booleanMember("focus", picture.hasFocus());
}

void StateWriter::writeKind(JsonWriter& json, const SpinButton& spin, Items) {
    json.integerMember("value", spin.value());
    json.integerMember("min", spin.minimum());
    json.integerMember("max", spin.maximum());
}

void StateWriter::writeKind(JsonWriter& json, const TabControl& tabs, Items) { json.integerMember("page", tabs.page()); }

void StateWriter::writeKind(JsonWriter& json, const Window& window, Items) {
    json.integerMember("front", window.frontRequests());
}

}  // namespace torvik::web
