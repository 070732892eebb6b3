#include "web/json_writer.h"

#include "model/joined_text.h"

namespace torvik::web {

void JsonWriter::beforeValue() {
    if (afterKey_) {
        afterKey_ = false;
    } else if (needsComma_) {
        out_ += ',';
    }
}

void JsonWriter::open(char bracket) {
    beforeValue();
    out_ += bracket;
    needsComma_ = false;
}

void JsonWriter::close(char bracket) {
    out_ += bracket;
    needsComma_ = true;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    beforeValue();
    quoted(name);
    out_ += ':';
    afterKey_ = true;
    return *this;
}

void JsonWriter::string(std::string_view text) {
    beforeValue();
    quoted(text);
    needsComma_ = true;
}

void JsonWriter::string(const std::string& text) { string(std::string_view(text)); }

void JsonWriter::integer(long long value) {
    beforeValue();
    // The digits by the core's own writer, not std::to_chars with its tables.
    AppendPiece(out_, Digits(value));
    needsComma_ = true;
}

void JsonWriter::boolean(bool value) {
    beforeValue();
    out_ += value ? "true" : "false";
    needsComma_ = true;
}

void JsonWriter::clear() {
    out_.clear();
    needsComma_ = false;
    afterKey_ = false;
}

void JsonWriter::quoted(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out_ += '"';
    std::size_t plain = 0;  // start of the run of characters that need no escape
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out_.append(text.substr(plain, i - plain));
        if (c < 0x20) {
            out_ += "\\u00";
            out_ += kHex[c >> 4];
            out_ += kHex[c & 15];
        } else {
            out_ += '\\';
            out_ += static_cast<char>(c);
        }
        plain = i + 1;
    }
    out_.append(text.substr(plain));
    out_ += '"';
}

}  // namespace torvik::web
