#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "poker/rules/PokerHandHistoryReader.h"

// Plays a hand history back by the plain rules of no-limit hold'em, independently of the
// table's own code: contributions in layers, uncalled chips back to their owner, each
// layer to the best hands among the players still in who reached it (a layer nobody
// still in reached goes to the best hand still in), odd chips from the first player
// after the dealer. Hands are valued by the odds engine's evaluator.
class HistoryReplay {
  public:
    struct Result {
        std::vector<std::int64_t> finishingStacks;
        std::string error;  // the first action that breaks the rules; empty when none
    };

    static Result replay(const PokerHandHistoryReader::Hand& hand);
};
