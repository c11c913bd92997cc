/*
 * Checks engine::BigInteger from three sides: decimal text, arithmetic with its conversions to and
 * from built-in types, and the sign-and-words form found in saves. FromWords links the last two
 * tests: it must undo ToWords, and it supplies the value that AssignWords has to match. The tests
 * share no state.
 */
#include "engine/BigInteger.h"

#include <gtest/gtest.h>

#include <vector>

using engine::BigInteger;

TEST(BigInteger, ParsesAndPrintsLongValuesOfEitherSign) {
    const char* cases[] = {"0", "123456789012345678901234567890", "-987654321098765432109876543210123",
                           "2147483647", "-2147483648", "18446744073709551616"};
    for (const char* c : cases) {
        auto v = BigInteger::TryParse(c);
        ASSERT_TRUE(v) << c;
        EXPECT_EQ(v->ToString(), c);
    }
    // Parse accepts outer spaces and a plus sign. On bad text it gives 0, where TryParse gives an
    // empty result, so only TryParse can tell "junk" from "0".
    EXPECT_EQ(BigInteger::Parse(" +42 ").ToString(), "42");
    EXPECT_FALSE(BigInteger::TryParse(""));
    EXPECT_FALSE(BigInteger::TryParse("12a"));
    EXPECT_FALSE(BigInteger::TryParse("-"));
    EXPECT_EQ(BigInteger::Parse("junk"), BigInteger(0));
}

TEST(BigInteger, ArithmeticTruncatesLikeTheRuntime) {
    // The quotient -3.5 is cut toward zero to -3, which leaves the remainder -7 - (-3 * 2) = -1.
    EXPECT_EQ((BigInteger(-7) / BigInteger(2)).ToString(), "-3");
    EXPECT_EQ((BigInteger(-7) % BigInteger(2)).ToString(), "-1");
    EXPECT_EQ((BigInteger(7) / BigInteger(0)).ToString(), "0");
    auto big = BigInteger::Parse("999999999999999999999999999999");
    EXPECT_EQ((big + BigInteger(1)).ToString(), "1000000000000000000000000000000");
    // (10^30 - 1)^2 lies just below 10^60, hence 60 digits.
    EXPECT_EQ((big * big).DecimalDigits(), 60u);
    EXPECT_LT(BigInteger(-5), BigInteger(3));
    // Values out of range stop at the nearest limit instead of wrapping.
    EXPECT_EQ(big.ToInt32(), 2147483647);
    EXPECT_EQ((-big).ToInt64(), INT64_MIN);
    EXPECT_EQ(BigInteger::FromDouble(-2.9).ToString(), "-2");
    EXPECT_EQ(BigInteger(static_cast<long long>(INT64_MIN)).ToString(), "-9223372036854775808");
}

TEST(BigInteger, WordsMatchTheRuntimeLayout) {
    auto small = BigInteger(-5).ToWords();
    EXPECT_EQ(small.sign, -5);
    EXPECT_TRUE(small.bits.empty());
    auto minInt = BigInteger(INT32_MIN).ToWords();
    // The magnitude 2^31 does not fit a positive int32, so this value moves into a word and sign
    // holds only -1.
    EXPECT_EQ(minInt.sign, -1);
    ASSERT_EQ(minInt.bits.size(), 1u);
    EXPECT_EQ(minInt.bits[0], 0x80000000u);
    auto big = BigInteger::Parse("18446744073709551617");  // 2^64 + 1
    auto w = big.ToWords();
    EXPECT_EQ(w.sign, 1);
    ASSERT_EQ(w.bits.size(), 3u);
    // Words run from the lowest up: 2^64 + 1 is {1, 0, 1}.
    EXPECT_EQ(w.bits[0], 1u);
    EXPECT_EQ(w.bits[2], 1u);
    EXPECT_EQ(BigInteger::FromWords(w.sign, w.bits), big);
    EXPECT_EQ(BigInteger::FromWords(-1, {0, 0, 1}).ToString(), "-18446744073709551616");
}

// A save's words are read in place, unaligned, into a value that held something before: the
// same numbers as the runtime's form gives, at every size (none, one, two words, more, high
// zero words, all zero) and either sign.
TEST(BigInteger, AssignsTheRuntimesFormFromUnalignedLittleEndianBytes) {
    struct Case {
        int32_t sign;
        std::vector<uint32_t> words;
    };
    const Case cases[] = {{-5, {}},           {0, {}},
                          {1, {7}},           {-1, {0x80000000u}},
                          {1, {0xdeadbeefu, 0x01234567u}},   {-1, {0, 1}},
                          {1, {1, 2, 3}},     {-1, {0xffffffffu, 0xffffffffu, 0xffffffffu, 0xffffffffu, 5}},
                          {1, {9, 0, 0}},     {-1, {0, 0, 0}}};
    for (const Case& c : cases) {
        // The spare first byte puts the words at an odd offset.
        std::vector<uint8_t> bytes(1 + 4 * c.words.size());
        // Writes each word low byte first, so 0x01234567 becomes 67 45 23 01.
        for (size_t i = 0; i < c.words.size(); ++i)
            for (int b = 0; b < 4; ++b) bytes[1 + 4 * i + static_cast<size_t>(b)] = static_cast<uint8_t>(c.words[i] >> (8 * b));
        // A long negative start value would expose any digits or sign left behind.
        BigInteger v = BigInteger::Parse("-123456789012345678901234567890");
        v.AssignWords(c.sign, bytes.data() + 1, c.words.size());
        EXPECT_EQ(v, BigInteger::FromWords(c.sign, c.words)) << c.sign << " with " << c.words.size() << " words";
    }
}
