#pragma once

#include <cstdint>

namespace PokerOdds {

// Compile-time rules on a 13-bit rank set (bit r = rank r, two = 0 ... ace = 12).
// The engine's lookup tables are filled from these, so each rule exists once.
class RankSet {
  public:
    static constexpr uint32_t kAllRanks = 0x1FFF;
    static constexpr int kRanks = 13;
    static constexpr int kAce = 12;

    static constexpr int count(uint32_t ranks) {
        int n = 0;
        for (; ranks != 0; ranks &= ranks - 1) {
            ++n;
        }
        return n;
    }

    // The highest rank in the set; 0 for the empty set.
    static constexpr int highest(uint32_t ranks) {
        for (int rank = kAce; rank > 0; --rank) {
            if ((ranks >> rank) & 1) {
                return rank;
            }
        }
        return 0;
    }

    // The top rank of the highest run of five; 3 for the wheel A-2-3-4-5; else 0.
    static constexpr int straightTop(uint32_t ranks) {
        for (int top = kAce; top >= 4; --top) {
            const uint32_t run = 0x1Fu << (top - 4);
            if ((ranks & run) == run) {
                return top;
            }
        }
        const uint32_t wheel = (1u << kAce) | 0xF;
        return (ranks & wheel) == wheel ? 3 : 0;
    }

    // Up to five highest ranks packed four bits each, the highest in bits 16-19.
    static constexpr uint32_t topFive(uint32_t ranks) {
        uint32_t packed = 0;
        int shift = 16;
        for (int rank = kAce; rank >= 0 && shift >= 0; --rank) {
            if ((ranks >> rank) & 1) {
                packed |= static_cast<uint32_t>(rank) << shift;
                shift -= 4;
            }
        }
        return packed;
    }
};

}  // namespace PokerOdds
