#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "slots/rules/LineWin.h"
#include "slots/rules/ReelInfo.h"

enum class WinType : int { NONE = -1, NORMAL = 0, JACKPOT = 1, FREE_SPIN = 2 };

// The five visible reels, reel A first, each top to bottom.
using SlotGrid = std::array<ReelInfo::Window, 5>;

// Everything one spin decided.
struct SlotDataResult {
    SlotGrid symbols{};
    WinType winType = WinType::NONE;
    // The paying lines, in the order the active paylines were given.
    std::vector<LineWin> lines;
    // The sum of the lines' wins, jackpot lines included.
    std::int64_t moneyWin = 0;
    // Free spins won by scatters; -1 when fewer than three scatters show.
    int freeSpin = 0;
};
