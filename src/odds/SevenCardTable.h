#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace PokerOdds {

// Seven-card hand values in a few table reads. A rank multiset is keyed by the sum of its
// cards' rank weights (base-5 digits: the count of each rank, ranks 0-6 in the low 17
// bits, ranks 7-12 above), so a mask's key is the sum of its four suits' keys. Without a
// flush the value depends on the rank multiset alone; the key is split in two halves whose
// small tables rank the multiset among all 49,205 of seven cards.
class SevenCardTable {
  public:
    static constexpr uint32_t kFlushFlag = 0x80000000;

    // Built while the program starts, before main, so reading it needs no guard.
    static const SevenCardTable& instance() { return table; }

    static constexpr uint32_t rankWeight(int rank) {
        uint32_t weight = 1;
        for (int i = rank < kLowRanks ? rank : rank - kLowRanks; i > 0; --i) {
            weight *= 5;
        }
        return rank < kLowRanks ? weight : weight << kHighShift;
    }

    // The summed rank weights of a 13-bit rank set, with kFlushFlag when it holds five or
    // more ranks (a flush; only one suit of seven cards can).
    uint32_t suitKey(uint32_t ranks) const { return suitKeys[ranks]; }
    // The value of seven cards without a flush, from the key of their ranks.
    uint32_t rankValue(uint32_t key) const {
        return values[highOffset[key >> kHighShift] + lowIndex[key & kLowMask]];
    }
    // The flush or straight flush of a suit holding five or more ranks.
    uint32_t flushValue(uint32_t ranks) const { return flushValues[ranks]; }

    // The value of a mask of exactly seven cards. Any other mask of the 52 cards gives some
    // value without reading outside the tables.
    uint32_t evaluate(uint64_t cards) const {
        const uint32_t key = suitKeys[cards & 0x1FFF] + suitKeys[(cards >> 13) & 0x1FFF] +
                             suitKeys[(cards >> 26) & 0x1FFF] + suitKeys[cards >> 39];
        if (key & kFlushFlag) [[unlikely]] {
            return flushOf(cards);
        }
        return values[std::size_t{highOffset[key >> kHighShift]} + lowIndex[key & kLowMask]];
    }

  private:
    static constexpr int kLowRanks = 7;
    static constexpr int kHighShift = 17;
    static constexpr uint32_t kLowMask = (1u << kHighShift) - 1;
    static constexpr int kLowCodes = 78125;   // 5^7
    static constexpr int kHighCodes = 15625;  // 5^6
    static constexpr int kMultisets = 49205;  // rank multisets of seven cards
    // Keys of masks that are not seven cards may index past the last block, by less than
    // the 1520 low halves of seven cards.
    static constexpr int kPadding = 1520;

    static const SevenCardTable table;

    SevenCardTable();
    uint32_t flushOf(uint64_t cards) const;

    std::array<uint32_t, 8192> suitKeys{};
    std::array<uint32_t, 8192> flushValues{};
    // Sized for every key without the flush flag, so no mask reads past them; the entries
    // of seven-card keys come first.
    std::array<uint16_t, kLowMask + 1> lowIndex{};
    std::array<uint16_t, (kFlushFlag >> kHighShift)> highOffset{};
    std::array<uint32_t, kMultisets + kPadding> values{};
};

}  // namespace PokerOdds
