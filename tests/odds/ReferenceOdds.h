/*
 * Works out poker hand values and two-player odds by brute force, to set against the engine's
 * results. bestFiveValue unpacks a card mask and keeps the highest fiveCardValue over its
 * five-card choices; enumerate deals out opponent pairs and board completions and tallies them in
 * an OddsCounts. It takes its seven-card values from Hand::Evaluate, so it tests the counting and
 * not the evaluation. Cards are numbered 0 to 51, with rank card % 13 and suit card / 13, and a
 * mask holds one bit per card.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

#include "odds/Hand.h"
#include "odds/OddsCounts.h"

// Slow, plainly written counterparts of the engine, for comparing against it.
namespace ReferenceOdds {

using PokerOdds::Hand;

// A five-card hand valued directly from its ranks and suits, packed like Hand values.
inline uint32_t fiveCardValue(const std::array<int, 5>& cards) {
    std::array<int, 13> count{};
    bool flush = true;
    uint32_t ranks = 0;
    for (int card : cards) {
        ++count[card % 13];
        ranks |= 1u << (card % 13);
        flush = flush && card / 13 == cards[0] / 13;
    }
    // Zero can mean "no straight" because the lowest one, five high, has top rank 3.
    int straightTop = 0;
    for (int top = 12; top >= 4 && straightTop == 0; --top) {
        if (((ranks >> (top - 4)) & 0x1F) == 0x1F) {
            straightTop = top;
        }
    }
    // The ace plays low: 0x100F is bit 12 with bits 0 to 3. Equality is enough, as five cards
    // cannot add another rank.
    if (straightTop == 0 && ranks == 0x100F) {
        straightTop = 3;
    }
    // Ranks ordered by how often they occur, then by rank.
    std::vector<std::pair<int, int>> groups;
    for (int rank = 12; rank >= 0; --rank) {
        if (count[rank] > 0) {
            groups.push_back({count[rank], rank});
        }
    }
    // Stability keeps higher ranks first among equal counts. Ranks 3, 3, 7, 7, 11 start as 11, 7,
    // 3 and end as 7, 3, 11: high pair, low pair, kicker.
    std::stable_sort(groups.begin(), groups.end(),
                     [](auto a, auto b) { return a.first > b.first; });
    auto fields = [&](uint32_t type, std::size_t n) {
        uint32_t value = type << 24;
        for (std::size_t i = 0; i < n; ++i) {
            // Four bits per rank from bit 16 down; the two pairs above give 0x02073B00.
            value |= static_cast<uint32_t>(groups[i].second) << (16 - 4 * i);
        }
        return value;
    };
    // Types are tested from strongest to weakest, so the first match decides. A straight stores
    // its top alone, since groups would put a low ace first.
    if (flush && straightTop) {
        return (8u << 24) | (static_cast<uint32_t>(straightTop) << 16);
    }
    if (groups[0].first == 4) {
        return fields(7, 2);
    }
    if (groups[0].first == 3 && groups[1].first == 2) {
        return fields(6, 2);
    }
    if (flush) {
        return fields(5, 5);
    }
    if (straightTop) {
        return (4u << 24) | (static_cast<uint32_t>(straightTop) << 16);
    }
    if (groups[0].first == 3) {
        return fields(3, 3);
    }
    if (groups[0].first == 2 && groups[1].first == 2) {
        return fields(2, 3);
    }
    if (groups[0].first == 2) {
        return fields(1, 4);
    }
    return fields(0, 5);
}

// The best five-card value within the cards of the mask.
inline uint32_t bestFiveValue(uint64_t mask) {
    std::vector<int> cards;
    for (int card = 0; card < 52; ++card) {
        if ((mask >> card) & 1) {
            cards.push_back(card);
        }
    }
    const int n = static_cast<int>(cards.size());
    // Stays 0 for fewer than five cards; seven cards give 21 picks.
    uint32_t best = 0;
    std::array<int, 5> pick{};
    for (int a = 0; a < n; ++a) {
        for (int b = a + 1; b < n; ++b) {
            for (int c = b + 1; c < n; ++c) {
                for (int d = c + 1; d < n; ++d) {
                    for (int e = d + 1; e < n; ++e) {
                        pick = {cards[a], cards[b], cards[c], cards[d], cards[e]};
                        best = std::max(best, fiveCardValue(pick));
                    }
                }
            }
        }
    }
    return best;
}

// Every opponent pair, then every completion, one outcome at a time, as plain loops
// (the seven-card values themselves are checked against bestFiveValue elsewhere).
inline PokerOdds::OddsCounts enumerate(uint64_t ourcards, uint64_t board) {
    PokerOdds::OddsCounts counts;
    for (uint64_t opponent : Hand::Hands(0, ourcards | board, 2)) {
        for (uint64_t full : Hand::Hands(board, opponent | ourcards, 5)) {
            const uint32_t ours = Hand::Evaluate(full | ourcards, 7);
            const uint32_t theirs = Hand::Evaluate(full | opponent, 7);
            if (ours > theirs) {
                // A win is two halves and a tie one for each side, so every outcome adds two in
                // total.
                counts.playerHalves[Hand::HandType(ours)] += 2;
            } else if (ours == theirs) {
                ++counts.playerHalves[Hand::HandType(ours)];
                ++counts.opponentHalves[Hand::HandType(ours)];
            } else {
                counts.opponentHalves[Hand::HandType(theirs)] += 2;
            }
            ++counts.outcomes;
        }
    }
    return counts;
}

// n different random cards.
inline uint64_t randomCards(std::mt19937_64& random, int n, uint64_t dead = 0) {
    uint64_t mask = 0;
    while (n > 0) {
        const uint64_t card = uint64_t{1} << (random() % 52);
        // A repeated or dead card is drawn again, so at least n cards must lie outside dead or the
        // loop does not end.
        if (((mask | dead) & card) == 0) {
            mask |= card;
            --n;
        }
    }
    return mask;
}

}  // namespace ReferenceOdds
