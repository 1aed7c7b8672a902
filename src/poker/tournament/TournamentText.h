#pragma once

// The string ids of the tournament's texts; the ones with a value carry "{0}" for it
// (see Texts::fill).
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
};
