#pragma once

#include <cstdint>

#include "base/RandomSource.h"
#include "poker/rules/PokerLogic.h"
#include "poker/rules/PokerSeat.h"

// What a bot adds on its turn, from its chances against one random opponent.
class PokerBot {
  public:
    // The amount for PokerTable::bet: -1 folds, 0 checks, seat.minBet calls, more raises.
    // A bot whose opponent cannot win holds the best hand and raises to the round cap.
    static std::int64_t OnAutoBet(double playerWins, double opponentWins, const PokerSeat& seat,
                                  const PokerLogic& logic, RandomSource& random);

  private:
    static std::int64_t raiseAmount(double ratio, const PokerSeat& seat, const PokerLogic& logic,
                                    RandomSource& random);
};
