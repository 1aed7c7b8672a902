/*
 * Checks the value Hand::Evaluate gives a set of cards against three sources: values written by
 * hand, a reference search for the best five cards, and the general rules. Hands travel as 64-bit
 * masks with one bit per card, and results as packed integers holding a type and up to five ranks.
 * The last test looks directly at the rank tables.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "ReferenceOdds.h"
#include "odds/Hand.h"
#include "odds/HandRules.h"

using PokerOdds::Hand;

namespace {

// Puts the type at its shift and the five ranks below it in four bits each, the most important
// first. Ranks run from 0 for a two to 12 for an ace, so each fits, and unused fields must be 0
// for the comparison to hold.
uint32_t packed(int type, std::array<int, 5> fields) {
    uint32_t value = static_cast<uint32_t>(type) << Hand::HANDTYPE_SHIFT;
    for (int i = 0; i < 5; ++i) {
        value |= static_cast<uint32_t>(fields[i]) << (Hand::TOP_CARD_SHIFT - 4 * i);
    }
    return value;
}

struct ValueCase {
    const char* cards;
    int type;
    std::array<int, 5> fields;
};

TEST(HandEvaluate, GivesTheValueOfTheBestFiveCards) {
    // Only ranks that decide the hand are kept. A straight keeps its top card, so ace to five
    // gives 3, the five. Two pair out of three takes its kicker from the third: aces, kings and
    // queens give 12, 11, 10. With two sets of trips the lower one serves as the pair, and the
    // spare ace is ignored.
    const ValueCase cases[] = {
        {"As Ks Qs Js Ts", Hand::StraightFlush, {12, 0, 0, 0, 0}},
        {"Ah 2c 3d 4s 5h", Hand::Straight, {3, 0, 0, 0, 0}},
        {"6h 7d 8c 9s Th Jd 2c", Hand::Straight, {9, 0, 0, 0, 0}},
        {"Ah Kh Qh Jh 9h Tc 2d", Hand::Flush, {12, 11, 10, 9, 7}},
        {"2c 3c 4c 5c 6c 7c 8c", Hand::StraightFlush, {6, 0, 0, 0, 0}},
        {"Ah Ad Kc Qd Jh 3s 2c", Hand::Pair, {12, 11, 10, 9, 0}},
        {"Ah Ad Kc Kd Qh Qs 2c", Hand::TwoPair, {12, 11, 10, 0, 0}},
        {"Kh Kd Kc 9s 5h 3d 2c", Hand::Trips, {11, 7, 3, 0, 0}},
        {"7h 7d 7c 5s 5h 5d Ac", Hand::FullHouse, {5, 3, 0, 0, 0}},
        {"7h 7d 7c 5s 5h 3d 3c", Hand::FullHouse, {5, 3, 0, 0, 0}},
        {"9h 9d 9c 9s Ah Kd Kc", Hand::FourOfAKind, {7, 12, 0, 0, 0}},
        {"Ac Kd 9h 5s 3c 2d 7h", Hand::HighCard, {12, 11, 7, 5, 3}},
        // Six cards: the wheel inside a six-high straight, three pairs.
        {"Ah 2c 3d 4s 5h 6c", Hand::Straight, {4, 0, 0, 0, 0}},
        {"Ah Ad 2c 2d 3h 3s", Hand::TwoPair, {12, 1, 0, 0, 0}},
        {"5c 5d 5h 5s Kc Kd", Hand::FourOfAKind, {3, 11, 0, 0, 0}},
    };
    for (const ValueCase& c : cases) {
        int n = 0;
        // ParseHand also sets n to the number of cards, which Evaluate needs next.
        const uint64_t mask = Hand::ParseHand(c.cards, n);
        const uint32_t value = Hand::Evaluate(mask, n);
        EXPECT_EQ(value, packed(c.type, c.fields)) << c.cards;
        EXPECT_EQ(Hand::HandType(value), c.type) << c.cards;
        // The reference also confirms the values written by hand above.
        EXPECT_EQ(value, ReferenceOdds::bestFiveValue(mask)) << c.cards;
    }
}

TEST(HandEvaluate, AgreesWithBestFiveOfRandomHands) {
    // The fixed seed makes each run draw the same hands, so a failure can be repeated.
    std::mt19937_64 random(20240611);
    for (int n = 5; n <= 7; ++n) {
        for (int i = 0; i < 20000; ++i) {
            const uint64_t mask = ReferenceOdds::randomCards(random, n);
            ASSERT_EQ(Hand::Evaluate(mask, n), ReferenceOdds::bestFiveValue(mask))
                << n << " cards, mask " << mask;
        }
    }
}

// Seven cards are answered from precomputed tables: every seven-card hand must get the
// value the rules give, and the categories the well-known frequencies. Sanitizer builds
// check the hands holding the ace of spades only.
TEST(HandEvaluate, EveryHandOfSevenCardsMatchesTheGeneralRules) {
    std::array<uint64_t, 9> types{};
    uint64_t hands = 0;
    uint64_t mismatches = 0;
#ifdef NDEBUG
    // The loops take card numbers in falling order, so each hand comes up once. Seven different
    // numbers from 0 up need a highest of at least 6.
    constexpr int kLowestTop = 6;
#else
    constexpr int kLowestTop = 51;
#endif
    for (int a = kLowestTop; a < 52; ++a) {
        for (int b = 5; b < a; ++b) {
            for (int c = 4; c < b; ++c) {
                for (int d = 3; d < c; ++d) {
                    for (int e = 2; e < d; ++e) {
                        for (int f = 1; f < e; ++f) {
                            // Six cards are joined once here, so the innermost loop, run millions
                            // of times, adds only the seventh.
                            const uint64_t six = Hand::CardMasksTable[a] | Hand::CardMasksTable[b] |
                                                 Hand::CardMasksTable[c] | Hand::CardMasksTable[d] |
                                                 Hand::CardMasksTable[e] | Hand::CardMasksTable[f];
                            for (int g = 0; g < f; ++g) {
                                const uint64_t mask = six | Hand::CardMasksTable[g];
                                const uint32_t value = Hand::Evaluate(mask, 7);
                                // Differences are counted instead of checked one by one, which
                                // keeps the loop fast and reports how many hands are wrong.
                                mismatches += value != PokerOdds::HandRules::evaluate(mask, 7);
                                ++types[Hand::HandType(value)];
                                ++hands;
                            }
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0u);
#ifdef NDEBUG
    EXPECT_EQ(hands, 133784560u);
    // Indexed by hand type, from high card at 0 to straight flush at 8; the nine counts add up to
    // the number of hands.
    const std::array<uint64_t, 9> expected = {23294460, 58627800, 31433400, 6461620, 6180020,
                                              4047644,  3473184,  224848,   41584};
    EXPECT_EQ(types, expected);
#else
    EXPECT_EQ(hands, 18009460u);  // 51 choose 6
#endif
}

TEST(HandEvaluate, RankSetTablesFollowTheirRules) {
    // Bit r of a set stands for rank r, which is how the tables are indexed.
    auto set = [](std::initializer_list<int> ranks) {
        uint32_t s = 0;
        for (int r : ranks) {
            s |= 1u << r;
        }
        return s;
    };
    EXPECT_EQ(Hand::straightTable[set({12, 11, 10, 9, 8, 7})], 12);
    // The ace could close the lower straight, but the run up to rank 4 is higher and wins.
    EXPECT_EQ(Hand::straightTable[set({12, 0, 1, 2, 3, 4})], 4);
    EXPECT_EQ(Hand::straightTable[set({12, 0, 1, 2, 3})], 3);
    // Rank 3 is missing, so there is no straight. 0 can mean this because the lowest real straight
    // has 3 on top.
    EXPECT_EQ(Hand::straightTable[set({12, 0, 1, 2, 4})], 0);
    // Six ranks are given and the lowest is dropped.
    EXPECT_EQ(Hand::topFiveCardsTable[set({12, 11, 7, 3, 1, 0})], packed(0, {12, 11, 7, 3, 1}));
    EXPECT_EQ(Hand::topFiveCardsTable[set({9, 2})], packed(0, {9, 2, 0, 0, 0}));
    EXPECT_EQ(Hand::topCardTable[set({3, 7})], 7);
    // An empty set gives 0, the same number as the rank of a two, so the caller must know that the
    // set holds a card.
    EXPECT_EQ(Hand::topCardTable[0], 0);
    EXPECT_EQ(Hand::nBitsTable[0x1FFF], 13);
    EXPECT_EQ(Hand::bits[0xFF], 8);
    // The first and the last card lie at opposite ends of the mask, so both ends are counted.
    EXPECT_EQ(Hand::BitCount(Hand::CardMasksTable[0] | Hand::CardMasksTable[51]), 2);
    EXPECT_EQ(Hand::BitCount((uint64_t{1} << 52) - 1), 52);
}

}  // namespace
