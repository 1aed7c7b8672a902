#pragma once

#include <cstdint>
#include <vector>

#include "economy/DailyRewardModel.h"

// The daily calendar's cycle of seven days, read from the player's day streak: the
// days of this cycle already collected, the day due today and what it pays. The day
// after the seventh is day one of a new cycle.
class DailyRewardCycle {
  public:
    static constexpr int kDaysInCycle = 7;

    enum class DayState { Collected, Due, Ahead };

    // rows: the calendar's days, as "Configs/DailyReward/DailyConfigs" lists them.
    DailyRewardCycle(int dayStreak, std::vector<DailyRewardModel> rows);

    int collectedDays() const { return collected_; }
    int dueDay() const { return collected_ + 1; }
    DayState stateOf(int day) const;
    // Nothing when the calendar has no row for the day due.
    std::int64_t dueReward() const;

  private:
    int collected_;
    std::vector<DailyRewardModel> rows_;
};
