/*
 * Table-driven checks of the GameUtils helpers that turn coins and durations into text, and of the
 * one that reads the time. The formatting cases need no engine, as each row goes straight from
 * input to expected string. The clock case builds an Engine, sets its clock and reads the time
 * back through GameUtils.
 */
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/services/Clock.h"
#include "shell/frame/GameUtils.h"

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

struct MoneyCase {
    std::int64_t amount;
    const char* text;
};

TEST(GameUtilsTest, ShortMoneyTruncatesToOneDecimalOfTheLargestUnitReached) {
    // The text is cut, not rounded, so 1999 gives 1.9K, and a zero decimal is dropped, so 1050
    // gives 1K. P is the last unit, hence 2500P. Negative amounts stay plain digits at any size.
    const MoneyCase cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1K"},
        {1050, "1K"},
        {1099, "1K"},
        {1100, "1.1K"},
        {1500, "1.5K"},
        {1999, "1.9K"},
        {999999, "999.9K"},
        {1000000, "1M"},
        {1234567, "1.2M"},
        {999999999, "999.9M"},
        {1000000000, "1B"},
        {1000000000000, "1T"},
        {1000000000000000, "1P"},
        {2500000000000000000, "2500P"},
        {kMax, "9223.3P"},
        {-1, "-1"},
        {-5000, "-5000"},
        {-1000000, "-1000000"},
        {kMin, "-9223372036854775808"},
    };
    for (const MoneyCase& c : cases)
        EXPECT_EQ(GameUtils::FormatMoney(c.amount), c.text) << c.amount;
}

TEST(GameUtilsTest, GroupedMoneyHasThreeDigitGroupsFromTheRight) {
    // A sign never counts as a digit: -999 gets no separator. kMin has no positive counterpart in
    // 64 bits, so its row guards against a plain negation.
    const MoneyCase cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1.000"},
        {100000, "100.000"},
        {1234567, "1.234.567"},
        {-1000, "-1.000"},
        {-999, "-999"},
        {kMax, "9.223.372.036.854.775.807"},
        {kMin, "-9.223.372.036.854.775.808"},
    };
    for (const MoneyCase& c : cases)
        EXPECT_EQ(GameUtils::FormatMoneyDot(c.amount, "."), c.text) << c.amount;
}

TEST(GameUtilsTest, GroupedMoneyTakesAnySeparatorOrNone) {
    EXPECT_EQ(GameUtils::FormatMoneyDot(1234567), "1234567");
    // The separator goes in whole, here two characters per gap.
    EXPECT_EQ(GameUtils::FormatMoneyDot(-1234567, ", "), "-1, 234, 567");
}

TEST(GameUtilsTest, DurationPatternShowsMinutesAndSecondsOfTheDuration) {
    struct Case {
        float seconds;
        const char* format;
        const char* text;
    };
    // Fractions are cut (5.9 shows 05) and the sign is dropped. 90061 is 86400 + 3600 + 60 + 1,
    // one of each component.
    const Case cases[] = {
        {0, "mm':'ss", "00:00"},
        {5.9f, "mm':'ss", "00:05"},
        {125, "mm':'ss", "02:05"},
        {3599, "mm':'ss", "59:59"},
        // Hours are a component of their own and not shown by this pattern.
        {3725, "mm':'ss", "02:05"},
        {3725, "hh\\:mm\\:ss", "01:02:05"},
        {90061, "d' day 'h':'m':'s", "1 day 1:1:1"},
        {-125, "mm':'ss", "02:05"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameUtils::ConvertFloatToTime(c.seconds, c.format), c.text)
            << c.seconds << " " << c.format;
}

TEST(GameUtilsTest, CurrentTimeIsTheEnginesClockInSecondsTruncatedTo32Bits) {
    // GetCurrentTimeSeconds takes no engine, yet it follows this one's clock.
    Engine engine(EngineConfig{});
    engine.clock().setNow(Clock::fileTimeFromUnixSeconds(1700000000));
    EXPECT_EQ(GameUtils::GetCurrentTimeSeconds(), 1700000000);
    // Past 2038 the count no longer fits a signed 32-bit int and wraps.
    engine.clock().setNow(Clock::fileTimeFromUnixSeconds((std::int64_t{1} << 32) + 5));
    EXPECT_EQ(GameUtils::GetCurrentTimeSeconds(), 5);
    // 2^31 sets just the sign bit of a 32-bit int, which reads as the lowest value.
    engine.clock().setNow(Clock::fileTimeFromUnixSeconds(std::int64_t{1} << 31));
    EXPECT_EQ(GameUtils::GetCurrentTimeSeconds(), std::numeric_limits<int>::min());
}

}  // namespace
