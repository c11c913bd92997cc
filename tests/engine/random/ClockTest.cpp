/*
 * Exercises a process-wide clock in its three states: following the system, following it at an
 * offset, and standing at a set time that moves by explicit steps. Advancing freezes a running
 * clock first, while shifting leaves it running. The state is static, so the fixture returns the
 * clock to the system after each test and keeps a frozen time out of the next one.
 */
#include <gtest/gtest.h>

#include "engine/Clock.h"

namespace engine {
namespace {

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { Clock::UseSystem(); }
};

TEST_F(ClockTest, SetClockStandsStillAndAdvances) {
    Clock::Set(DateTime(2026, 12, 31, 23, 59, 30, DateTimeKind::Utc));
    EXPECT_TRUE(Clock::IsSet());
    EXPECT_EQ(Clock::Now().ToString(), "2026/12/31 23:59:30");
    EXPECT_EQ(Clock::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(Clock::Now().Ticks(), Clock::UtcNow().Ticks());   // local is UTC here
    EXPECT_EQ(Clock::Now(), Clock::Now());
    Clock::Advance(45);
    // 45 s on top of 23:59:30 carries through minute, hour, day, month and year in one step.
    EXPECT_EQ(Clock::Now().ToString(), "2027/01/01 00:00:15");
    Clock::Advance(TimeSpan::FromDays(-1));
    EXPECT_EQ(Clock::Now().ToString(), "2026/12/31 00:00:15");
}

TEST_F(ClockTest, SystemClockAndFreezingOnAdvance) {
    Clock::UseSystem();
    EXPECT_FALSE(Clock::IsSet());
    DateTime before = Clock::Now();
    EXPECT_GE(before.Year(), 2024);
    Clock::Advance(3600);   // freezes at system time + 1 h
    EXPECT_TRUE(Clock::IsSet());
    TimeSpan ahead = Clock::Now() - before;
    EXPECT_GE(ahead.TotalSeconds(), 3600);
    // The 600 s of slack absorbs whatever real time passes between the two readings.
    EXPECT_LT(ahead.TotalSeconds(), 3600 + 600);
}

TEST_F(ClockTest, ShiftKeepsTheSystemClockRunningAtAnOffsetOrAdvancesASetOne) {
    Clock::UseSystem();
    const DateTime before = Clock::Now();
    Clock::Shift(-3 * 3600.0);
    EXPECT_FALSE(Clock::IsSet()) << "still the running system clock";
    const double behind = (before - Clock::Now()).TotalSeconds();
    EXPECT_GT(behind, 3 * 3600.0 - 600);
    // The clock keeps running between the readings, which can only narrow the 10800 s gap.
    EXPECT_LE(behind, 3 * 3600.0);
    Clock::Shift(3 * 3600.0 + 60);
    // Shifts add up: -10800 + 10860 leaves the clock 60 s ahead.
    EXPECT_GE((Clock::Now() - before).TotalSeconds(), 60);
    Clock::UseSystem();
    EXPECT_LT((Clock::Now() - before).TotalSeconds(), 600) << "the offset goes with UseSystem";
    Clock::Set(DateTime(2030, 1, 1, 0, 0, 0));
    Clock::Shift(90);
    EXPECT_EQ(Clock::Now().ToString(), "2030/01/01 00:01:30");
}

TEST_F(ClockTest, SecureClockFollowsClock) {
    SecureClock::Init();
    EXPECT_TRUE(SecureClock::IsReady());
    Clock::Set(DateTime(2030, 6, 1, 12, 0, 0));
    EXPECT_EQ(SecureClock::Now().ToString(), "2030/06/01 12:00:00");
    Clock::Advance(1.5);
    EXPECT_EQ(SecureClock::Now().Millisecond(), 500);
}

}  // namespace
}  // namespace engine
