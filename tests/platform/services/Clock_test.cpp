/*
 * Checks the conversions between unix seconds, system clock time points and file times, which
 * count ticks of 100 ns from 1601, and then a Clock object that can be fixed, shifted or left to
 * follow the system. The conversions are static and need no object. They round down and saturate
 * at the ends of their ranges instead of overflowing.
 */
#include "platform/services/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <vector>

namespace {

using std::chrono::system_clock;

TEST(Clock, ConvertsBetweenFileTimesUnixSecondsAndTimePoints) {
    struct Case {
        std::int64_t unixSeconds;
        std::int64_t fileTime;
    };
    // The epochs are 11644473600 seconds apart and a second has 10000000 ticks, so unix 0 becomes
    // 116444736000000000. Each pair is checked in both directions.
    const std::vector<Case> cases = {
        {0, 116444736000000000},
        {946684800, 125911584000000000},  // 2000-01-01 00:00 UTC
        {-11644473600, 0},                // 1601-01-01 00:00 UTC
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Clock::fileTimeFromUnixSeconds(c.unixSeconds), c.fileTime);
        EXPECT_EQ(Clock::unixSecondsFromFileTime(c.fileTime), c.unixSeconds);
    }
    const auto y2k = system_clock::time_point(std::chrono::seconds(946684800));
    EXPECT_EQ(Clock::fileTimeFromTimePoint(y2k), 125911584000000000);
    EXPECT_EQ(Clock::timePointFromFileTime(125911584000000000), y2k);
    // 1234567 microseconds are exactly 12345670 ticks, so the round trip loses nothing.
    const auto later = y2k + std::chrono::microseconds(1234567);
    EXPECT_EQ(Clock::timePointFromFileTime(Clock::fileTimeFromTimePoint(later)), later);
}

TEST(Clock, RoundsTowardsThePastAndClampsOutsideTheSystemRange) {
    // One tick before 1970 is still in 1969.
    EXPECT_EQ(Clock::unixSecondsFromFileTime(Clock::kUnixEpochFileTime - 1), -1);
    // One nanosecond is less than a tick; rounding towards zero would give the epoch itself
    // instead of the tick before it.
    EXPECT_EQ(Clock::fileTimeFromTimePoint(system_clock::time_point(std::chrono::nanoseconds(-1))),
              Clock::kUnixEpochFileTime - 1);
    // A stored 0 (year 1601) is before what the system clock can hold.
    EXPECT_EQ(Clock::timePointFromFileTime(0), system_clock::time_point::min());
    EXPECT_EQ(Clock::timePointFromFileTime(std::numeric_limits<std::int64_t>::max()),
              system_clock::time_point::max());
}

TEST(Clock, ConvertsAnyStoredValueWithoutOverflow) {
    // The highest file time holds 922337203685 whole seconds, and less 11644473600 that is unix
    // 910692730085. One second more would need 9223372036860000000 ticks, which no longer fits, so
    // the result stays at the last whole second.
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int64_t>::max();
    struct Case {
        std::int64_t given;
        std::int64_t expected;
    };
    // File times to unix seconds: exact at both ends.
    for (const Case& c : {Case{lowest, -933981677286}, Case{highest, 910692730085}})
        EXPECT_EQ(Clock::unixSecondsFromFileTime(c.given), c.expected) << c.given;
    // Unix seconds to file times: exact up to the last whole second a file time holds,
    // saturated beyond.
    for (const Case& c :
         {Case{910692730085, 9223372036850000000}, Case{910692730086, 9223372036850000000},
          Case{highest, 9223372036850000000}, Case{-933981677285, -9223372036850000000},
          Case{-933981677286, -9223372036850000000}, Case{lowest, -9223372036850000000}})
        EXPECT_EQ(Clock::fileTimeFromUnixSeconds(c.given), c.expected) << c.given;
    EXPECT_EQ(Clock::timePointFromFileTime(lowest), system_clock::time_point::min());
}

TEST(Clock, CanBeFixedAdvancedAndReturnedToTheSystemTime) {
    Clock clock;
    clock.setNow(125911584000000000);
    EXPECT_TRUE(clock.isFixed());
    EXPECT_EQ(clock.now(), 125911584000000000);
    EXPECT_EQ(clock.nowUnixSeconds(), 946684800);
    // Fractions of a second count: 1.5 seconds are 15000000 ticks.
    clock.advance(1.5);
    EXPECT_EQ(clock.now(), 125911584015000000);
    clock.advance(-3600);
    EXPECT_EQ(clock.now(), 125911584015000000 - 3600 * Clock::kTicksPerSecond);
    // Setting the time again replaces it outright; the earlier advances are not added.
    clock.setNow(7);
    EXPECT_EQ(clock.now(), 7);

    clock.useSystemTime();
    EXPECT_FALSE(clock.isFixed());
    const auto systemNow = [] { return Clock::fileTimeFromTimePoint(system_clock::now()); };
    // The system time is taken before and after the call, because it moves on between the lines.
    std::int64_t before = systemNow();
    std::int64_t now = clock.now();
    EXPECT_LE(before, now);
    EXPECT_LE(now, systemNow());

    // Moving the system clock forward, as a player changing the device time would.
    const std::int64_t day = 86400 * Clock::kTicksPerSecond;
    // On a clock that is not fixed, the advance acts as a lasting offset from the running system
    // time.
    clock.advance(86400);
    before = systemNow();
    now = clock.now();
    EXPECT_LE(before + day, now);
    EXPECT_LE(now, systemNow() + day);
}

}  // namespace
