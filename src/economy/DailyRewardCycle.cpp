/*
 * Reduces a day streak to a place in the seven-day calendar, from which the due day, each day's
 * state and today's pay follow.
 */
#include "economy/DailyRewardCycle.h"

#include <utility>

// A streak of 9 leaves 2 days collected and day 3 due; -1 becomes (-1 + 7) % 7 = 6, so day 7 is
// due.
DailyRewardCycle::DailyRewardCycle(int dayStreak, std::vector<DailyRewardModel> rows)
    // A damaged record's negative streak counts like its positive remainder.
    : collected_(((dayStreak % kDaysInCycle) + kDaysInCycle) % kDaysInCycle),
      rows_(std::move(rows)) {}

DailyRewardCycle::DayState DailyRewardCycle::stateOf(int day) const {
    if (day == dueDay())
        return DayState::Due;
    return day <= collected_ ? DayState::Collected : DayState::Ahead;
}

std::int64_t DailyRewardCycle::dueReward() const {
    for (const DailyRewardModel& row : rows_) {
        if (row.day == dueDay())
            return row.money;
    }
    return 0;
}
