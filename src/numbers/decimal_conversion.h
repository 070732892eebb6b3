#pragma once
// The exact conversions between doubles and decimal digits that the number texts rest
// on, in integer arithmetic of their own, so that every build (the desktop's library,
// the web module's) gives the same digits and the same doubles.

#include <cstdint>
#include <string_view>

namespace torvik {

// A positive double's first 15 significant digits: the value is about
// 0.d[0]d[1]...d[count-1] x 10^(exp10 + 1).
struct Digits15 {
    int exp10 = 0;         // the decimal exponent of digits[0]
    int count = 0;         // 1..15; digits[count - 1] is not '0'
    char digits[15] = {};  // '0'-'9'
};

// The 15 significant digits of a finite, positive double, rounded to nearest with ties
// to even on its exact binary value (as printf's "%.14e" rounds).
Digits15 RoundToDigits15(double magnitude);

// The double nearest to the decimal whole.fraction x 10^exponent, ties to even, where
// whole and fraction are runs of digits '0'-'9' of any length: an infinity above the
// range of a double and zero below it (as strtod reads it).
double DecimalToDouble(std::string_view whole, std::string_view fraction, std::int64_t exponent);

}  // namespace torvik
