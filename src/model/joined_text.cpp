#include "model/joined_text.h"

namespace torvik {

void AppendPiece(std::string& out, const std::string& piece) { out += piece; }
void AppendPiece(std::string& out, std::string_view piece) { out += piece; }
void AppendPiece(std::string& out, const char* piece) { out += piece; }
void AppendPiece(std::string& out, char piece) { out += piece; }

void AppendPiece(std::string& out, Digits piece) {
    char digits[20];  // 2^63 has 19
    char* first = digits + sizeof digits;
    // Negated as unsigned, so that the most negative value has its digits too.
    unsigned long long rest = piece.value < 0 ? 0 - static_cast<unsigned long long>(piece.value)
                                              : static_cast<unsigned long long>(piece.value);
    do {
        *--first = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (piece.value < 0) out += '-';
    out.append(first, digits + sizeof digits);
}

}  // namespace torvik
