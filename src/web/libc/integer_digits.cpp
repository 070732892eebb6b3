// libc++'s integer to text (std::to_chars, std::to_string) writes its digits through two
// functions of its own library; these are the same digits from a plain loop, in place of
// its tables of digit pairs and powers of ten and its unrolled code (some 1.5 KB of the
// module). They replace the definitions in libc++ 14's charconv.cpp by name: each writes
// the decimal digits of `value` at `buffer`, which libc++ has made long enough, and
// returns the end of them.

#include <cstdint>

namespace {

char* writeDigits(std::uint64_t value, char* buffer) {
    char reversed[20];
    int count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0) *buffer++ = reversed[--count];
    return buffer;
}

}  // namespace

namespace std {
inline namespace __2 {
namespace __itoa {

char* __u32toa(std::uint32_t value, char* buffer) { return writeDigits(value, buffer); }
char* __u64toa(std::uint64_t value, char* buffer) { return writeDigits(value, buffer); }

}  // namespace __itoa
}  // namespace __2
}  // namespace std
