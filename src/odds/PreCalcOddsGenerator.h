#pragma once

#include <vector>

#include "odds/OddsCounts.h"

namespace PokerOdds {

// Recomputes the pre-flop rows by the full enumeration: for each of the 169 pocket classes
// one representative hand against every opponent pair and every five-card board.
class PreCalcOddsGenerator {
  public:
    static constexpr int kClasses = 169;

    // The counts of one class.
    static OddsCounts row(int pocketClass);
    // The counts of the given classes in order, spread over that many threads (0: one per
    // hardware thread).
    static std::vector<OddsCounts> rows(const std::vector<int>& pocketClasses,
                                        unsigned threads = 0);
    static std::vector<OddsCounts> allRows(unsigned threads = 0);
};

}  // namespace PokerOdds
