#pragma once

// Keys and amounts of the player's statistics.
class UserStatisticsConfigs {
  public:
    static constexpr const char* STATISTICS_MONEY = "Money";
    static constexpr const char* STATISTICS_AVARTAR = "Avartar";
    // Store key set to 1 once the player acted on the rate dialog.
    static constexpr const char* KEY_RATE = "KEY_RATE";
    // Free wheel spins granted per day.
    static constexpr int TICKET_WHEEL = 3;
};
