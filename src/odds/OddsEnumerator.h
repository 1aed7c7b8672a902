#pragma once

#include <cstdint>

#include "odds/OddsCounts.h"

namespace PokerOdds {

// The exact enumeration behind the odds queries: every opponent pocket pair from the
// unseen cards times every completion of the board, ties as halves. Rather than
// evaluating each of them, completions are grouped by what decides their outcomes (the
// ranks, and the one suit that can still make a flush together with its cards), and for
// each group the opponents are counted by rank pair, so only the few opponent hands
// that hold flush cards are looked at one by one. Groups of the same ranks in other suits
// share one count by rank pair and only correct their suited pairs.
class OddsEnumerator {
  public:
    // ourcards: two cards; board: zero to five other cards. Allocates nothing per outcome;
    // safe to call from several threads at once.
    static OddsCounts count(uint64_t ourcards, uint64_t board);

    // Outcomes of a query with that many board cards (2,097,572,400 for none).
    static uint64_t outcomeCount(int boardCards);
};

}  // namespace PokerOdds
