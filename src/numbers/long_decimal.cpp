#include "numbers/long_decimal.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace torvik {

namespace {

// Beyond these the number is far outside the range of a double (whose largest value is
// below 10^309 and whose smallest is above 10^-324), and shifts would only waste time.
constexpr int kPointAboveRange = 310;
constexpr int kPointBelowRange = -330;

// A shift of at most this many bits brings a number with `places` digits before its
// point (or zeros after it) closer to [0.5, 1) without overshooting 1: places x
// log2(10), rounded down.
int shiftFor(int places) { return places == 0 ? 1 : std::min(places * 3321 / 1000, 60); }

}  // namespace

LongDecimal::LongDecimal(double magnitude) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &magnitude, sizeof bits);
    int biased = static_cast<int>(bits >> 52);
    std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased != 0) {
        significand |= std::uint64_t{1} << 52;
    } else {
        biased = 1;  // a subnormal: the smallest exponent, no hidden bit
    }
    // The significand's digits, then its power of two.
    std::uint8_t reversed[20];
    int n = 0;
    for (; significand != 0; significand /= 10) reversed[n++] = static_cast<std::uint8_t>(significand % 10);
    for (int i = 0; i < n; ++i) digits_[i] = reversed[n - 1 - i];
    count_ = n;
    point_ = n;
    trimZeros();
    shift(biased - 1075);
}

LongDecimal::LongDecimal(std::string_view whole, std::string_view fraction, std::int64_t exponent) {
    std::int64_t point = static_cast<std::int64_t>(whole.size()) + exponent;
    for (const std::string_view part : {whole, fraction}) {
        for (const char c : part) {
            if (count_ == 0 && c == '0') {
                --point;  // a leading zero
            } else if (count_ < kCapacity) {
                digits_[count_++] = static_cast<std::uint8_t>(c - '0');
            } else if (c != '0') {
                truncated_ = true;
                break;
            }
        }
    }
    point_ = static_cast<int>(std::clamp<std::int64_t>(point, 2 * kPointBelowRange, 2 * kPointAboveRange));
    trimZeros();
}

void LongDecimal::trimZeros() {
    while (count_ > 0 && digits_[count_ - 1] == 0) --count_;
}

void LongDecimal::shift(int bits) {
    for (; bits > 0; bits -= std::min(bits, kMaxShift)) shiftLeft(std::min(bits, kMaxShift));
    for (; bits < 0; bits += std::min(-bits, kMaxShift)) shiftRight(std::min(-bits, kMaxShift));
}

void LongDecimal::shiftLeft(int bits) {
    // From the last digit up, into places kShiftRoom further on, then moved to the front.
    int write = count_ + kShiftRoom;
    std::uint64_t carry = 0;
    for (int read = count_ - 1; read >= 0; --read) {
        carry += std::uint64_t{digits_[read]} << bits;
        digits_[--write] = static_cast<std::uint8_t>(carry % 10);
        carry /= 10;
    }
    for (; carry != 0; carry /= 10) digits_[--write] = static_cast<std::uint8_t>(carry % 10);
    const int added = kShiftRoom - write;
    count_ += added;
    point_ += added;
    std::memmove(digits_, digits_ + write, static_cast<std::size_t>(count_));
    if (count_ > kCapacity) {
        truncated_ = truncated_ || std::any_of(digits_ + kCapacity, digits_ + count_, [](auto d) { return d != 0; });
        count_ = kCapacity;
    }
    trimZeros();
}

void LongDecimal::shiftRight(int bits) {
    if (count_ == 0) return;
    // Enough leading digits for a first non-zero digit of the quotient.
    int read = 0;
    std::uint64_t rest = 0;
    for (; rest >> bits == 0; ++read) rest = rest * 10 + (read < count_ ? digits_[read] : 0);
    point_ -= read - 1;
    const std::uint64_t mask = (std::uint64_t{1} << bits) - 1;
    int write = 0;
    for (; read < count_; ++read) {
        const auto digit = static_cast<std::uint8_t>(rest >> bits);
        rest = (rest & mask) * 10 + digits_[read];
        digits_[write++] = digit;
    }
    // The quotient's further digits, as far as they fit.
    for (; rest != 0; rest = (rest & mask) * 10) {
        const auto digit = static_cast<std::uint8_t>(rest >> bits);
        if (write < kCapacity) {
            digits_[write++] = digit;
        } else if (digit != 0) {
            truncated_ = true;
        }
    }
    count_ = write;
    trimZeros();
}

void LongDecimal::roundTo(int kept) {
    if (kept >= count_) return;
    if (kept < 0) {  // the whole number lies below half a unit of that place
        count_ = 0;
        return;
    }
    // Exactly half a unit only when that 5 is the last digit and nothing was dropped.
    const int next = digits_[kept];
    const bool half = next == 5 && kept + 1 == count_ && !truncated_;
    const bool up = next > 5 || (next == 5 && !half) || (half && kept > 0 && digits_[kept - 1] % 2 != 0);
    count_ = kept;
    truncated_ = false;
    if (up) {
        while (count_ > 0 && digits_[count_ - 1] == 9) --count_;
        if (count_ == 0) {  // 99...9 rounds up to the next power of ten
            digits_[0] = 1;
            count_ = 1;
            ++point_;
        } else {
            ++digits_[count_ - 1];
        }
    }
    trimZeros();
}

double LongDecimal::nearestDouble() {
    if (count_ == 0 || point_ < kPointBelowRange) return 0.0;
    if (point_ > kPointAboveRange) return HUGE_VAL;

    // Halved or doubled into [0.5, 1): the number is that times 2^exp2.
    int exp2 = 0;
    while (point_ > 0) {
        const int bits = shiftFor(point_);
        shiftRight(bits);
        exp2 += bits;
    }
    while (point_ < 0 || (point_ == 0 && digits_[0] < 5)) {
        const int bits = shiftFor(-point_);
        shiftLeft(bits);
        exp2 -= bits;
    }
    // As 1.f x 2^exp2; below the smallest normal exponent the number keeps fewer bits.
    --exp2;
    if (exp2 < -1022) {
        shift(exp2 + 1022);
        exp2 = -1022;
    }
    if (exp2 > 1023) return HUGE_VAL;

    // The 53 bits of the significand, rounded.
    shift(53);
    roundTo(point_);
    std::uint64_t significand = 0;
    for (int i = 0; i < point_; ++i) significand = significand * 10 + (i < count_ ? digits_[i] : 0);
    if (significand == std::uint64_t{1} << 53) {  // rounded up to the next power of two
        significand >>= 1;
        if (++exp2 > 1023) return HUGE_VAL;
    }
    const std::uint64_t biased = significand >> 52 != 0 ? static_cast<std::uint64_t>(exp2 + 1023) : 0;
    const std::uint64_t bits = (significand & ((std::uint64_t{1} << 52) - 1)) | biased << 52;
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

int LongDecimal::leadingDigits(int count, char* out, int& exp10) {
    roundTo(count);
    for (int i = 0; i < count_; ++i) out[i] = static_cast<char>('0' + digits_[i]);
    exp10 = point_ - 1;
    return count_;
}

}  // namespace torvik
