#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

class JsonFields;

// The daily login reward state of the player record.
struct UserDailyRewardData {
    // File time (UTC) of the last claim; the creation time on a new account.
    std::int64_t DateLastLogin = 0;
    // Day number of the current streak.
    int DayStreak = 0;
    // Today's reward has already been claimed.
    bool IsReward = false;
    // The days since the last claim (1, or 2 for two and more) whose change of the streak
    // this record already holds, 0 after a claim: a later start in the same gap changes
    // nothing again. -1 in a record saved before it was kept.
    int DaysCounted = -1;

    nlohmann::ordered_json toJson() const;
    void readJson(const JsonFields& fields);
};
