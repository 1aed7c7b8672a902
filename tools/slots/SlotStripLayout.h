#pragma once

#include <cstdint>
#include <vector>

// Lays a reel strip out from how many of each symbol it holds, spreading every symbol
// evenly along the strip, deterministically. Scatters go first and never closer than
// three entries, so one window never shows two.
class SlotStripLayout {
  public:
    static constexpr int SCATTER = 2;
    static constexpr int MIN_SCATTER_GAP = 3;

    struct Count {
        int symbol = 0;
        int count = 0;
        // Copies stand in blocks of this many (a stack fills a whole column at times).
        int stack = 1;
    };

    // In the order they are placed after the scatters. Throws std::invalid_argument when
    // the scatters cannot be kept apart or a count is not a whole number of stacks.
    static std::vector<std::int32_t> Lay(const std::vector<Count>& counts);
    // The strip with its first two entries again at its end, so that the windows go round
    // it as on a real reel: every row then shows each entry of the loop at one stop, and
    // every payline, whatever its rows, returns the same. Throws std::invalid_argument
    // when scatters at its two ends would come too close round the loop.
    static std::vector<std::int32_t> Closed(std::vector<std::int32_t> strip);
};
