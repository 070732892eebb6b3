#pragma once
// A text made of pieces in one go. Each piece is appended by one out-of-line call, where a
// chain of operator+ makes, moves and destroys a string at every step: in the web module
// that is some 18 bytes of code a piece against some 8.

#include <string>
#include <string_view>

namespace torvik {

void AppendPiece(std::string& out, const std::string& piece);
void AppendPiece(std::string& out, std::string_view piece);
void AppendPiece(std::string& out, const char* piece);
void AppendPiece(std::string& out, char piece);

// An integer as a piece: Joined(Digits(n), " prosesor") writes n's decimal digits in place,
// with no string made for them as std::to_string would (and one writer for every width).
struct Digits {
    constexpr explicit Digits(long long n) : value(n) {}
    long long value;
};
void AppendPiece(std::string& out, Digits piece);

// Joined("TE ", NumberToText(te), " \u00B0C"): the pieces one after another.
template <class... Pieces>
std::string Joined(const Pieces&... pieces) {
    std::string out;
    (AppendPiece(out, pieces), ...);
    return out;
}

// The pieces appended to `out`, as out += Joined(...) would without the extra string.
template <class... Pieces>
void AppendJoined(std::string& out, const Pieces&... pieces) {
    (AppendPiece(out, pieces), ...);
}

}  // namespace torvik
