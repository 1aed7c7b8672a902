#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/RandomSource.h"

// One reel strip. The strip does not wrap: a spin stops it so that three neighbouring
// entries show, so its first entry only ever shows on top and its last only at the bottom.
struct ReelInfo {
    static constexpr int VISIBLE_ROWS = 3;
    using Window = std::array<int, VISIBLE_ROWS>;

    std::vector<std::int32_t> SymbolArray;
    // Kept as the file has it; the outcome never reads it.
    std::vector<std::int32_t> SymbolCount;

    // The three visible symbols, top to bottom, of a stop drawn uniformly from the strip.
    // Throws std::length_error when the strip is shorter than three entries.
    Window RandomSymbol(RandomSource& random) const;

    // How many different stops the strip has (its length minus two, never below 0).
    int StopCount() const;
    // The window of stop s, 0 <= s < StopCount(): entries s, s + 1, s + 2.
    Window WindowAt(int stop) const;
};
