#include "numbers/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <system_error>
#include <version>

// Doubles become digits and back through <charconv> where the library has it for
// doubles (libstdc++), else through the C library's strtod and snprintf (libc++ 14, the
// wasm build), which are exact too. TORVIK_PORTABLE_NUMBERS takes the C library's path
// anywhere, so that the tests check it natively as well.
#if defined(TORVIK_PORTABLE_NUMBERS) || !defined(__cpp_lib_to_chars)
#define TORVIK_CHARCONV_DOUBLES 0
#else
#define TORVIK_CHARCONV_DOUBLES 1
#endif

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
struct NumberScan {
    bool ok = false;
    bool negative = false;
    std::string_view body;      // the text without blanks and without its sign
    std::string_view whole;     // the mantissa's digits before the point
    std::string_view fraction;  // and after it
    std::int64_t exponent = 0;  // the exponent part's value (clamped)
};

// Exponents are accumulated only up to this size; anything beyond is far outside
// the range of a double either way, and the clamp keeps the arithmetic safe.
constexpr std::int64_t kExponentClamp = 1'000'000'000'000;

NumberScan scanNumber(std::string_view text) {
    NumberScan scan;
    text = trimBlanks(text);
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        scan.negative = text[i] == '-';
        ++i;
    }
    scan.body = text.substr(i);

    // Mantissa: digits with at most one point, at least one digit.
    const std::size_t intBegin = i;
    while (i < n && isDigit(text[i])) ++i;
    const std::size_t intEnd = i;
    std::size_t fracBegin = i;
    std::size_t fracEnd = i;
    if (i < n && text[i] == '.') {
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
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            exponentNegative = text[i] == '-';
            ++i;
        }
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

// The decimal exponent of the first non-zero digit of a scanned number's mantissa;
// false when every digit is zero.
bool leadExponentOf(const NumberScan& scan, std::int64_t& leadExponent) {
    const auto intDigits = static_cast<std::int64_t>(scan.whole.size());
    std::int64_t firstNonzero = -1;  // its position among all digits of the mantissa
    const std::size_t inWhole = scan.whole.find_first_not_of('0');
    if (inWhole != std::string_view::npos) {
        firstNonzero = static_cast<std::int64_t>(inWhole);
    } else {
        const std::size_t inFraction = scan.fraction.find_first_not_of('0');
        if (inFraction == std::string_view::npos) return false;
        firstNonzero = intDigits + static_cast<std::int64_t>(inFraction);
    }
    leadExponent = intDigits - 1 - firstNonzero + scan.exponent;
    return true;
}

// A finite, non-zero double as its 15 significant digits, rounded to nearest:
// magnitude = 0.d[0]d[1]...d[count-1] x 10^(exp10 + 1), trailing zeros removed.
struct Digits15 {
    bool negative = false;
    int exp10 = 0;  // decimal exponent of digits[0]
    int count = 0;  // 1..15, digits[count - 1] != '0'
    char digits[16] = {};
};

// Reads a number in scientific form, "d.ddde+XX" as to_chars writes it: the digits
// without the point into digits (at most capacity of them), their count, and the
// decimal exponent. snprintf writes the locale's decimal point, which may be longer
// than one byte; it is skipped like the point.
int readScientific(const char* p, const char* const end, char* digits, int capacity, int& exp10) {
    const char* const mark = static_cast<const char*>(std::memchr(p, 'e', static_cast<std::size_t>(end - p)));
    int count = 0;
    for (; p < mark && count < capacity; ++p)
        if (isDigit(*p)) digits[count++] = *p;
    p = mark + 1;
    bool exponentNegative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        exponentNegative = *p == '-';
        ++p;
    }
    int e = 0;
    for (; p < end; ++p) e = e * 10 + (*p - '0');
    exp10 = exponentNegative ? -e : e;
    return count;
}

#if TORVIK_CHARCONV_DOUBLES
// The 15 significant digits of a positive normal double, rounded to nearest, from its
// shortest round-trip digits; false in the one case those digits cannot decide.
//
// Why they decide: the shortest digits S lie within half a binary unit of the value
// v, less than 1.2e-16 of it, while a unit of the 15th digit is at least 1e-15 of it.
// With at most 15 digits S is therefore the rounded value itself. With 16 or 17, the
// rounding goes by the digits after the 15th, unless v and S lie on different sides
// of the midpoint M between two 15-digit neighbours, M having 16 digits ending in 5.
// M cannot lie between them: had it been a candidate (within the interval of texts
// that read back as v), S would have at most 16 digits and be the candidate nearest
// to v, and v lies on S's side of any farther one. So the only undecided case is S
// being M itself (16 digits, the last a 5): then the exact value decides.
bool shortestTo15(double magnitude, char* digits, int& count, int& exp10) {
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
    char all[17];
    const int n = readScientific(buf, res.ptr, all, sizeof all, exp10);
    if (n == 16 && all[15] == '5') return false;
    count = n < 15 ? n : 15;
    for (int i = 0; i < count; ++i) digits[i] = all[i];
    if (n > 15 && all[15] >= '5') {
        int i = 14;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {  // 999999999999999|5... rounds up to the next power of ten
            digits[0] = '1';
            count = 1;
            ++exp10;
        }
    }
    return true;
}
#endif

__extension__ typedef unsigned __int128 Uint128;

struct PowersOfTen {
    Uint128 values[23];
    constexpr PowersOfTen() : values() {
        Uint128 p = 1;
        for (Uint128& value : values) {
            value = p;
            p *= 10;
        }
    }
};
constexpr PowersOfTen kPowersOfTen;  // 10^0 .. 10^22

// 10^0 .. 10^22, each exactly a double.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The 15 significant digits of a double from 1e-8 up to below 1e15 (the values that
// the pages write), rounded to nearest with ties to even on its exact binary value,
// in integer arithmetic: the value is m / 2^s exactly (m its 53-bit significand), so
// its digits from the 15th significant one up, and what is left below them, are
// m * 10^k / 2^s for k = 14 - exp10 <= 22, exact in 128 bits. False outside that range.
bool exact15(double magnitude, char* digits, int& count, int& exp10) {
    if (!(magnitude >= 1e-8 && magnitude < 1e15)) return false;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int biased = static_cast<int>(bits >> 52);
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int s = 1075 - biased;  // from 3 to 79 in this range
    constexpr Uint128 kLow = kPowersOfTen.values[14];
    constexpr Uint128 kHigh = kPowersOfTen.values[15];

    // The decimal exponent: from the binary one, give or take one.
    int e = ((biased - 1023) * 78913) >> 18;  // floor((biased - 1023) * log10(2))
    Uint128 whole = 0;
    Uint128 below = 0;
    for (int tries = 0;; ++tries) {
        if (e < -8 || e > 14 || tries > 2) return false;
        const Uint128 scaled = Uint128{m} * kPowersOfTen.values[14 - e];
        whole = scaled >> s;
        below = scaled & ((Uint128{1} << s) - 1);
        if (whole >= kHigh) {
            ++e;
        } else if (whole < kLow) {
            --e;
        } else {
            break;
        }
    }
    const Uint128 half = Uint128{1} << (s - 1);
    if (below > half || (below == half && (whole & 1) != 0)) ++whole;
    exp10 = e;
    if (whole == kHigh) {  // 999999999999999.5 and up rounds to the next power of ten
        digits[0] = '1';
        count = 1;
        ++exp10;
        return true;
    }
    static constexpr char kPairs[] =
        "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546474849"
        "5051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";
    // 15 digits: 7 above and 8 below 10^8, each part in 32 bits, written in pairs.
    const auto n = static_cast<std::uint64_t>(whole);
    auto high = static_cast<std::uint32_t>(n / 100000000);
    auto low = static_cast<std::uint32_t>(n % 100000000);
    for (int i = 13; i >= 7; i -= 2) {
        const std::uint32_t pair = low % 100 * 2;
        low /= 100;
        digits[i] = kPairs[pair];
        digits[i + 1] = kPairs[pair + 1];
    }
    for (int i = 5; i >= 1; i -= 2) {
        const std::uint32_t pair = high % 100 * 2;
        high /= 100;
        digits[i] = kPairs[pair];
        digits[i + 1] = kPairs[pair + 1];
    }
    digits[0] = static_cast<char>('0' + high);
    count = 15;
    return true;
}

Digits15 toDigits15(double value) {
    Digits15 d;
    d.negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    bool found = exact15(magnitude, d.digits, d.count, d.exp10);
#if TORVIK_CHARCONV_DOUBLES
    // Subnormals carry fewer than 53 bits: the argument of shortestTo15 does not hold
    // for them.
    found = found ||
            (magnitude >= std::numeric_limits<double>::min() && shortestTo15(magnitude, d.digits, d.count, d.exp10));
#endif
    if (!found) {
        // Scientific with 14 decimals: "d.dddddddddddddde+XX", 15 significant digits.
        char buf[40];
#if TORVIK_CHARCONV_DOUBLES
        const char* const end = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14).ptr;
#else
        // Exact, rounded to nearest: glibc and musl (wasi-libc) write the exact binary value.
        const int length = std::snprintf(buf, sizeof buf, "%.14e", magnitude);
        const char* const end = buf + std::clamp(length, 0, static_cast<int>(sizeof buf) - 1);
#endif
        d.count = readScientific(buf, end, d.digits, 15, d.exp10);
    }
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
    // Rounded to nearest, the largest doubles (from 1.797693134862315E+308 up) would
    // get 1.79769313486232E+308, a text beyond the range of a double that reads back
    // as an infinity. They keep the largest 15 digits that are still a double instead.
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

// Clinger's fast path: a mantissa of at most 2^53 and a power of ten of at most 1e22
// are both exact doubles, so one correctly rounded multiplication or division gives
// the correctly rounded value, the same one that from_chars finds. False for the
// texts it cannot take (more digits, a larger mantissa or power).
bool fastDecimal(const NumberScan& scan, double& value) {
    // Up to 19 digits, leading zeros included, cannot overflow 64 bits.
    if (scan.whole.size() + scan.fraction.size() > 19) return false;
    std::uint64_t mantissa = 0;
    for (const char c : scan.whole) mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
    for (const char c : scan.fraction) mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
    if (mantissa > (std::uint64_t{1} << 53)) return false;
    const std::int64_t power = scan.exponent - static_cast<std::int64_t>(scan.fraction.size());
    if (power < -22 || power > 22) return false;
    const auto m = static_cast<double>(mantissa);
    value = power < 0 ? m / kExactPowersOfTen[-power] : m * kExactPowersOfTen[power];
    return true;
}

#if !TORVIK_CHARCONV_DOUBLES
// The magnitude of a scanned number through strtod, given its digits and an exponent
// and no decimal point ("31415e-4" for "3.1415"), since strtod reads the locale's
// point. strtod rounds correctly (glibc, musl), to an infinity above the range of a
// double and to zero below it. The mantissa has a non-zero digit.
double readWithStrtod(const NumberScan& scan) {
    std::string text;
    text.reserve(scan.whole.size() + scan.fraction.size() + 24);
    text.append(scan.whole).append(scan.fraction);
    text.erase(0, text.find_first_not_of('0'));
    const std::int64_t exponent = scan.exponent - static_cast<std::int64_t>(scan.fraction.size());
    char buf[24];
    buf[0] = 'e';
    text.append(buf, std::to_chars(buf + 1, buf + sizeof buf, exponent).ptr);
    return std::strtod(text.c_str(), nullptr);
}
#endif

}  // namespace

bool IsNumericText(std::string_view text) { return scanNumber(text).ok; }

double TextToNumber(std::string_view text) {
    const NumberScan scan = scanNumber(text);
    if (!scan.ok) return 0.0;
    double value = 0.0;
    if (fastDecimal(scan, value)) return scan.negative ? -value : value;  // a zero keeps its sign too

    const double zero = scan.negative ? -0.0 : 0.0;
    const double inf = scan.negative ? -HUGE_VAL : HUGE_VAL;
    std::int64_t leadExponent = 0;
    if (!leadExponentOf(scan, leadExponent)) return zero;
    // Far outside the range of a double: decide without converting.
    if (leadExponent > 400) return inf;
    if (leadExponent < -400) return zero;

#if TORVIK_CHARCONV_DOUBLES
    const char* const first = scan.body.data();
    const char* const last = first + scan.body.size();
    const auto res = std::from_chars(first, last, value, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) return leadExponent > 0 ? inf : zero;
    if (res.ec != std::errc() || res.ptr != last) return 0.0;
#else
    value = readWithStrtod(scan);
#endif
    return scan.negative ? -value : value;
}

double RoundTo15Digits(double value) {
    if (!std::isfinite(value) || value == 0.0) return 0.0;  // the texts "" and "0"
    const Digits15 d = toDigits15(value);
    // At most 15 digits fit a double exactly; with a power of ten of at most 1e22 one
    // correctly rounded operation gives what reading the text back gives.
    const int power = d.exp10 - (d.count - 1);
    if (power < -22 || power > 22) return TextToNumber(NumberToText(value));
    std::uint64_t mantissa = 0;
    for (int i = 0; i < d.count; ++i) mantissa = mantissa * 10 + static_cast<std::uint64_t>(d.digits[i] - '0');
    const auto m = static_cast<double>(mantissa);
    const double rounded = power < 0 ? m / kExactPowersOfTen[-power] : m * kExactPowersOfTen[power];
    return d.negative ? -rounded : rounded;
}

std::string NumberToText(double value) {
    if (!std::isfinite(value)) return {};
    if (value == 0.0) return "0";
    const Digits15 d = toDigits15(value);
    // Written into a buffer first: the longest text, "-1.23456789012345E-308", has 22
    // characters, and a string of up to 15 needs no allocation.
    char text[32];
    char* out = text;
    if (d.negative) *out++ = '-';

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
        const Digits15 d = toDigits15(value);
        negative = d.negative;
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

std::string SentenceNumber(std::string_view text) {
    if (!IsNumericText(text)) return std::string(text);
    return NumberToText(TextToNumber(text));
}

}  // namespace torvik
