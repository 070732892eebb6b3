#pragma once
// A small strict JSON reader (RFC 8259): the whole text is one value, no comments, no
// trailing commas, no duplicate keys, strings of well-formed UTF-8, nesting at most
// kMaxJsonDepth deep. It never throws; any fault gives no value at all.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvik::parts {

inline constexpr int kMaxJsonDepth = 16;

class JsonValue {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Kind kind() const { return kind_; }
    bool boolean() const { return boolean_; }
    // A number keeps its text as written; a string its decoded UTF-8.
    const std::string& text() const { return text_; }
    // An array's items; an object's members, each with its key. One list for both, so
    // that the web module holds one kind of vector of values.
    const std::vector<JsonValue>& items() const { return items_; }
    // A member's key; empty for anything not inside an object.
    const std::string& key() const { return key_; }
    // The member of that key; nullptr when there is none or this is no object.
    const JsonValue* member(std::string_view key) const;

private:
    friend class JsonReader;
    Kind kind_ = Kind::Null;
    bool boolean_ = false;
    std::string text_;
    std::string key_;
    std::vector<JsonValue> items_;
};

// The value of a whole JSON text, or nothing when the text is not strict JSON.
std::optional<JsonValue> ReadJson(std::string_view text);

// The text as a JSON string, quotes included; the text must be UTF-8.
std::string JsonString(std::string_view text);

}  // namespace torvik::parts
