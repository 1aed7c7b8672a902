#pragma once

#include <cstdint>
#include <vector>

#include "cards/PokerHandType.h"
#include "poker/rules/PokerBetResult.h"
#include "poker/rules/PokerPot.h"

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
