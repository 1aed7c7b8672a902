/*
 * Checks how a day streak becomes a day in a seven-day reward cycle, which days count as
 * collected, due or ahead, and what the due day pays. The cycles are built straight from a streak
 * and a list of rewards, with no dialog or saved record.
 */
#include "economy/DailyRewardCycle.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using State = DailyRewardCycle::DayState;

// The calendar as the game ships it.
const std::vector<DailyRewardModel> kCalendar = {
    {1, 1000}, {2, 2000}, {3, 3000}, {4, 5000}, {5, 7500}, {6, 10000}, {7, 25000},
};

TEST(DailyRewardCycle, TheStreakGivesTheDayDueAndTheCycleRestartsAfterTheSeventh) {
    struct Case {
        int dayStreak;
        int due;
        std::int64_t reward;
        const char* days;  // day 1 to 7: C collected, D due, A ahead
    };
    // The due day is the streak modulo seven, plus one: 13 gives 6 + 1 = 7. The remainder must not
    // go negative, so -1 wraps to 6 and day 7. The largest 32-bit int leaves 1, hence day 2.
    const Case cases[] = {
        {0, 1, 1000, "DAAAAAA"},  {1, 2, 2000, "CDAAAAA"},
        {6, 7, 25000, "CCCCCCD"}, {7, 1, 1000, "DAAAAAA"},
        {8, 2, 2000, "CDAAAAA"},  {13, 7, 25000, "CCCCCCD"},
        {14, 1, 1000, "DAAAAAA"}, {-1, 7, 25000, "CCCCCCD"},  // a damaged negative streak
        {-7, 1, 1000, "DAAAAAA"}, {std::numeric_limits<int>::max(), 2, 2000, "CDAAAAA"},
    };
    const auto stateOf = [](char mark) {
        return mark == 'C' ? State::Collected : mark == 'D' ? State::Due : State::Ahead;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dayStreak);
        const DailyRewardCycle cycle(c.dayStreak, kCalendar);
        EXPECT_EQ(cycle.dueDay(), c.due);
        EXPECT_EQ(cycle.collectedDays(), c.due - 1);
        EXPECT_EQ(cycle.dueReward(), c.reward);
        for (int day = 1; day <= DailyRewardCycle::kDaysInCycle; ++day)
            EXPECT_EQ(cycle.stateOf(day), stateOf(c.days[day - 1])) << "day " << day;
    }
}

// Streak 3 makes day 4 due, which neither of the first two lists has. The last list is out of
// order: day 3 is found by its number, not by its position.
TEST(DailyRewardCycle, ADayMissingFromTheCalendarPaysNothing) {
    EXPECT_EQ(DailyRewardCycle(3, {}).dueReward(), 0);
    EXPECT_EQ(DailyRewardCycle(3, {{1, 1000}, {2, 2000}, {3, 3000}}).dueReward(), 0);
    EXPECT_EQ(DailyRewardCycle(2, {{3, 3000}, {1, 1000}}).dueReward(), 3000);
}

}  // namespace
