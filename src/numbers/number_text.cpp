#include "numbers/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "numbers/decimal_conversion.h"

namespace torvik {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// What a scan of a number text found out about it.
struct NumberScan : NumberTextParts {
    bool ok = false;
};

// Exponents are accumulated only up to this size; anything beyond is far outside
// the range of a double either way, and the clamp keeps the arithmetic safe.
constexpr std::int64_t kExponentClamp = 1'000'000'000'000;

// The minus sign U+2212 as UTF-8; a text pasted from a document often carries it.
constexpr std::string_view kMinusSign = "\xE2\x88\x92";

// Kept: the point is always the decimal point; a lone comma is one as well.
// The decimal separator of a text: the point, or the comma as Indonesians write it when
// the text holds exactly one comma and no point. With the point always the decimal
// point, "1.444,70" (grouping and a comma) and "1,444.7" stay no numbers.
char decimalSeparatorOf(std::string_view text) {
    const auto commas = std::count(text.begin(), text.end(), ',');
    return commas == 1 && text.find('.') == std::string_view::npos ? ',' : '.';
}

// Reads a sign ("+", "-" or U+2212) at text[i]; returns whether one was there.
bool readSign(std::string_view text, std::size_t& i, bool& negative) {
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i++] == '-';
        return true;
    }
    if (text.substr(i).starts_with(kMinusSign)) {
        negative = true;
        i += kMinusSign.size();
        return true;
    }
    return false;
}

NumberScan scanNumber(std::string_view text) {
    NumberScan scan;
    text = trimBlanks(text);
    const char separator = decimalSeparatorOf(text);
    std::size_t i = 0;
    const std::size_t n = text.size();
    readSign(text, i, scan.negative);

    // Mantissa: digits with at most one point, at least one digit.
    const std::size_t intBegin = i;
    while (i < n && isDigit(text[i])) ++i;
    const std::size_t intEnd = i;
    std::size_t fracBegin = i;
    std::size_t fracEnd = i;
    if (i < n && text[i] == separator) {
        fracBegin = ++i;
        while (i < n && isDigit(text[i])) ++i;
        fracEnd = i;
    }
    if (intEnd == intBegin && fracEnd == fracBegin) return scan;

    // Optional exponent: E or e, an optional sign, one or more digits.
    std::int64_t exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool exponentNegative = false;
        readSign(text, i, exponentNegative);
        if (i >= n || !isDigit(text[i])) return scan;
        for (; i < n && isDigit(text[i]); ++i) {
            if (exponent < kExponentClamp) exponent = exponent * 10 + (text[i] - '0');
        }
        if (exponentNegative) exponent = -exponent;
    }
    if (i != n) return scan;

    scan.ok = true;
    scan.whole = std::string_view(text.data() + intBegin, intEnd - intBegin);
    scan.fraction = std::string_view(text.data() + fracBegin, fracEnd - fracBegin);
    scan.exponent = exponent;
    return scan;
}

// The digits that the texts of a finite, non-zero value show: its 15 significant
// digits, rounded to nearest. Rounded so, the largest doubles (from
// 1.797693134862315E+308 up) would get 1.79769313486232E+308, a text beyond the range
// of a double that reads back as an infinity: they keep the largest 15 digits that are
// still a double instead.
Digits15 shownDigits(double value) {
    Digits15 d = RoundToDigits15(std::fabs(value));
    constexpr std::string_view kLargest = "179769313486231";
    if (d.exp10 == 308 && std::string_view(d.digits, static_cast<std::size_t>(d.count)) > kLargest) {
        kLargest.copy(d.digits, kLargest.size());
        d.count = static_cast<int>(kLargest.size());
    }
    return d;
}

// Writes "E", the sign and at least two digits of the exponent; returns the end.
char* writeExponent(char* out, int exp10) {
    *out++ = 'E';
    *out++ = exp10 < 0 ? '-' : '+';
    const unsigned e = static_cast<unsigned>(exp10 < 0 ? -exp10 : exp10);
    if (e >= 100) *out++ = static_cast<char>('0' + e / 100);
    *out++ = static_cast<char>('0' + e / 10 % 10);
    *out++ = static_cast<char>('0' + e % 10);
    return out;
}

}  // namespace

bool IsNumericText(std::string_view text) { return scanNumber(text).ok; }

std::optional<NumberTextParts> ScanNumberText(std::string_view text) {
    const NumberScan scan = scanNumber(text);
    if (!scan.ok) return std::nullopt;
    return static_cast<const NumberTextParts&>(scan);
}

bool IsNumericText(const std::string& text) { return IsNumericText(std::string_view(text)); }

double TextToNumber(const std::string& text) { return TextToNumber(std::string_view(text)); }

std::string SentenceNumber(const std::string& text) { return SentenceNumber(std::string_view(text)); }

double TextToNumber(std::string_view text) {
    const NumberScan scan = scanNumber(text);
    if (!scan.ok) return 0.0;
    const double value = DecimalToDouble(scan.whole, scan.fraction, scan.exponent);
    return scan.negative ? -value : value;  // a zero keeps its sign too
}

double RoundTo15Digits(double value) {
    if (!std::isfinite(value) || value == 0.0) return 0.0;  // the texts "" and "0"
    // The text's digits as they read back: d[0]...d[count-1] x 10^(exp10 - count + 1).
    const Digits15 d = shownDigits(value);
    const double rounded =
        DecimalToDouble(std::string_view(d.digits, static_cast<std::size_t>(d.count)), {}, d.exp10 - (d.count - 1));
    return std::signbit(value) ? -rounded : rounded;
}

void AppendPiece(std::string& out, NumberPiece piece) { out += NumberToText(piece.value); }

std::string NumberToText(double value) {
    if (!std::isfinite(value)) return {};
    if (value == 0.0) return "0";
    const Digits15 d = shownDigits(value);
    // Written into a buffer first: the longest text, "-1.23456789012345E-308", has 22
    // characters, and a string of up to 15 needs no allocation.
    char text[32];
    char* out = text;
    if (std::signbit(value)) *out++ = '-';

    if (d.exp10 >= 15 || d.exp10 < -4) {
        *out++ = d.digits[0];
        if (d.count > 1) {
            *out++ = '.';
            std::memcpy(out, d.digits + 1, static_cast<std::size_t>(d.count - 1));
            out += d.count - 1;
        }
        out = writeExponent(out, d.exp10);
    } else if (d.exp10 >= 0) {
        const int intDigits = d.exp10 + 1;
        for (int i = 0; i < intDigits; ++i) *out++ = i < d.count ? d.digits[i] : '0';
        if (d.count > intDigits) {
            *out++ = '.';
            std::memcpy(out, d.digits + intDigits, static_cast<std::size_t>(d.count - intDigits));
            out += d.count - intDigits;
        }
    } else {
        *out++ = '0';
        *out++ = '.';
        for (int i = 0; i < -d.exp10 - 1; ++i) *out++ = '0';
        std::memcpy(out, d.digits, static_cast<std::size_t>(d.count));
        out += d.count;
    }
    return std::string(text, out);
}

std::string FormatPattern(double value, std::string_view pattern) {
    std::string out;
    if (!std::isfinite(value)) return out;

    const std::size_t point = pattern.find('.');
    const bool hasPoint = point != std::string_view::npos;
    int decimals = 0;
    if (hasPoint) {
        for (std::size_t i = point + 1; i < pattern.size(); ++i) decimals += pattern[i] == '#';
    }

    // The rounded magnitude: mag[0..count) with mag[0] at 10^exp10. The buffer has
    // one place in front of the 15 digits for a carry out of the first one.
    char buffer[16];
    char* mag = buffer + 1;
    int count = 0;
    int exp10 = 0;
    bool negative = false;
    if (value != 0.0) {
        const Digits15 d = shownDigits(value);
        negative = std::signbit(value);
        exp10 = d.exp10;
        // The digits at 10^-decimals and above are kept.
        const long long keep = static_cast<long long>(d.exp10) + decimals + 1;
        if (keep >= 0) {
            count = keep < d.count ? static_cast<int>(keep) : d.count;
            for (int i = 0; i < count; ++i) mag[i] = d.digits[i];
            if (count < d.count && d.digits[count] >= '5') {
                // Half away from zero: one unit more in the last kept place.
                int i = count - 1;
                while (i >= 0 && mag[i] == '9') mag[i--] = '0';
                if (i >= 0) {
                    ++mag[i];
                } else {
                    // Carry out of the first digit (or nothing kept, and the first dropped
                    // digit rounds up into the place just above it).
                    --mag;
                    mag[0] = '1';
                    ++count;
                    ++exp10;
                }
            }
        }
        // keep < 0: every digit lies below half a unit of the last place, so zero.
    }
    while (count > 0 && mag[count - 1] == '0') --count;

    if (count > 0 && negative) out += '-';
    if (count > 0 && exp10 >= 0) {
        const int intDigits = exp10 + 1;
        for (int i = 0; i < intDigits && i < count; ++i) out += mag[i];
        if (intDigits > count) out.append(static_cast<std::size_t>(intDigits - count), '0');
    }
    if (hasPoint) {
        out += '.';
        // Fraction digits at 10^-1 .. 10^-decimals; after the trim above the last
        // written one is non-zero.
        if (count > 0) {
            const int firstFrac = exp10 + 1;  // index of the digit at 10^-1 (may be < 0)
            for (int i = firstFrac; i < count; ++i) out += i < 0 ? '0' : mag[i];
        }
    }
    return out;
}

void AppendPiece(std::string& out, DecimalPiece piece) { out += DecimalText(piece.value, piece.decimals); }

std::string DecimalText(double value, int decimals) {
    std::string pattern = "####.";
    pattern.append(static_cast<std::size_t>(std::clamp(decimals, 0, 15)), '#');
    std::string text = FormatPattern(value, pattern);
    if (!text.empty() && text.back() == '.') text.pop_back();
    const std::size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() == digits) return text.empty() && !std::isfinite(value) ? std::string() : "0";
    if (text[digits] == '.') text.insert(digits, 1, '0');
    return text;
}

void AppendPiece(std::string& out, SentencePiece piece) { out += SentenceNumber(*piece.text); }

std::string SentenceNumber(std::string_view text) {
    if (!IsNumericText(text)) return std::string(text);
    return NumberToText(TextToNumber(text));
}

}  // namespace torvik
