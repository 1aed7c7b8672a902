#pragma once

#include <vector>

// A seat's chances against one random opponent, from the odds engine: what a bot
// decides on and what the player's chance label shows.
class PokerBotOdds {
  public:
    struct Chances {
        // Percent of all outcomes won by the seat and by the opponent; ties count half.
        double playerWins = 0;
        double opponentWins = 0;
    };

    // holeIds: the two hole card ids; boardIds: zero to five community card ids. Cards
    // go to the engine as card text. An invalid set (a repeated card, a wrong count) is
    // logged and gives zero chances on both sides.
    static Chances Compute(const std::vector<int>& holeIds, const std::vector<int>& boardIds);
};
