#include "engine/BigInteger.h"

#include <gtest/gtest.h>

using engine::BigInteger;

TEST(BigInteger, ParsesAndPrintsLongValuesOfEitherSign) {
    const char* cases[] = {"0", "123456789012345678901234567890", "-987654321098765432109876543210123",
                           "2147483647", "-2147483648", "18446744073709551616"};
    for (const char* c : cases) {
        auto v = BigInteger::TryParse(c);
        ASSERT_TRUE(v) << c;
        EXPECT_EQ(v->ToString(), c);
    }
    EXPECT_EQ(BigInteger::Parse(" +42 ").ToString(), "42");
    EXPECT_FALSE(BigInteger::TryParse(""));
    EXPECT_FALSE(BigInteger::TryParse("12a"));
    EXPECT_FALSE(BigInteger::TryParse("-"));
    EXPECT_EQ(BigInteger::Parse("junk"), BigInteger(0));
}

TEST(BigInteger, ArithmeticTruncatesLikeTheRuntime) {
    EXPECT_EQ((BigInteger(-7) / BigInteger(2)).ToString(), "-3");
    EXPECT_EQ((BigInteger(-7) % BigInteger(2)).ToString(), "-1");
    EXPECT_EQ((BigInteger(7) / BigInteger(0)).ToString(), "0");
    auto big = BigInteger::Parse("999999999999999999999999999999");
    EXPECT_EQ((big + BigInteger(1)).ToString(), "1000000000000000000000000000000");
    EXPECT_EQ((big * big).DecimalDigits(), 60u);
    EXPECT_LT(BigInteger(-5), BigInteger(3));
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
    EXPECT_EQ(minInt.sign, -1);
    ASSERT_EQ(minInt.bits.size(), 1u);
    EXPECT_EQ(minInt.bits[0], 0x80000000u);
    auto big = BigInteger::Parse("18446744073709551617");  // 2^64 + 1
    auto w = big.ToWords();
    EXPECT_EQ(w.sign, 1);
    ASSERT_EQ(w.bits.size(), 3u);
    EXPECT_EQ(w.bits[0], 1u);
    EXPECT_EQ(w.bits[2], 1u);
    EXPECT_EQ(BigInteger::FromWords(w.sign, w.bits), big);
    EXPECT_EQ(BigInteger::FromWords(-1, {0, 0, 1}).ToString(), "-18446744073709551616");
}
