#pragma once

#include <cstdint>
#include <vector>

#include "cards/PokerHandType.h"
#include "poker/rules/PokerBetType.h"
#include "poker/rules/PokerPot.h"

// A bet that nobody matched, handed back to its owner when its round closed.
struct PokerReturnedBet {
    int playerId = -1;
    std::int64_t amount = 0;
};

// One payment at the end of a hand, in the order the table pays them.
struct PokerPayout {
    int playerId = -1;
    std::int64_t amount = 0;
    // The player's chips once this payment is added.
    std::int64_t chipAfter = 0;
    // What the hand won with; ERROR when everyone else folded (no cards shown).
    PokerHandType handType = PokerHandType::ERROR;
    // The best five card ids, best first; empty when everyone else folded.
    std::vector<int> bestCards;
};

// A player's hand at the showdown.
struct PokerShownHand {
    int playerId = -1;
    PokerHandType handType = PokerHandType::ERROR;
    std::vector<int> bestCards;
};

// What the end of a hand did.
struct PokerHandResult {
    // True when everyone else folded: no board was completed and no cards are shown.
    bool fastEnd = false;
    // Community card ids dealt to complete the board (a run-out), in order.
    std::vector<int> newCards;
    // The pots as they were paid, winners set.
    std::vector<PokerPot> pots;
    std::vector<PokerPayout> payouts;
    // Every player still in at the showdown, clockwise from the dealer.
    std::vector<PokerShownHand> shownHands;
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
