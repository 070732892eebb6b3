// The exact conversions under the number texts, against the C library's (glibc's strtod
// and printf, which are exact): on halfway cases, subnormals, the ends of the range,
// long digit strings and many random values.

#include "numbers/decimal_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace torvik {
namespace {

using Limits = std::numeric_limits<double>;

// A decimal as DecimalToDouble takes it: whole.fraction x 10^exponent.
struct Decimal {
    std::string whole;
    std::string fraction;
    long exponent = 0;

    std::string text() const { return whole + "." + fraction + "e" + std::to_string(exponent); }
};

// "d.ddd...e+XX" as printf writes it in the C locale.
Decimal fromScientific(const std::string& text) {
    const std::size_t e = text.find('e');
    return {text.substr(0, 1), text.substr(2, e - 2), std::strtol(text.c_str() + e + 1, nullptr, 10)};
}

std::uint64_t bitsOf(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

double fromBits(std::uint64_t bits) {
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Our value and strtod's agree to the bit (both non-negative, zeros and infinities too).
void expectSameAsStrtod(const Decimal& d) {
    const double ours = DecimalToDouble(d.whole, d.fraction, d.exponent);
    const std::string text = d.text();
    const double library = std::strtod(text.c_str(), nullptr);
    EXPECT_EQ(bitsOf(ours), bitsOf(library))
        << (text.size() > 120 ? text.substr(0, 60) + "..." + text.substr(text.size() - 40) : text);
}

// Our 15 digits and printf's "%.14e" agree.
void expectSameAsPrintf(double magnitude) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", magnitude);
    const Decimal library = fromScientific(buf);
    std::string digits = library.whole + library.fraction;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const Digits15 ours = RoundToDigits15(magnitude);
    EXPECT_EQ(std::string(ours.digits, static_cast<std::size_t>(ours.count)), digits) << buf;
    EXPECT_EQ(ours.exp10, library.exponent) << buf;
}

// The exact decimal of the midpoint between a positive double and the next one up (or
// down; above the largest, where the next would be 2^1024): x86's long double holds it
// exactly, and glibc's printf writes it in full.
std::string midpointText(double x, bool up) {
    static_assert(std::numeric_limits<long double>::digits >= 64, "a long double must hold a midpoint exactly");
    const long double below = std::nextafter(x, 0.0);
    const long double neighbour = !up                  ? below
                                  : x == Limits::max() ? x + (x - below)
                                                       : std::nextafter(x, Limits::infinity());
    const long double mid = (x + neighbour) / 2;
    std::vector<char> buf(1200);
    std::snprintf(buf.data(), buf.size(), "%.790Le", mid);
    std::string text = buf.data();
    // Trailing zeros of the mantissa out, so that the variants below change its last digit.
    const std::size_t e = text.find('e');
    std::size_t last = e;
    while (text[last - 1] == '0') --last;
    return text.erase(last, e - last);
}

// Every double a test draws from: the ends of the range, subnormals, powers of two and
// ten, and random bit patterns of every exponent.
std::vector<double> testDoubles(int randomCount) {
    std::vector<double> values = {Limits::denorm_min(),
                                  2 * Limits::denorm_min(),
                                  3 * Limits::denorm_min(),
                                  Limits::min(),
                                  Limits::min() - Limits::denorm_min(),
                                  Limits::max(),
                                  std::nextafter(Limits::max(), 0.0),
                                  1.0,
                                  0.1,
                                  0.3,
                                  1e23,
                                  8.589973e9,
                                  2.2250738585072011e-308,
                                  9007199254740992.0,
                                  5e-324,
                                  1e-8,
                                  std::nextafter(1e-8, 0.0),
                                  1e15,
                                  std::nextafter(1e15, 0.0)};
    for (int e = -1074; e <= 1023; e += 7) values.push_back(std::ldexp(1.0, e));
    for (int e = -323; e <= 308; e += 3) values.push_back(std::strtod(("1e" + std::to_string(e)).c_str(), nullptr));
    std::mt19937_64 random(20261225);
    for (int i = 0; i < randomCount; ++i) {
        std::uint64_t bits = random() & 0x7FFFFFFFFFFFFFFFULL;
        if (i % 5 == 0) bits &= 0x000FFFFFFFFFFFFFULL;  // a subnormal
        if ((bits >> 52) == 0x7FF || bits == 0) continue;
        values.push_back(fromBits(bits));
    }
    return values;
}

TEST(DecimalToDoubleTest, ReadsHardTextsAsStrtodDoes) {
    const char* texts[] = {
        "0.1",
        "0.2",
        "0.3",
        "1e23",
        "8.589973e9",
        "9007199254740993",
        "9007199254740993.0000000001",
        "9007199254740995",
        "2.2250738585072011e-308",
        "2.2250738585072012e-308",
        "2.2250738585072014e-308",
        "4.9406564584124654e-324",
        "2.4703282292062327e-324",
        "2.4703282292062328e-324",
        "7.4109846876186982e-324",
        "1.7976931348623157e308",
        "1.7976931348623158e308",
        "1.7976931348623159e308",
        "1e-400",
        "1e400",
        "1e-330",
        "1e310",
        "123456789012345678901234567890",
        "0.000000000000000000000000000001e30",
        "3.0517578125e-05",
        "1.00000000000000011102230246251565404236316680908203125",  // 1 + half a unit: ties to 1
        "1.00000000000000011102230246251565404236316680908203125000000000000000000000000001",
        "1.00000000000000011102230246251565404236316680908203124999999999999999999999999999",
        "5e-20",
        "9.999999999999999e22",
        "1e22",
        "1.5e22",
        "4503599627370496.5",
        "4503599627370497.5",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const std::string s = text;
        const std::size_t point = s.find('.');
        const std::size_t e = s.find('e');
        const std::string mantissa = s.substr(0, e);
        Decimal d;
        d.whole = point == std::string::npos ? mantissa : mantissa.substr(0, point);
        d.fraction = point == std::string::npos ? "" : mantissa.substr(point + 1);
        d.exponent = e == std::string::npos ? 0 : std::strtol(text + e + 1, nullptr, 10);
        expectSameAsStrtod(d);
    }
}

// The texts on either side of each midpoint between two doubles, and the midpoint
// itself: in full, cut short, and with a digit more around and beyond the 800 digits
// that are kept.
TEST(DecimalToDoubleTest, RoundsAroundEveryMidpointAsStrtodDoes) {
    for (const double x : testDoubles(3000)) {
        for (const bool up : {true, false}) {
            const Decimal mid = fromScientific(midpointText(x, up));
            SCOPED_TRACE(mid.text().substr(0, 40));
            expectSameAsStrtod(mid);
            Decimal above = mid;
            above.fraction += "1";
            expectSameAsStrtod(above);
            // A non-zero digit around the 800th significant one (the last kept), and well
            // beyond it.
            for (const std::size_t place : {790, 799, 800, 801, 802, 1700}) {
                Decimal farAbove = mid;
                if (farAbove.fraction.size() + 2 > place) continue;
                farAbove.fraction.resize(place - 2, '0');
                farAbove.fraction += '1';
                expectSameAsStrtod(farAbove);
            }
            if (!mid.fraction.empty()) {
                Decimal below = mid;  // ...5 becomes ...4999...
                below.fraction.back() = static_cast<char>(below.fraction.back() - 1);
                below.fraction += std::string(1000, '9');
                expectSameAsStrtod(below);
            }
            for (const std::size_t digits : {16, 17, 18, 19, 20, 25, 40}) {
                Decimal cut = mid;
                if (cut.fraction.size() > digits) cut.fraction.resize(digits);
                expectSameAsStrtod(cut);
            }
        }
    }
}

TEST(DecimalToDoubleTest, ReadsRandomDecimalsAsStrtodDoes) {
    std::mt19937_64 random(1225);
    for (int i = 0; i < 30000; ++i) {
        const int length = i % 50 == 0 ? 1 + static_cast<int>(random() % 1200) : 1 + static_cast<int>(random() % 25);
        std::string digits;
        for (int k = 0; k < length; ++k) digits += static_cast<char>('0' + random() % 10);
        const std::size_t point = random() % (digits.size() + 1);
        Decimal d{digits.substr(0, point), digits.substr(point), static_cast<long>(random() % 760) - 380};
        expectSameAsStrtod(d);
    }
}

TEST(DecimalToDoubleTest, ReadsTextsOutsideTheRange) {
    EXPECT_EQ(DecimalToDouble("1", "", 1'000'000'000'000), Limits::infinity());
    EXPECT_EQ(DecimalToDouble("1", "", -1'000'000'000'000), 0.0);
    EXPECT_EQ(DecimalToDouble("0", "000", 1'000'000'000'000), 0.0);
    EXPECT_EQ(DecimalToDouble(std::string(100'000, '9'), "", -100'000), 1.0);
    EXPECT_EQ(DecimalToDouble("", std::string(100'000, '0') + "5", 100'000), 0.5);
}

TEST(RoundToDigits15Test, WritesTheDigitsPrintfWrites) {
    for (const double x : testDoubles(100000)) expectSameAsPrintf(x);
}

// Values exactly halfway between two 15-digit decimals (ties to even), and their
// neighbours: 16-digit decimals ending in 5 that a double holds exactly, q / 2^p for
// q = M / 5^p, inside the 128-bit path's range and above it.
TEST(RoundToDigits15Test, RoundsExactTiesToEvenAsPrintfDoes) {
    std::mt19937_64 random(15);
    for (int p = 0; p <= 22; ++p) {
        const long double fivePower = std::pow(5.0L, p);
        for (int i = 0; i < 300; ++i) {
            // M = 5^p x odd q in [10^15, 10^16), so that M ends in 5.
            const auto lowest = static_cast<std::uint64_t>(std::ceil(1e15L / fivePower));
            const auto highest = static_cast<std::uint64_t>(1e16L / fivePower);
            if (highest <= lowest) break;
            const std::uint64_t q = (lowest + random() % (highest - lowest)) | 1;
            const double tie = std::ldexp(static_cast<double>(q), -p);
            if (static_cast<std::uint64_t>(std::ldexp(tie, p)) != q) continue;  // q beyond 53 bits
            SCOPED_TRACE(q);
            expectSameAsPrintf(tie);
            expectSameAsPrintf(std::nextafter(tie, 0.0));
            expectSameAsPrintf(std::nextafter(tie, Limits::infinity()));
        }
    }
}

}  // namespace
}  // namespace torvik
