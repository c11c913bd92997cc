// Expected texts are those of the old .NET runtime (Mono) with the invariant culture.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/text/Format.h"

namespace engine {
namespace {

// One row of a parameterized test. BadPatterns shares the type but ignores expected, because there
// the result has to equal the pattern. The pointers refer to string literals, which outlive the
// stored parameters.
struct Case {
    const char* pattern;
    FormatArgs args;
    const char* expected;
};

BigInteger Big(const char* s) { return BigInteger::Parse(s); }

class FormatCases : public ::testing::TestWithParam<Case> {};

TEST_P(FormatCases, MatchesRuntime) {
    const Case& c = GetParam();
    // Has to exist before Format() runs, so that an error logged on the way fails the row even
    // when the text is right.
    LogCapture log;
    EXPECT_EQ(Format(c.pattern, c.args), c.expected) << c.pattern;
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0u);
}

// The minimum values matter because their magnitude does not fit the signed type: 2147483648 is
// one above INT32_MAX. Hex shows two's complement at the argument's width, so -1 gives 8 digits
// for int32_t and 16 for int64_t. The currency literal is split in two because a hex escape would
// otherwise swallow the digit that follows it.
INSTANTIATE_TEST_SUITE_P(Integers, FormatCases, ::testing::Values(
    Case{"{0}", {int32_t(5)}, "5"},
    Case{"{0:D2}", {int32_t(5)}, "05"},
    Case{"{0:D2}", {int32_t(-5)}, "-05"},
    Case{"{0:D2}", {int32_t(123)}, "123"},
    Case{"{0:N0}", {int32_t(1234567)}, "1,234,567"},
    Case{"{0}", {uint64_t(18446744073709551615ull)}, "18446744073709551615"},
    Case{"{0}", {int32_t(INT32_MIN)}, "-2147483648"},
    Case{"{0:D}", {int64_t(INT64_MIN)}, "-9223372036854775808"},
    Case{"{0:N0}", {int64_t(INT64_MIN)}, "-9,223,372,036,854,775,808"},
    Case{"{0:X}", {int32_t(-1)}, "FFFFFFFF"},
    Case{"{0:X}", {int64_t(-1)}, "FFFFFFFFFFFFFFFF"},
    Case{"{0:x4}", {int32_t(255)}, "00ff"},
    Case{"{0:G3}", {int32_t(12345)}, "1.23E+04"},
    Case{"{0:C0}", {int32_t(1234)}, "\xC2\xA4" "1,234"},
    Case{"{0:(###) ###-####}", {int64_t(5551234567)}, "(555) 123-4567"}));

// Rounding works on the 15-digit decimal form, halves away from zero: 1.005 is stored slightly
// low, becomes 1.00500000000000 and prints 1.01. A negative value that rounds to zero loses its
// sign, and with a two-section pattern it uses the first section, so -0.001 gives "0.00" and not
// "(0.00)".
INSTANTIATE_TEST_SUITE_P(Doubles, FormatCases, ::testing::Values(
    // 2.345 is 2.34499999999999997... as a double; the runtime rounds its 15-digit form, so "2.35".
    Case{"{0:F2}", {2.345}, "2.35"},
    Case{"{0:F2}", {1.005}, "1.01"},
    Case{"{0:N0}", {1234.5}, "1,235"},
    Case{"{0:N2}", {-1234.567}, "-1,234.57"},
    Case{"{0:P0}", {0.5}, "50 %"},
    Case{"{0:P1}", {0.1234}, "12.3 %"},
    Case{"{0}", {1.0 / 3.0}, "0.333333333333333"},
    Case{"{0}", {0.1 + 0.2}, "0.3"},
    Case{"{0}", {-0.0}, "0"},
    Case{"{0}", {1e-5}, "1E-05"},
    Case{"{0}", {0.0001}, "0.0001"},
    Case{"{0}", {1e15}, "1E+15"},
    Case{"{0}", {123456789012345.0}, "123456789012345"},
    Case{"{0:R}", {0.1}, "0.1"},
    Case{"{0:F0}", {0.5}, "1"},
    Case{"{0:F0}", {2.5}, "3"},
    Case{"{0:F0}", {-2.5}, "-3"},
    Case{"{0:F2}", {-0.001}, "0.00"},
    Case{"{0:E2}", {12345.678}, "1.23E+004"},
    Case{"{0:0.0}", {2.25}, "2.3"},
    Case{"{0:0.0}", {2.35}, "2.4"},
    Case{"{0:#,##0.00}", {1234567.891}, "1,234,567.89"},
    Case{"{0:00.##}", {3.1}, "03.1"},
    Case{"{0:0%}", {0.256}, "26%"},
    Case{"{0:'$'0.00}", {5.5}, "$5.50"},
    Case{"{0:0.00;(0.00)}", {-1.5}, "(1.50)"},
    Case{"{0:0.00;(0.00)}", {-0.001}, "0.00"},
    Case{"{0:C}", {-3.5}, "(\xC2\xA4" "3.50)"},
    Case{"{0} {1} {2}", {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::infinity()}, "NaN -Infinity Infinity"}));

// Floats print 7 significant digits by default, so 16777216 becomes 1.677722E+07, while R gives
// the 9 digits needed to read the same float back.
INSTANTIATE_TEST_SUITE_P(Floats, FormatCases, ::testing::Values(
    Case{"{0}", {0.1f}, "0.1"},
    Case{"{0}", {1.0f / 3.0f}, "0.3333333"},
    Case{"{0}", {1e7f}, "1E+07"},
    Case{"{0}", {123456.7f}, "123456.7"},
    Case{"{0}", {16777216.0f}, "1.677722E+07"},
    Case{"{0:R}", {1.0f / 3.0f}, "0.333333343"},
    Case{"{0:F2}", {2.345f}, "2.35"},
    Case{"{0:F2}", {0.125f}, "0.13"},
    Case{"{0:F2}", {1536.0f / 1024.0f}, "1.50"},
    // An exact tie of the binary value rounds away from zero (-7218312.5f).
    Case{"{0:F0}", {-7218312.5f}, "-7218313"}));

// BigInteger has no fixed width, so the leading hex digit has to carry the sign: 255 is "0FF"
// because "FF" would read as -1, and -255 is "F01". Padding a negative number repeats F, as in
// "FFFE" for -2.
INSTANTIATE_TEST_SUITE_P(OtherTypes, FormatCases, ::testing::Values(
    Case{"{0} {1}", {true, false}, "True False"},
    Case{"{0:D2}", {true}, "True"},   // bool and string take no format
    Case{"{0:F2}", {std::string("x")}, "x"},
    Case{"{0}", {Big("123456789012345678901234567890")}, "123456789012345678901234567890"},
    Case{"{0:N0}", {Big("-1234567890123")}, "-1,234,567,890,123"},
    Case{"{0:D25}", {Big("123456789012345678901")}, "0000123456789012345678901"},
    Case{"{0:X}", {Big("255")}, "0FF"},
    Case{"{0:X}", {Big("-1")}, "F"},
    Case{"{0:X}", {Big("-255")}, "F01"},
    Case{"{0:x}", {Big("128")}, "080"},
    Case{"{0:X4}", {Big("-2")}, "FFFE"}));

// Doubled braces are escapes, inside a format too: in "{0:}}}" the first two closing braces give
// the format "}" and the third ends the item. A positive width pads on the left, a negative one on
// the right.
INSTANTIATE_TEST_SUITE_P(Composite, FormatCases, ::testing::Values(
    Case{"{{{0}}}", {int32_t(7)}, "{7}"},
    Case{"}}{{", {}, "}{"},
    Case{"{1}{0}{1}", {std::string("a"), std::string("b")}, "bab"},
    Case{"[{0,5}]", {int32_t(42)}, "[   42]"},
    Case{"[{0,-5}]", {int32_t(42)}, "[42   ]"},
    Case{"[{0,6:F1}]", {3.14159}, "[   3.1]"},
    Case{"[{0, -4 :D2}]", {int32_t(3)}, "[03  ]"},
    Case{"[{0,3}]", {std::string("\xE9\x87\x91")}, "[  \xE9\x87\x91]"},   // width counts characters, not bytes
    Case{"{0 }", {int32_t(1)}, "1"},
    Case{"{0:}}}", {int32_t(1)}, "}"},
    Case{"no items", {int32_t(1)}, "no items"},
    Case{"", {}, ""}));

// Bad patterns: the runtime throws; here the pattern comes back unchanged with one error logged.
class BadPatterns : public ::testing::TestWithParam<Case> {};

TEST_P(BadPatterns, ReturnPatternAndLog) {
    const Case& c = GetParam();
    LogCapture log;
    // The pattern itself is the fallback text, so c.expected plays no part here.
    EXPECT_EQ(Format(c.pattern, c.args), c.pattern);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1u) << c.pattern;
    EXPECT_TRUE(log.Contains(c.pattern));
}

// Covers indexes without an argument, unbalanced braces, malformed items, integer-only formats on
// floating values, an unknown specifier, and oversized indexes and widths. A space before the
// index is an error, although "{0 }" with one after it is accepted above.
INSTANTIATE_TEST_SUITE_P(All, BadPatterns, ::testing::Values(
    Case{"{1}", {int32_t(1)}, ""},
    Case{"{0}", {}, ""},
    Case{"{0", {int32_t(1)}, ""},
    Case{"{0}}", {int32_t(1)}, ""},
    Case{"{", {}, ""},
    Case{"}", {}, ""},
    Case{"{a}", {int32_t(1)}, ""},
    Case{"{ 0}", {int32_t(1)}, ""},
    Case{"{0,}", {int32_t(1)}, ""},
    Case{"{0:{}", {int32_t(1)}, ""},
    Case{"{0:D2}", {1.5}, ""},
    Case{"{0:X}", {1.5f}, ""},
    Case{"{0:Z}", {int32_t(1)}, ""},
    Case{"{99999999}", {int32_t(1)}, ""},
    Case{"{0,99999999}", {int32_t(1)}, ""}));

TEST(Format, VariadicTakesEveryArgumentType) {
    // These types are not the fixed-width ones of the tables above; long long, for one, is a
    // different type from int64_t on platforms where that is long.
    long long ll = -3;
    unsigned short us = 4;
    std::string_view sv = "sv";
    EXPECT_EQ(Format("{0}|{1}|{2}|{3}|{4}|{5}|{6}|{7}", 1, ll, us, 2.5f, 0.25, "c", sv, 'z'), "1|-3|4|2.5|0.25|c|sv|z");
    EXPECT_EQ(Format("{0:N0} gold", BigInteger(1234567)), "1,234,567 gold");
    EXPECT_EQ(Format("plain"), "plain");
    FormatArgs list{int32_t(9)};
    // A ready-made list is used as the arguments themselves, not wrapped as a single argument.
    EXPECT_EQ(Format("{0:D3}", list), "009");
}

TEST(Format, ToStringGeneralForms) {
    EXPECT_EQ(ToString(0.1f), "0.1");
    EXPECT_EQ(ToString(2.5f), "2.5");
    EXPECT_EQ(ToString(3.0f), "3");
    EXPECT_EQ(ToString(1e7f), "1E+07");
    EXPECT_EQ(ToString(0.1), "0.1");
    EXPECT_EQ(ToString(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(ToString(2.25f, "0.0"), "2.3");
    LogCapture log;
    // With a format the type does not take, ToString() falls back to the general form and logs
    // once; it has no pattern to return as Format() does.
    EXPECT_EQ(ToString(2.5, "D2"), "2.5");
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1u);
}

}  // namespace
}  // namespace engine
