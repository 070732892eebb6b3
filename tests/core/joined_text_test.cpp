#include "model/joined_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace torvik {
namespace {

// Digits writes what std::to_string writes, at the ends of the range too, after what the
// text holds already.
TEST(JoinedText, DigitsAsToString) {
    for (const long long n : {0LL, 7LL, -7LL, 10LL, -100LL, 1234567890123LL, LLONG_MAX, LLONG_MIN})
        EXPECT_EQ(Joined("n=", Digits(n), ';'), "n=" + std::to_string(n) + ";") << n;
}

}  // namespace
}  // namespace torvik
