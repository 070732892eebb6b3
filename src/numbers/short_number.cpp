#include "numbers/short_number.h"

#include <algorithm>
#include <cstdlib>

#include "numbers/number_text.h"

namespace torvik {
namespace {

// A number's significant digits and the decimal exponent of the first of them.
struct Digits {
    bool negative = false;
    std::string significant;  // without leading or trailing zeros; empty for a zero
    long long exponent = 0;
};

Digits digitsOf(std::string_view text) {
    Digits out;
    if (!IsNumericText(text)) return out;
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    std::size_t at = 0;
    if (text[at] == '+' || text[at] == '-') out.negative = text[at++] == '-';
    std::string all;
    long long beforePoint = -1;
    for (; at < text.size() && text[at] != 'E' && text[at] != 'e'; ++at) {
        if (text[at] == '.')
            beforePoint = static_cast<long long>(all.size());
        else
            all += text[at];
    }
    if (beforePoint < 0) beforePoint = static_cast<long long>(all.size());
    long long power = 0;
    if (at < text.size()) {
        ++at;
        bool down = false;
        if (text[at] == '+' || text[at] == '-') down = text[at++] == '-';
        // A power beyond any double's is kept at a bound that still reads as huge or tiny.
        for (; at < text.size(); ++at) power = std::min(power * 10 + (text[at] - '0'), 1'000'000'000LL);
        if (down) power = -power;
    }
    const std::size_t first = all.find_first_not_of('0');
    if (first == std::string::npos) return out;
    const std::size_t last = all.find_last_not_of('0');
    out.significant = all.substr(first, last - first + 1);
    out.exponent = beforePoint - static_cast<long long>(first) - 1 + power;
    return out;
}

}  // namespace

std::string ShortNumberText(std::string_view text, int digits) {
    const Digits number = digitsOf(text);
    if (number.significant.empty() || digits < 0 || static_cast<std::size_t>(digits) >= number.significant.size())
        return {};
    std::string out = number.negative ? "-" : "";
    if (digits > 0) out += number.significant[0];
    if (digits > 1) out += "." + number.significant.substr(1, static_cast<std::size_t>(digits) - 1);
    out += "\u2026E";
    out += number.exponent < 0 ? '-' : '+';
    const std::string power = std::to_string(std::llabs(number.exponent));
    if (power.size() < 2) out += '0';
    return out + power;
}

int SignificantDigits(std::string_view text) { return static_cast<int>(digitsOf(text).significant.size()); }

}  // namespace torvik
