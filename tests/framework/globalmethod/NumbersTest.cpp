// Amount texts, arithmetic with float factors and duration texts.
#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "tests/framework/globalmethod/HelpersFixture.h"

using engine::BigInteger;
using helpers_test::HelpersTest;

namespace {

// The result has k + 1 digits, which is what decides the unit: Pow10(66) has 67.
BigInteger Pow10(unsigned k) { return BigInteger::Pow(BigInteger(10), k); }

// One amount with the text expected from NumberExtension and the one expected from
// NumberExtension_waitOpen.
struct AmountCase {
    BigInteger amount;
    std::string shown;
    std::string shownWaitOpen;
};

}  // namespace

// Amounts below 100000 are written in full with separators; larger ones keep three digits and a
// unit. Digits are cut and not rounded: 2459999 gives 2.45M. The waitOpen form drops the decimals
// when all the digits after the whole part are zero, so 1000000 gives 1M but 1000001 still gives
// 1.00M.
TEST_F(HelpersTest, AmountTextsCutDigitsAndAddTheUnit) {
    const AmountCase cases[] = {
        {0, "0", "0"},
        {999, "999", "999"},
        {1000, "1,000", "1,000"},
        {99999, "99,999", "99,999"},
        {100000, "100K", "100K"},
        {2459999, "2.45M", "2.45M"},
        {24599999, "24.5M", "24.5M"},
        {245999999, "245M", "245M"},
        {1000000, "1.00M", "1M"},
        {1000001, "1.00M", "1.00M"},
        {1200000, "1.20M", "1.20M"},
        {12000000, "12.0M", "12M"},
        {Pow10(27), "1.00o", "1o"},            // the last named unit
        {Pow10(30), "1.00N", "1N"},            // the first "N"
        {Pow10(65) * 9, "900N", "900N"},       // 66 digits: the table's last entry
        {Pow10(66), "1.00N", "1N"},            // 67 digits: past the table, still "N"
        {Pow10(67) + 5, "10.0N", "10.0N"},     // a non-zero digit keeps the decimals
        {-100000, "-100K", "-100K"},           // negative: the sign before the text of the size
        {-1000, "-1,000", "-1,000"},
        {-999, "-999", "-999"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GM()->NumberExtension(c.amount), c.shown) << c.amount.ToString();
        // Checked before the waitOpen call, so that it is the text of NumberExtension that is
        // compared.
        EXPECT_EQ(GM()->numStr, c.shown);
        EXPECT_EQ(GM()->NumberExtension_waitOpen(c.amount), c.shownWaitOpen) << c.amount.ToString();
    }
}

TEST_F(HelpersTest, AmountTextsOfIntegersMatchTheBigForm) {
    const int64_t cases[] = {0, 7, 1000, 99999, 100000, 2459999, -2459999, std::numeric_limits<int64_t>::max(),
                             std::numeric_limits<int64_t>::min()};
    // The smallest int64_t is among the cases because its size does not fit the type: turning the
    // sign around before widening would overflow.
    for (int64_t v : cases) EXPECT_EQ(GM()->NumberExtension(v), GM()->NumberExtension(BigInteger(static_cast<long long>(v))));
    EXPECT_EQ(GM()->NumberExtension(std::numeric_limits<int64_t>::max()), "9.22Q");
    EXPECT_EQ(GM()->NumberExtension(123456), "123K");
    EXPECT_EQ(GM()->NumberExtension(static_cast<int>(-5)), "-5");
}

TEST_F(HelpersTest, ComputeIndexGivesTheUnitIndex) {
    // Starts at a value that is no index, so the 0 expected for an amount without a unit must have
    // been written by the call.
    int k = -1;
    EXPECT_EQ(GlobalMethod::ComputeIndex("12345", k), "12,345");
    EXPECT_EQ(k, 0);
    EXPECT_EQ(GlobalMethod::ComputeIndex("1234567", k), "1.23");
    EXPECT_EQ(k, 2);
    EXPECT_EQ(GlobalMethod::ComputeIndex_waitOpen("1000000", k), "1");
    EXPECT_EQ(k, 2);
}

// The factor becomes a whole number of thousandths, the amount is multiplied by it and then
// divided by 1000. 999 × 0.5 is 999 × 500 / 1000 = 499.5, cut to 499. 0.0004 is 0.4 thousandths,
// cut to 0, so the product is 0.
TEST_F(HelpersTest, MultiplicationTakesThousandthsInSinglePrecision) {
    struct Case {
        BigInteger big;
        float f;
        BigInteger expected;
    };
    const Case cases[] = {
        {999, 0.5f, 499},
        {1000, 0.9f, 900},  // 0.9f × 1000 is 900 in single precision (899.99997 in double)
        {1000, 0.01f, 10},
        {50000, 0.01f, 500},
        {-999, 0.5f, -499},  // truncates toward zero
        {1000, 0.0004f, 0},
        {Pow10(40), 1.5f, Pow10(39) * 15},
        {7, 0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(GlobalMethod::Multiplication(c.big, c.f), c.expected) << c.big.ToString() << " x " << c.f;
    // The float is cut to a whole number before adding: 0.5 adds nothing and 2.5 adds 2.
    EXPECT_EQ(GlobalMethod::AddOperation(1000, 0.5f), BigInteger(1000));
    EXPECT_EQ(GlobalMethod::AddOperation(1, 2.5f), BigInteger(3));
}

TEST_F(HelpersTest, MultiplicationSaturatesFactorsThatDoNotFitAndLogs) {
    engine::LogCapture log;
    // 1e10 is 1e13 thousandths, beyond an int, so it is held at 2147483647. Multiplying by 1000
    // and dividing by 1000 cancel out, so the result shows the held factor itself. NaN counts as
    // 0.
    EXPECT_EQ(GlobalMethod::Multiplication(1000, 1e10f), BigInteger(2147483647));
    EXPECT_EQ(GlobalMethod::Multiplication(1000, -1e10f), BigInteger(-2147483648LL));
    EXPECT_EQ(GlobalMethod::Multiplication(1000, std::nanf("")), BigInteger(0));
    EXPECT_EQ(log.Count("Multiplication"), 3u);
}

TEST_F(HelpersTest, DivisionByAFloatNeverDividesByZero) {
    engine::LogCapture log;
    // The divisor is taken in thousandths too: 1000 × 1000 / 500 = 2000, and 7 × 1000 / 2000 = 3.5
    // is cut to 3. Negative amounts are cut toward zero.
    EXPECT_EQ(GlobalMethod::DivisionMethod(BigInteger(1000), 0.5f), BigInteger(2000));
    EXPECT_EQ(GlobalMethod::DivisionMethod(BigInteger(7), 2.0f), BigInteger(3));
    EXPECT_EQ(GlobalMethod::DivisionMethod(BigInteger(-7), 2.0f), BigInteger(-3));
    EXPECT_EQ(log.Count("除0"), 0u);
    EXPECT_EQ(GlobalMethod::DivisionMethod(BigInteger(1000), 0.0f), BigInteger(0));
    // A factor below a thousandth truncates to a zero divisor: answered the same way.
    EXPECT_EQ(GlobalMethod::DivisionMethod(BigInteger(1000), 0.0004f), BigInteger(0));
    EXPECT_EQ(log.Count("除0"), 2u);
}

TEST_F(HelpersTest, DivisionOfBigIntegersScalesDownUntilTheDividendFits) {
    engine::LogCapture log;
    EXPECT_FLOAT_EQ(GlobalMethod::DivisionMethod(BigInteger(1), BigInteger(4)), 0.25f);
    // 100000 still fits and is divided as it is. Scaling down once would already turn the divisor
    // 3 into 0.
    EXPECT_FLOAT_EQ(GlobalMethod::DivisionMethod(BigInteger(100000), BigInteger(3)), 100000.0f / 3.0f);
    EXPECT_FLOAT_EQ(GlobalMethod::DivisionMethod(BigInteger(30000000000LL), BigInteger(10000000000LL)), 3.0f);
    // 123456 / 10 = 12345 and 1000 / 10 = 100.
    EXPECT_FLOAT_EQ(GlobalMethod::DivisionMethod(BigInteger(123456), BigInteger(1000)), 123.45f);
    // Both numbers lose the same number of digits, so the ratio of 3 survives however large they
    // are.
    EXPECT_FLOAT_EQ(GlobalMethod::DivisionMethod(Pow10(50) * 3, Pow10(50)), 3.0f);
    EXPECT_EQ(log.Count("除0") + log.Count("计算有误"), 0u);

    EXPECT_EQ(GlobalMethod::DivisionMethod(BigInteger(5), BigInteger(0)), 0.0f);
    // The divisor vanishes when scaled down with the dividend.
    EXPECT_EQ(GlobalMethod::DivisionMethod(Pow10(12), BigInteger(5)), 0.0f);
    EXPECT_EQ(log.Count("除0"), 2u);
    // A dividend this large ends with a different message: the calculation is reported as failed,
    // still with 0 as the answer.
    EXPECT_EQ(GlobalMethod::DivisionMethod(Pow10(110), BigInteger(5)), 0.0f);
    EXPECT_EQ(log.Count("计算有误"), 1u);
    // The float divisor is cut to a whole number first: 10 / 4 = 2.5, where 4.9 itself would give
    // about 2.04.
    EXPECT_FLOAT_EQ(GlobalMethod::DivisionMethod_getFloat(BigInteger(10), 4.9f), 2.5f);
}

TEST_F(HelpersTest, RangeBigIntStaysWithinItsBounds) {
    engine::LogCapture log;
    // Many seeds, because a single draw could stay within the bounds by chance. Both bounds are
    // allowed as results.
    for (uint64_t seed = 0; seed < 200; ++seed) {
        engine::Random::Seed(seed);
        const BigInteger v = GlobalMethod::Range_BigInt(BigInteger(100), BigInteger(1000));
        EXPECT_GE(v, BigInteger(100));
        EXPECT_LE(v, BigInteger(1000));
    }
    // Spans beyond the int range draw steps of at most 2147483646.
    engine::Random::Seed(3);
    const BigInteger huge = GlobalMethod::Range_BigInt(BigInteger(0), Pow10(30));
    // At most nine steps are added up, so the draw stays far below the upper bound of 10^30.
    EXPECT_LE(huge, BigInteger(9LL * 2147483646LL));
    EXPECT_EQ(GlobalMethod::Range_BigInt(BigInteger(5), BigInteger(5)), BigInteger(5));
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0u);

    engine::Random::Seed(11);
    const BigInteger a = GlobalMethod::Range_BigInt(BigInteger(0), BigInteger(1000000));
    // The same seed must repeat the same draw, so the range has to take its numbers from
    // engine::Random.
    engine::Random::Seed(11);
    EXPECT_EQ(GlobalMethod::Range_BigInt(BigInteger(0), BigInteger(1000000)), a);
}

TEST_F(HelpersTest, RangeBigIntRejectsNegativeAndReversedBounds) {
    engine::LogCapture log;
    EXPECT_EQ(GlobalMethod::Range_BigInt(BigInteger(-1), BigInteger(10)), BigInteger(0));
    // These bounds are reversed as well as negative. The negative check answers first, with 0, and
    // the reversed message is not logged for them.
    EXPECT_EQ(GlobalMethod::Range_BigInt(BigInteger(1), BigInteger(-10)), BigInteger(0));
    EXPECT_EQ(log.Count("为负数"), 2u);
    // Reversed bounds that are not negative give back the first bound.
    EXPECT_EQ(GlobalMethod::Range_BigInt(BigInteger(50), BigInteger(10)), BigInteger(50));
    EXPECT_EQ(log.Count("最大值小于最小值"), 1u);
}

// Hours appear from 3660 s on, not from 3600 s: 3659 s is still 60:59. Hours have at least two
// digits and grow beyond that when needed.
TEST_F(HelpersTest, DurationTexts) {
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"},      {59, "00:59"},       {61, "01:01"},          {3599, "59:59"},
        {3659, "60:59"},   {3660, "01:01:00"},  {86399, "23:59:59"},    {360000, "100:00:00"},
        {-5, "00:00"},  // negative remaining time shows as zero
    };
    for (const auto& [t, text] : cases) EXPECT_EQ(GlobalMethod::TimeToString(t), text) << t;
    EXPECT_EQ(GlobalMethod::TimeToString(59.9f), "00:59");  // truncated first
    EXPECT_EQ(GlobalMethod::TimeToString(3660.5f), "01:01:00");
    // Converting NaN to an int is undefined in C++, so it has to be caught before the cut to whole
    // seconds.
    EXPECT_EQ(GlobalMethod::TimeToString(std::nanf("")), "00:00");
}

TEST_F(HelpersTest, DurationTextsWithTheLanguageWords) {
    auto texts = std::make_shared<LanguageData>();
    // The word for hours comes first and the word for minutes second. They must be installed
    // before the texts are made.
    texts->_languageData[1] = {"h", "min"};
    LanguageMgr::SetLanguageData(texts);
    const std::pair<int, const char*> cases[] = {
        {0, "0min"}, {125, "2min"}, {3659, "60min"}, {3660, "1h1min"}, {3720, "1h2min"}, {7199, "1h59min"}, {90000, "25h0min"},
    };
    // Seconds are dropped, so 125 s gives 2min and 7199 s gives 1h59min. The hours start at 3660 s
    // here too, and they are not turned into days: 90000 s is 25h0min.
    for (const auto& [t, text] : cases) EXPECT_EQ(GlobalMethod::TimeToString2(t), text) << t;
}
