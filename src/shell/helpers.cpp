#include "shell/helpers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace torvik {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// What a scan of a number text found out about it.
struct NumberScan {
  bool ok = false;
  bool negative = false;
  bool all_zero = true;      // no digit of the mantissa is non-zero
  std::int64_t lead_exp = 0; // decimal exponent of the first non-zero digit
  std::string_view body;     // the text without blanks and without its sign
};

// Exponents are accumulated only up to this size; anything beyond is far outside
// the range of a double either way, and the clamp keeps the arithmetic safe.
constexpr std::int64_t kExponentClamp = 1'000'000'000'000;

NumberScan ScanNumber(std::string_view text) {
  NumberScan scan;
  text = TrimBlanks(text);
  std::size_t i = 0;
  const std::size_t n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    scan.negative = text[i] == '-';
    ++i;
  }
  scan.body = text.substr(i);

  // Mantissa: digits with at most one point, at least one digit.
  bool any_digit = false;
  bool seen_point = false;
  std::int64_t int_digits = 0;     // digits before the point
  std::int64_t first_nonzero = -1; // position of the first non-zero digit among all
  std::int64_t position = 0;       // digits seen so far
  for (; i < n; ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      any_digit = true;
      if (c != '0' && first_nonzero < 0) first_nonzero = position;
      ++position;
      if (!seen_point) ++int_digits;
    } else if (c == '.' && !seen_point) {
      seen_point = true;
    } else {
      break;
    }
  }
  if (!any_digit) return scan;

  // Optional exponent: E or e, an optional sign, one or more digits.
  std::int64_t exponent = 0;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool exp_negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      exp_negative = text[i] == '-';
      ++i;
    }
    if (i >= n || !IsDigit(text[i])) return scan;
    for (; i < n && IsDigit(text[i]); ++i) {
      if (exponent < kExponentClamp) exponent = exponent * 10 + (text[i] - '0');
    }
    if (exp_negative) exponent = -exponent;
  }
  if (i != n) return scan;

  scan.ok = true;
  if (first_nonzero >= 0) {
    scan.all_zero = false;
    scan.lead_exp = int_digits - 1 - first_nonzero + exponent;
  }
  return scan;
}

// A finite, non-zero double as its 15 significant digits, rounded to nearest:
// magnitude = 0.d[0]d[1]...d[count-1] x 10^(exp10 + 1), trailing zeros removed.
struct Digits15 {
  bool negative = false;
  int exp10 = 0;  // decimal exponent of digits[0]
  int count = 0;  // 1..15, digits[count - 1] != '0'
  char digits[16] = {};
};

Digits15 ToDigits15(double value) {
  Digits15 d;
  d.negative = std::signbit(value);
  // Scientific with 14 decimals: "d.dddddddddddddde+XX", 15 significant digits.
  char buf[32];
  const auto res =
      std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
  const char* p = buf;
  const char* const end = res.ptr;
  for (; p < end && *p != 'e'; ++p) {
    if (IsDigit(*p)) d.digits[d.count++] = *p;
  }
  while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
  ++p;  // 'e'
  bool exp_negative = false;
  if (p < end && (*p == '+' || *p == '-')) {
    exp_negative = *p == '-';
    ++p;
  }
  int e = 0;
  for (; p < end; ++p) e = e * 10 + (*p - '0');
  d.exp10 = exp_negative ? -e : e;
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

void AppendExponent(std::string& out, int exp10) {
  out += 'E';
  out += exp10 < 0 ? '-' : '+';
  const unsigned e = static_cast<unsigned>(exp10 < 0 ? -exp10 : exp10);
  if (e >= 100) out += static_cast<char>('0' + e / 100);
  out += static_cast<char>('0' + e / 10 % 10);
  out += static_cast<char>('0' + e % 10);
}

}  // namespace

bool IsNumericText(std::string_view text) { return ScanNumber(text).ok; }

double TextToNumber(std::string_view text) {
  const NumberScan scan = ScanNumber(text);
  if (!scan.ok) return 0.0;
  const double zero = scan.negative ? -0.0 : 0.0;
  const double inf = scan.negative ? -HUGE_VAL : HUGE_VAL;
  if (scan.all_zero) return zero;
  // Far outside the range of a double: decide without converting.
  if (scan.lead_exp > 400) return inf;
  if (scan.lead_exp < -400) return zero;

  double value = 0.0;
  const char* const first = scan.body.data();
  const char* const last = first + scan.body.size();
  const auto res = std::from_chars(first, last, value, std::chars_format::general);
  if (res.ec == std::errc::result_out_of_range) return scan.lead_exp > 0 ? inf : zero;
  if (res.ec != std::errc() || res.ptr != last) return 0.0;
  return scan.negative ? -value : value;
}

std::string NumberToText(double value) {
  std::string out;
  if (!std::isfinite(value)) return out;
  if (value == 0.0) {
    out.push_back('0');
    return out;
  }
  const Digits15 d = ToDigits15(value);
  out.reserve(24);
  if (d.negative) out += '-';

  if (d.exp10 >= 15 || d.exp10 < -4) {
    out += d.digits[0];
    if (d.count > 1) {
      out += '.';
      out.append(d.digits + 1, d.count - 1);
    }
    AppendExponent(out, d.exp10);
  } else if (d.exp10 >= 0) {
    const int int_digits = d.exp10 + 1;
    for (int i = 0; i < int_digits; ++i) out += i < d.count ? d.digits[i] : '0';
    if (d.count > int_digits) {
      out += '.';
      out.append(d.digits + int_digits, d.count - int_digits);
    }
  } else {
    out += "0.";
    out.append(static_cast<std::size_t>(-d.exp10 - 1), '0');
    out.append(d.digits, d.count);
  }
  return out;
}

std::string FormatPattern(double value, std::string_view pattern) {
  std::string out;
  if (!std::isfinite(value)) return out;

  const std::size_t point = pattern.find('.');
  const bool has_point = point != std::string_view::npos;
  int decimals = 0;
  if (has_point) {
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
    const Digits15 d = ToDigits15(value);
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
    const int int_digits = exp10 + 1;
    out.reserve(static_cast<std::size_t>(int_digits) + 18);
    for (int i = 0; i < int_digits && i < count; ++i) out += mag[i];
    if (int_digits > count) out.append(static_cast<std::size_t>(int_digits - count), '0');
  }
  if (has_point) {
    out += '.';
    // Fraction digits at 10^-1 .. 10^-decimals; after the trim above the last
    // written one is non-zero.
    if (count > 0) {
      const int first_frac = exp10 + 1;  // index of the digit at 10^-1 (may be < 0)
      for (int i = first_frac; i < count; ++i) out += i < 0 ? '0' : mag[i];
    }
  }
  return out;
}

}  // namespace torvik
