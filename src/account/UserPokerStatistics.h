#pragma once

#include <nlohmann/json.hpp>

class JsonFields;

// Poker hands finished and won by the player (counted as floats, as stored).
struct UserPokerStatistics {
    float TotalMatch = 0;
    float TotalWinMatch = 0;

    void WinMatch();
    void EndMatch(bool isWin);
    void EndMatch();

    nlohmann::ordered_json toJson() const;
    void readJson(const JsonFields& fields);
};
