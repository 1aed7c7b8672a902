/*
 * Checks the elapsed-time rules, daily reward count, log lines and time formatting of
 * MomentManager against a clock the tests control. The fixture redirects two process-wide hooks,
 * the time provider and the rule log sink, and puts both back when it is destroyed. Most cases
 * store the instant kOld, set "now" to kOld plus an offset in ticks, and compare the result with a
 * table row.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "base/RuleLog.h"
#include "time/MomentManager.h"

namespace {

constexpr std::int64_t kSecond = MomentManager::kTicksPerSecond;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
// 2024-03-10 12:00:00 UTC.
constexpr std::int64_t kOld = MomentManager::kUnixEpochFileTime + 1'710'072'000LL * kSecond;

// Fixes "now" and captures the rule log for one test.
class MomentManagerTest : public ::testing::Test {
  protected:
    MomentManagerTest() {
        RuleLog::setSink([this](RuleLog::Level level, const std::string& text) {
            lines.emplace_back(level, text);
        });
    }
    // Both hooks are static and outlive the fixture. The sink holds this object's address, so
    // leaving it set would make a later log line write into a destroyed vector.
    ~MomentManagerTest() override {
        MomentManager::setNowProvider({});
        RuleLog::setSink({});
    }
    // The instant is captured by value, so the clock stands still until the next call.
    void setNow(std::int64_t fileTime) {
        MomentManager::setNowProvider([fileTime] { return fileTime; });
    }

    std::vector<std::pair<RuleLog::Level, std::string>> lines;
};

// A wait is over once the elapsed time reaches the value, boundary included: 59 min 59 s is short
// of 60 minutes, 60 min is enough. One hour fails a wait of 1.5 hours and two hours pass it. A
// negative elapsed time never passes.
TEST_F(MomentManagerTest, CanMommentCountsWholeUnits) {
    struct Case {
        std::int64_t elapsed;
        float value;
        TypeDate type;
        bool expected;
    };
    const Case cases[] = {
        {59 * kMinute + 59 * kSecond, 60, TypeDate::MINUTES, false},
        {60 * kMinute, 60, TypeDate::MINUTES, true},
        {61 * kMinute, 60, TypeDate::MINUTES, true},
        {5 * kHour, 60, TypeDate::MINUTES, true},
        {kSecond - 1, 1, TypeDate::SECOND, false},
        {kSecond, 1, TypeDate::SECOND, true},
        {kHour - 1, 1, TypeDate::HOURS, false},
        {2 * kHour, 1.5f, TypeDate::HOURS, true},
        {kHour, 1.5f, TypeDate::HOURS, false},
        {24 * kHour - 1, 1, TypeDate::DAY, false},
        {24 * kHour, 1, TypeDate::DAY, true},
        // The device clock was set back before the stored instant.
        {-3 * kHour, 60, TypeDate::MINUTES, false},
        {-kSecond, 0.5f, TypeDate::SECOND, false},
    };
    for (const Case& c : cases) {
        setNow(kOld + c.elapsed);
        // Starts at -1 so that, in the rows with no negative elapsed time, an output left
        // unwritten shows up in the comparison below.
        double second = -1;
        EXPECT_EQ(MomentManager::CanMomment(kOld, c.value, c.type, second), c.expected)
            << "elapsed ticks " << c.elapsed << ", value " << c.value;
        // The output keeps its fraction and its sign: three hours back must give -10800.
        EXPECT_DOUBLE_EQ(second, static_cast<double>(c.elapsed) / kSecond);
    }
}

TEST_F(MomentManagerTest, CheckDailyRewardCountsDays) {
    // Days are full spans of 24 hours, not calendar dates: 23 h 59 min after noon is already the
    // next date but still counts 0. The count stops at 2, even after 500 hours, and does not go
    // below 0.
    const std::pair<std::int64_t, int> cases[] = {
        {0, 0},
        {23 * kHour + 59 * kMinute, 0},
        {24 * kHour, 1},
        {30 * kHour, 1},
        {47 * kHour + 59 * kMinute, 1},
        {48 * kHour, 2},
        {500 * kHour, 2},
        {-30 * kHour, 0},
        {-500 * kHour, 0},
    };
    for (const auto& [elapsed, expected] : cases) {
        setNow(kOld + elapsed);
        EXPECT_EQ(MomentManager::CheckDailyReward(kOld), expected) << "elapsed ticks " << elapsed;
    }
}

TEST_F(MomentManagerTest, AbsurdStoredInstantsDoNotOverflow) {
    setNow(kOld);
    double second = 0;
    // "Now" minus the smallest 64-bit value does not fit in 64 bits, so a plain subtraction would
    // overflow; the reported seconds must still come out positive.
    EXPECT_TRUE(MomentManager::CanMomment(std::numeric_limits<std::int64_t>::min(), 1,
                                          TypeDate::DAY, second));
    EXPECT_GT(second, 0);
    EXPECT_FALSE(MomentManager::CanMomment(std::numeric_limits<std::int64_t>::max(), 1,
                                           TypeDate::SECOND, second));
    EXPECT_LT(second, 0);
    EXPECT_EQ(MomentManager::CheckDailyReward(0), 2);  // a record that never stored a date
    EXPECT_EQ(MomentManager::CheckDailyReward(std::numeric_limits<std::int64_t>::max()), 0);
}

TEST_F(MomentManagerTest, WritesTheLastAndCurrentDayLines) {
    setNow(kOld + 90 * kMinute + 5 * kSecond);
    MomentManager::CheckDailyReward(kOld);
    const std::vector<std::pair<RuleLog::Level, std::string>> expected = {
        {RuleLog::Level::Debug, "LastDay: 2024-03-10 12:00:00"},
        {RuleLog::Level::Debug, "CurrDay: 2024-03-10 13:30:05"},
    };
    // Compares the whole log, so an extra line, a different level or a swapped order fails too.
    EXPECT_EQ(lines, expected);
}

TEST_F(MomentManagerTest, FormatsFileTimesAcrossTheCalendar) {
    // File time 0 is the start of 1601. Instants before 1970 must format as well, and the single
    // extra tick in the last row must be dropped, not rounded up.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "1601-01-01 00:00:00"},
        {MomentManager::kUnixEpochFileTime, "1970-01-01 00:00:00"},
        {MomentManager::kUnixEpochFileTime - kSecond, "1969-12-31 23:59:59"},
        // 2024-02-29, a leap day.
        {MomentManager::kUnixEpochFileTime + 1'709'164'800LL * kSecond + 1, "2024-02-29 00:00:00"},
    };
    for (const auto& [fileTime, expected] : cases)
        EXPECT_EQ(MomentManager::formatFileTime(fileTime), expected);
}

TEST_F(MomentManagerTest, ConvertTimeToStringShowsTheWholeWait) {
    // Hours run on past 24 instead of turning into days, fractions are cut off (59.9 gives 59 s),
    // and a negative wait shows its magnitude. Huge values stop at 999999 hours, while infinity
    // and NaN show zero.
    const std::pair<double, const char*> cases[] = {
        {0, "00:00:00"},
        {3547, "00:59:07"},
        {3600, "01:00:00"},
        {59.9, "00:00:59"},
        {86'399, "23:59:59"},
        {86'400 + 61, "24:01:01"},
        {49 * 3'600 - 2, "48:59:58"},
        {1e30, "999999:00:00"},
        {-61, "00:01:01"},
        {std::numeric_limits<double>::infinity(), "00:00:00"},
        {std::numeric_limits<double>::quiet_NaN(), "00:00:00"},
    };
    for (const auto& [seconds, expected] : cases)
        EXPECT_EQ(MomentManager::ConvertTimeToString(seconds), expected) << seconds;
}

TEST_F(MomentManagerTest, NowFollowsTheProviderAndFallsBackToTheSystemClock) {
    // Half a second past the full second, to show that the fraction is dropped.
    setNow(MomentManager::kUnixEpochFileTime + 1'000 * kSecond + kSecond / 2);
    EXPECT_EQ(MomentManager::GetCurrentTimeSeconds(), 1'000);
    MomentManager::setNowProvider({});
    // Read before nowFileTime() so that it is a lower bound; the minute of slack below allows for
    // a slow run.
    const std::int64_t before = MomentManager::systemNowFileTime();
    const std::int64_t now = MomentManager::nowFileTime();
    EXPECT_GE(now, before);
    EXPECT_LT(now - before, 60 * kSecond);
}

}  // namespace
