#pragma once

#include <cstdint>
#include <vector>

#include "poker/rules/PokerBetType.h"

// A bet that nobody matched, handed back to its owner when its round closed.
struct PokerReturnedBet {
    int playerId = -1;
    std::int64_t amount = 0;
};

// What one action did, for the table to animate.
struct PokerBetResult {
    // False when no hand is in play or it is not that player's turn; nothing changed.
    bool accepted = false;
    PokerBetType betType = PokerBetType::NONE;
    // Chips put in by this action.
    std::int64_t amount = 0;
    // The player's chips and round total after it.
    std::int64_t chip = 0;
    std::int64_t chipBetInRound = 0;

    // Only one player is left: call finishHand() (every pot goes to him).
    bool fastEnd = false;
    // The action closed the betting round: its bets are in the pots now.
    bool roundClosed = false;
    // Bets nobody matched, handed back when the round closed.
    std::vector<PokerReturnedBet> returned;
    // Community card ids the new round dealt (3, 1 or 1; none after the river).
    std::vector<int> newCards;
    // No more betting in this hand: call finishHand() for the showdown.
    bool handFinished = false;

    // Whose turn it is now, -1 when none, with what he has to add to call.
    int nextPlayerId = -1;
    std::int64_t nextMinBet = 0;
    // Seconds before the next turn starts: 1 after a new round, else 0.
    float turnDelay = 0;
};
