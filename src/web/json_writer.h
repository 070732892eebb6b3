#pragma once
// A small JSON writer for the module's answers to the page: objects, arrays, strings,
// integers and booleans, appended to one text. Strings are UTF-8 and pass through as
// they are, but for the quote, the backslash and the control characters (\u00XX).

#include <string>
#include <string_view>

namespace torvik::web {

class JsonWriter {
public:
    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }
    // Names the next member of the object being written.
    JsonWriter& key(std::string_view name);
    void string(std::string_view text);
    // A std::string's view is taken here, once, not inline at each of the many callers.
    void string(const std::string& text);
    void string(const char* text) { string(std::string_view(text)); }
    void integer(long long value);
    void boolean(bool value);

    void stringMember(std::string_view name, std::string_view text) { key(name).string(text); }
    void stringMember(std::string_view name, const std::string& text) { key(name).string(text); }
    void stringMember(std::string_view name, const char* text) { key(name).string(text); }
    void integerMember(std::string_view name, long long value) { key(name).integer(value); }
    void booleanMember(std::string_view name, bool value) { key(name).boolean(value); }

    // The text so far, NUL-terminated.
    const char* text() const { return out_.c_str(); }
    void clear();

private:
    void beforeValue();
    // An object or an array starts, or ends.
    void open(char bracket);
    void close(char bracket);
    void quoted(std::string_view text);

    std::string out_;
    bool needsComma_ = false;  // a value stands before the next one in its container
    bool afterKey_ = false;    // the next value is a member's, after its key
};

}  // namespace torvik::web
