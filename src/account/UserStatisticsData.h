#pragma once

#include <nlohmann/json.hpp>

#include "account/UserGame777Data.h"
#include "account/UserPokerStatistics.h"

class JsonFields;

// Game statistics and the per-game timers of the player record.
struct UserStatisticsData {
    // Free lucky-wheel spins left today.
    int WheelLuckyTicket = 0;
    UserGame777Data MiniGame777;
    UserPokerStatistics PokerStatistics;
    // Fraction of the coins last chosen as a cash-table buy-in.
    float BuyInRate = 0;

    // Restarts the mini 777 timer now; the caller saves.
    void UpdateMini777(float minuteRemain, bool isSpin);

    nlohmann::ordered_json toJson() const;
    void readJson(const JsonFields& fields);
};
