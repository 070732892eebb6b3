// Writes the number texts of a fixed set of doubles and reads a fixed set of texts, one
// line per sample, so that the native build and the wasm build (32-bit, another
// compiler and library, 128-bit arithmetic in software) can be compared line by line.
//
//   number_text_samples [count]    count random samples after the edge cases (100000)

#include <charconv>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "numbers/number_text.h"

namespace {

// xorshift64*: the same samples on every platform.
class Samples {
public:
    std::uint64_t next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1DULL;
    }
    int below(int limit) { return static_cast<int>(next() % static_cast<std::uint64_t>(limit)); }

private:
    std::uint64_t state_ = 0x9E3779B97F4A7C15ULL;
};

std::uint64_t bitsOf(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// A decimal text with `digits` random digits, a point somewhere and an exponent.
std::string decimalText(Samples& samples, int digits) {
    std::string text;
    if (samples.below(2)) text += '-';
    const int point = samples.below(digits + 1);
    for (int i = 0; i < digits; ++i) {
        if (i == point) text += '.';
        text += static_cast<char>('0' + samples.below(10));
    }
    text += 'e' + std::to_string(samples.below(700) - 350);
    return text;
}

void writeNumber(double value) {
    std::printf("%016" PRIx64 " %s %s %s %s %016" PRIx64 "\n", bitsOf(value), torvik::NumberToText(value).c_str(),
                torvik::FormatPattern(value, "####.#").c_str(), torvik::FormatPattern(value, "###.#").c_str(),
                torvik::FormatPattern(value, "####").c_str(), bitsOf(torvik::RoundTo15Digits(value)));
}

// Whole numbers as std::to_string and std::to_chars write them (the module has digit
// writers of its own in place of the library's).
void writeInteger(std::uint64_t bits) {
    const auto signedBits = static_cast<std::int64_t>(bits);
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, signedBits).ptr;
    std::printf("%s %s %s %.*s\n", std::to_string(static_cast<int>(bits)).c_str(),
                std::to_string(static_cast<std::uint32_t>(bits)).c_str(), std::to_string(bits).c_str(),
                static_cast<int>(end - digits), digits);
}

void readText(const std::string& text) {
    std::printf("%s -> %016" PRIx64 "\n", text.size() > 60 ? "(long)" : text.c_str(), bitsOf(torvik::TextToNumber(text)));
}

}  // namespace

int main(int argc, char** argv) {
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 100000;
    using Limits = std::numeric_limits<double>;
    for (const double edge : {0.0, -0.0, Limits::denorm_min(), Limits::min(), Limits::max(), -Limits::max(), 2.25,
                              -2.25, 0.05, 0.04, 0.46, 53.04, 42.45, 12345.67, 1e15, 999999999999999.5, 1e-5, 1.5e-5,
                              1e-8, 9.999999999999999e-9, 1e300, 1e-300, 1.7976931348623155e308})
        writeNumber(edge);
    for (const char* text : {"1e-400", "1e400", "2.4703282292062328e-324", "2.4703282292062327e-324",
                             "1.7976931348623158e308", "1.7976931348623159e308", "0.000000000000000000000000000001e30"})
        readText(text);
    for (std::uint64_t power = 1; power <= 1000000000000000000ULL; power *= 10)
        for (const std::uint64_t bits : {power - 1, power, 0 - power, 0 - power + 1}) writeInteger(bits);
    for (const std::uint64_t bits : {0x7FFFFFFFULL, 0x80000000ULL, 0xFFFFFFFFULL, 0x100000000ULL, 0x7FFFFFFFFFFFFFFFULL,
                                     0x8000000000000000ULL, 0xFFFFFFFFFFFFFFFFULL})
        writeInteger(bits);

    Samples samples;
    for (long i = 0; i < count; ++i) {
        std::uint64_t bits = samples.next();
        if (i % 4 == 0) bits &= 0x800FFFFFFFFFFFFFULL;  // a subnormal or a zero
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        if (bits >> 52 != 0x7FF && bits >> 52 != 0xFFF) writeNumber(value);
        readText(torvik::NumberToText(value));
        readText(decimalText(samples, 1 + samples.below(i % 100 == 0 ? 800 : 25)));
        if (i % 10 == 0) writeInteger(samples.next() >> samples.below(64));
    }
    return 0;
}
