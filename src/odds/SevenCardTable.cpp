#include "odds/SevenCardTable.h"

#include <bit>
#include <vector>

#include "odds/HandRules.h"

namespace PokerOdds {

namespace {

constexpr int kMostCards = 7;

int digitSum(uint32_t code) {
    int sum = 0;
    for (; code != 0; code /= 5) {
        sum += static_cast<int>(code % 5);
    }
    return sum;
}

// Seven cards with the given rank counts and no flush: the cards in rank order take the
// suits in turn, so no suit gets more than two and equal ranks get different suits.
uint64_t cardsWithCounts(uint32_t lowCode, uint32_t highCode, int lowRanks) {
    uint64_t cards = 0;
    int dealt = 0;
    for (int rank = 0; rank < 13; ++rank) {
        uint32_t& code = rank < lowRanks ? lowCode : highCode;
        for (uint32_t count = code % 5; count > 0; --count, ++dealt) {
            cards |= uint64_t{1} << (rank + 13 * (dealt % 4));
        }
        code /= 5;
    }
    return cards;
}

}  // namespace

const SevenCardTable SevenCardTable::table;

SevenCardTable::SevenCardTable() {
    for (uint32_t ranks = 0; ranks < suitKeys.size(); ++ranks) {
        uint32_t key = 0;
        for (int rank = 0; rank < 13; ++rank) {
            if ((ranks >> rank) & 1) {
                key += rankWeight(rank);
            }
        }
        const bool flush = std::popcount(ranks) >= 5;
        suitKeys[ranks] = flush ? key | kFlushFlag : key;
        flushValues[ranks] = flush ? HandRules::flushValue(ranks) : 0;
    }

    // Low halves are ranked among those with the same number of cards; each high half
    // owns one block holding every low half that completes it to seven cards.
    std::array<std::vector<uint32_t>, kMostCards + 1> lowBySize;
    for (uint32_t code = 0; code < kLowCodes; ++code) {
        const int size = digitSum(code);
        if (size <= kMostCards) {
            lowIndex[code] = static_cast<uint16_t>(lowBySize[size].size());
            lowBySize[size].push_back(code);
        }
    }
    uint32_t offset = 0;
    for (uint32_t code = 0; code < kHighCodes; ++code) {
        const int size = digitSum(code);
        if (size > kMostCards) {
            continue;
        }
        highOffset[code] = static_cast<uint16_t>(offset);
        for (uint32_t low : lowBySize[kMostCards - size]) {
            const uint64_t cards = cardsWithCounts(low, code, kLowRanks);
            values[offset++] = HandRules::evaluate(cards, kMostCards);
        }
    }
}

uint32_t SevenCardTable::flushOf(uint64_t cards) const {
    for (int suit : {3, 0, 1, 2}) {
        const uint32_t ranks = (cards >> (13 * suit)) & 0x1FFF;
        if (suitKeys[ranks] & kFlushFlag) {
            return flushValues[ranks];
        }
    }
    return 0;
}

}  // namespace PokerOdds
