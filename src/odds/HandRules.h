#pragma once

#include <cstdint>

namespace PokerOdds {

// The hand value rules step by step on the four suits' rank sets, for five to seven
// cards. Hand::Evaluate answers seven cards from tables built with these rules.
class HandRules {
  public:
    static uint32_t evaluate(uint64_t cards, int numberOfCards);
    // The flush or straight flush made by one suit holding five or more ranks.
    static uint32_t flushValue(uint32_t suitRanks);
};

}  // namespace PokerOdds
