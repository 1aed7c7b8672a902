#pragma once

#include <cstdint>
#include <vector>

// One paying line of a spin.
struct LineWin {
    // The PayLineType of the line.
    int id = -1;
    // For reels A, B, ... in order, the 0-based row of each matching symbol.
    std::vector<int> symbols;
    std::int64_t moneyWin = 0;
    // Five jackpot symbols: moneyWin is the jackpot amount, not a multiple of the stake.
    bool jackpot = false;
};
