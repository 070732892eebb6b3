#include "numbers/decimal_conversion.h"

#include <cstring>

#include "numbers/long_decimal.h"

namespace torvik {

namespace {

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
// in 128-bit arithmetic: the value is m / 2^s exactly (m its 53-bit significand), so
// its digits from the 15th significant one up, and what is left below them, are
// m * 10^k / 2^s for k = 14 - exp10 <= 22, exact in 128 bits. False outside that range.
bool exact15(double magnitude, Digits15& d) {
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
    d.exp10 = e;
    if (whole == kHigh) {  // 999999999999999.5 and up rounds to the next power of ten
        d.digits[0] = '1';
        d.count = 1;
        ++d.exp10;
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
        d.digits[i] = kPairs[pair];
        d.digits[i + 1] = kPairs[pair + 1];
    }
    for (int i = 5; i >= 1; i -= 2) {
        const std::uint32_t pair = high % 100 * 2;
        high /= 100;
        d.digits[i] = kPairs[pair];
        d.digits[i + 1] = kPairs[pair + 1];
    }
    d.digits[0] = static_cast<char>('0' + high);
    d.count = 15;
    return true;
}

// Clinger's fast path: a mantissa of at most 2^53 and a power of ten of at most 1e22
// are both exact doubles, so one correctly rounded multiplication or division gives
// the correctly rounded value. False for the decimals it cannot take (more digits, a
// larger mantissa or power).
bool fastDecimal(std::string_view whole, std::string_view fraction, std::int64_t exponent, double& value) {
    // Up to 19 digits, leading zeros included, cannot overflow 64 bits.
    if (whole.size() + fraction.size() > 19) return false;
    std::uint64_t mantissa = 0;
    for (const char c : whole) mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
    for (const char c : fraction) mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
    if (mantissa > (std::uint64_t{1} << 53)) return false;
    const std::int64_t power = exponent - static_cast<std::int64_t>(fraction.size());
    if (mantissa == 0) {
        value = 0.0;
        return true;
    }
    if (power < -22 || power > 22) return false;
    const auto m = static_cast<double>(mantissa);
    value = power < 0 ? m / kExactPowersOfTen[-power] : m * kExactPowersOfTen[power];
    return true;
}

}  // namespace

Digits15 RoundToDigits15(double magnitude) {
    Digits15 d;
    if (!exact15(magnitude, d)) d.count = LongDecimal(magnitude).leadingDigits(15, d.digits, d.exp10);
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
    return d;
}

double DecimalToDouble(std::string_view whole, std::string_view fraction, std::int64_t exponent) {
    double value = 0.0;
    if (fastDecimal(whole, fraction, exponent, value)) return value;
    return LongDecimal(whole, fraction, exponent).nearestDouble();
}

}  // namespace torvik
