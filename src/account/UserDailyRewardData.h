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

    nlohmann::ordered_json toJson() const;
    void readJson(const JsonFields& fields);
};
