#pragma once
// An exact decimal number of up to 800 significant digits, for the conversions between
// doubles and decimal digits that the fast paths of decimal_conversion.cpp cannot
// decide. Every double has at most 767 significant digits, and so has every midpoint
// between two neighbouring doubles: both fit whole, so halving and doubling them by
// shifts is exact. A longer text keeps its first 800 digits and whether any digit after
// them is non-zero, which still decides on which side of a midpoint it lies.

#include <cstdint>
#include <string_view>

namespace torvik {

class LongDecimal {
public:
    // The exact value of a finite, non-negative double.
    explicit LongDecimal(double magnitude);
    // The value of the decimal whole.fraction x 10^exponent: two runs of digits '0'-'9'.
    LongDecimal(std::string_view whole, std::string_view fraction, std::int64_t exponent);

    // The double nearest to the number, ties to even; an infinity above the range of a
    // double, zero below it. Uses the number up: call once.
    double nearestDouble();

    // The number's first `count` significant digits ('0'-'9', 1 <= count <= 19), rounded
    // to nearest with ties to even, into out, without trailing zeros; their number is
    // returned (0 for zero), and exp10 is the decimal exponent of the first. Rounds the
    // number itself.
    int leadingDigits(int count, char* out, int& exp10);

private:
    static constexpr int kCapacity = 800;
    static constexpr int kMaxShift = 60;  // a digit shifted by 60 bits still fits 64 bits
    // Digits that a left shift of kMaxShift bits adds in front, at most.
    static constexpr int kShiftRoom = 19;

    void shift(int bits);  // times 2^bits: doubles for bits > 0, halves for bits < 0
    void shiftLeft(int bits);
    void shiftRight(int bits);
    void roundTo(int kept);  // to the first `kept` digits, to nearest, ties to even
    void trimZeros();

    std::uint8_t digits_[kCapacity + kShiftRoom];  // 0-9, most significant first
    int count_ = 0;                                // digits in use, the last one non-zero; 0 for zero
    int point_ = 0;                                // the number is 0.d[0]d[1]... x 10^point_
    bool truncated_ = false;                       // non-zero digits were dropped after the last one
};

}  // namespace torvik
