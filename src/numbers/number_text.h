#pragma once
// The number texts that pass between the pages. Every helper writes the point "." and
// reads it (or a lone decimal comma) whatever the process locale (C or C++), so that
// results never depend on the desktop. "Blanks" below are spaces and tabs.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace torvik {

// True iff the text, blanks around it ignored, is a decimal number: an optional sign,
// digits with at most one point and at least one digit, and an optional exponent
// ("E" or "e", an optional sign, one or more digits). "42." and ".5" are numbers;
// "", " ", ".", "-" and "12a" are not, nor are hexadecimal forms, "inf", "nan" or
// digit grouping. A text with exactly one comma and no point takes the comma as its
// decimal point ("1,75" is 1.75, ",5" is .5); one with a point and a comma, or two
// commas, is no number. The minus sign U+2212 reads as "-". Linear in the length of
// the text, whatever its exponent.
bool IsNumericText(std::string_view text);
// The same for a text held in a string, mostly a box's or a label's: the view is taken
// inside, not inline at each of the many callers (and likewise below).
bool IsNumericText(const std::string& text);
inline bool IsNumericText(const char* text) { return IsNumericText(std::string_view(text)); }

// The parts of a text that IsNumericText accepts, for a reader that needs its digits
// rather than its value; none for any other text. The views point into the text.
struct NumberTextParts {
    bool negative = false;
    std::string_view whole;     // the mantissa's digits before the decimal point
    std::string_view fraction;  // and after it
    std::int64_t exponent = 0;  // the exponent part's value, clamped to +-10^12
};
std::optional<NumberTextParts> ScanNumberText(std::string_view text);

// The value of a text that IsNumericText accepts, or of a non-empty text written by
// NumberToText or FormatPattern. Out-of-range exponents give an infinity or zero
// (with the text's sign). Any other text gives 0; it never throws.
double TextToNumber(std::string_view text);
double TextToNumber(const std::string& text);
inline double TextToNumber(const char* text) { return TextToNumber(std::string_view(text)); }

// At most 15 significant digits, rounded to nearest, without trailing zeros or a
// trailing point; "E+15"-style from a decimal exponent of 15 up or below -4
// ("1E+15", "1.5E-05", "-2.5E-120"). Both zeros give "0". An infinity or NaN gives
// the empty text (callers keep non-finite values away from the labels). The text of
// every finite value reads back as a finite value: the largest doubles, which would
// round to 1.79769313486232E+308, get 1.79769313486231E+308 (FormatPattern too).
std::string NumberToText(double value);

// NumberToText(value) as a piece of Joined or AppendJoined (model/joined_text.h), appended
// in place: no string is made and destroyed for it at each caller.
struct NumberPiece {
    explicit NumberPiece(double v) : value(v) {}
    double value;
};
void AppendPiece(std::string& out, NumberPiece piece);

// Kept: a result is rounded as its 15-digit text reads back, since the window writes that
// text and reads it again.
// The number that NumberToText's text of value reads back as, TextToNumber(NumberToText(
// value)), without writing the text: value rounded to 15 significant digits.
double RoundTo15Digits(double value);

// Kept: the window's pattern: no leading zero, a point even without decimals ("53.",
// ".5", "."), no "-" on a rounded zero.
// Rounds half away from zero, on the 15-digit decimal form of the value, to the
// decimals of a pattern such as "####.#", "###.#" or "####", and writes it without
// leading zeros: 53.04 -> "53.", 0.46 -> ".5", 0.04 -> ".", 0.3 with "####" -> "".
// The decimals are the '#' after the pattern's point; the '#' before it do not limit
// the integer digits. A negative value that rounds to zero gets no "-" (-0.04 with
// "####.#" gives "."). An infinity or NaN gives the empty text.
std::string FormatPattern(double value, std::string_view pattern);

// The number as a reader writes it, for the texts that explain a result: FormatPattern
// with up to `decimals` decimals (at most 15), with a zero before a bare point and no
// trailing point: 0.1685 -> "0.1685", 48 -> "48", -0.5 -> "-0.5", 0.00001 -> "0".
std::string DecimalText(double value, int decimals);
// DecimalText(value, decimals) as a piece of a joined text, as NumberPiece.
struct DecimalPiece {
    DecimalPiece(double v, int d) : value(v), decimals(d) {}
    double value;
    int decimals;
};
void AppendPiece(std::string& out, DecimalPiece piece);

// A number text as a sentence or an axis writes it: a result label's text, or a typed one,
// without the window's trailing point and with a zero before a bare point: "48." -> "48",
// ".5" -> "0.5", "-23.3" -> "-23.3", "." -> "0". A text that is no number is returned as it is.
std::string SentenceNumber(std::string_view text);
std::string SentenceNumber(const std::string& text);
inline std::string SentenceNumber(const char* text) { return SentenceNumber(std::string_view(text)); }
// SentenceNumber(text) as a piece of a joined text, as NumberPiece; the text outlives it.
struct SentencePiece {
    explicit SentencePiece(const std::string& t) : text(&t) {}
    const std::string* text;
};
void AppendPiece(std::string& out, SentencePiece piece);

}  // namespace torvik
