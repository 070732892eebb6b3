#include "parts/json_value.h"

#include <algorithm>
#include <utility>

#include "model/utf8_text.h"

namespace torvik::parts {

const JsonValue* JsonValue::member(std::string_view key) const {
    if (kind_ != Kind::Object) return nullptr;
    for (const JsonValue& value : items_)
        if (value.key_ == key) return &value;
    return nullptr;
}

class JsonReader {
public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    std::optional<JsonValue> readWhole() {
        JsonValue value;
        skipBlanks();
        if (!readValue(value, 0)) return std::nullopt;
        skipBlanks();
        if (at_ != text_.size()) return std::nullopt;
        return value;
    }

private:
    bool more() const { return at_ < text_.size(); }
    char peek() const { return text_[at_]; }
    void skipBlanks() {
        while (more() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) ++at_;
    }
    bool take(char c) {
        if (!more() || peek() != c) return false;
        ++at_;
        return true;
    }
    bool takeWord(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    bool readValue(JsonValue& value, int depth) {
        if (!more()) return false;
        switch (peek()) {
            case '{': return readObject(value, depth + 1);
            case '[': return readArray(value, depth + 1);
            case '"': value.kind_ = JsonValue::Kind::String; return readString(value.text_);
            case 't': value.kind_ = JsonValue::Kind::Bool, value.boolean_ = true; return takeWord("true");
            case 'f': value.kind_ = JsonValue::Kind::Bool; return takeWord("false");
            case 'n': return takeWord("null");
            default: value.kind_ = JsonValue::Kind::Number; return readNumber(value.text_);
        }
    }

    // An object's members or an array's items, from its opening bracket to `close`.
    template <class ReadItem>
    bool readList(JsonValue& value, JsonValue::Kind kind, char close, int depth, ReadItem readItem) {
        if (depth > kMaxJsonDepth) return false;
        value.kind_ = kind;
        ++at_;
        skipBlanks();
        if (take(close)) return true;
        for (;;) {
            JsonValue item;
            if (!readItem(item)) return false;
            value.items_.push_back(std::move(item));
            skipBlanks();
            if (take(close)) return true;
            if (!take(',')) return false;
            skipBlanks();
        }
    }

    bool readObject(JsonValue& value, int depth) {
        return readList(value, JsonValue::Kind::Object, '}', depth, [&](JsonValue& member) {
            if (!more() || peek() != '"' || !readString(member.key_)) return false;
            if (value.member(member.key_)) return false;  // a repeated key says two things at once
            skipBlanks();
            if (!take(':')) return false;
            skipBlanks();
            return readValue(member, depth);
        });
    }

    bool readArray(JsonValue& value, int depth) {
        return readList(value, JsonValue::Kind::Array, ']', depth,
                        [&](JsonValue& item) { return readValue(item, depth); });
    }

    bool readDigits() {
        const std::size_t start = at_;
        while (more() && peek() >= '0' && peek() <= '9') ++at_;
        return at_ > start;
    }

    bool readNumber(std::string& out) {
        const std::size_t start = at_;
        take('-');
        if (take('0')) {
            if (more() && peek() >= '0' && peek() <= '9') return false;  // no leading zeros
        } else if (!readDigits()) {
            return false;
        }
        if (take('.') && !readDigits()) return false;
        if (more() && (peek() == 'e' || peek() == 'E')) {
            ++at_;
            if (!take('+')) take('-');
            if (!readDigits()) return false;
        }
        out.assign(text_.substr(start, at_ - start));
        return true;
    }

    bool readHex4(unsigned& unit) {
        if (text_.size() - at_ < 4) return false;
        unit = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text_[at_++];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) return false;
            unit = unit * 16 + static_cast<unsigned>(digit);
        }
        return true;
    }

    static void appendUtf8(std::string& out, char32_t point) {
        if (point < 0x80) {
            out += static_cast<char>(point);
        } else if (point < 0x800) {
            out += static_cast<char>(0xC0 | (point >> 6));
            out += static_cast<char>(0x80 | (point & 0x3F));
        } else if (point < 0x10000) {
            out += static_cast<char>(0xE0 | (point >> 12));
            out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (point & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (point >> 18));
            out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (point & 0x3F));
        }
    }

    bool readEscape(std::string& out) {
        if (!more()) return false;
        const char c = text_[at_++];
        constexpr std::string_view kFrom = "\"\\/bfnrt";
        constexpr std::string_view kTo = "\"\\/\b\f\n\r\t";
        if (const std::size_t k = kFrom.find(c); k != std::string_view::npos) {
            out += kTo[k];
            return true;
        }
        if (c != 'u') return false;
        unsigned unit = 0;
        if (!readHex4(unit)) return false;
        char32_t point = unit;
        if (unit >= 0xDC00 && unit <= 0xDFFF) return false;  // a low surrogate alone
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            unsigned low = 0;
            if (!takeWord("\\u") || !readHex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            point = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(out, point);
        return true;
    }

    bool readString(std::string& out) {
        ++at_;  // the opening quote
        std::size_t runStart = at_;
        for (;;) {
            if (!more()) return false;
            const auto c = static_cast<unsigned char>(peek());
            if (c == '"' || c == '\\') {
                const std::string_view run = text_.substr(runStart, at_ - runStart);
                if (!Utf8Length(run)) return false;
                out.append(run);
                ++at_;
                if (c == '"') return true;
                if (!readEscape(out)) return false;
                runStart = at_;
            } else if (c < 0x20) {
                return false;  // control characters must be escaped
            } else {
                ++at_;
            }
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

std::optional<JsonValue> ReadJson(std::string_view text) { return JsonReader(text).readWhole(); }

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

}  // namespace torvik::parts
