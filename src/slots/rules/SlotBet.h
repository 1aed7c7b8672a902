#pragma once

#include <cstdint>
#include <vector>

// What one spin is played at: the stake per line on the active paylines.
struct SlotBet {
    std::int64_t betInLine = 0;
    // The active payline ids.
    std::vector<int> lines;

    std::int64_t Total() const { return betInLine * static_cast<std::int64_t>(lines.size()); }
};
