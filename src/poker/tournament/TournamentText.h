#pragma once

#include <string>

// The tournament's localized texts, with "{0}" filled where a text has one.
class TournamentText {
  public:
    static constexpr int kNotEnoughMoneyTitle = 3100;
    static constexpr int kWatchVideoOffer = 3101;
    static constexpr int kVictory = 3102;
    static constexpr int kWin = 3103;
    static constexpr int kLose = 3104;
    static constexpr int kRank = 3105;
    static constexpr int kSecondPrize = 3106;
    static constexpr int kThirdPrize = 3107;
    static constexpr int kPlayers = 3108;
    static constexpr int kMinBet = 3109;

    static std::string get(int id);
    static std::string format(int id, const std::string& value);
};
