#pragma once
// The number texts that pass between the pages. Every helper reads and writes the
// point "." whatever the process locale, so that results never depend on the desktop.

#include <string>
#include <string_view>

namespace torvik {

// True iff the text, blanks around it ignored, is a decimal number: an optional sign,
// digits with at most one point and at least one digit, and an optional exponent
// ("E" or "e", an optional sign, one or more digits). "42." and ".5" are numbers;
// "", " ", ".", "-" and "12a" are not.
bool IsNumericText(std::string_view text);

// The value of a text that IsNumericText accepts, or of a non-empty text written by
// NumberToText or FormatPattern. Out-of-range exponents give an infinity or zero.
double TextToNumber(std::string_view text);

// At most 15 significant digits, rounded to nearest, without trailing zeros or a
// trailing point; "E+15"-style from a decimal exponent of 15 up or below -4.
std::string NumberToText(double value);

// Rounds half away from zero, on the 15-digit decimal form of the value, to the
// decimals of a pattern such as "####.#", "###.#" or "####", and writes it without
// leading zeros: 53.04 -> "53.", 0.46 -> ".5", 0.04 -> ".", 0.3 with "####" -> "".
std::string FormatPattern(double value, std::string_view pattern);

}  // namespace torvik
