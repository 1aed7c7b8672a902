// The table's hand ranking and the odds engine's hand values must order hands alike.
// The one place where their rules differ on purpose: the table ranks a straight flush
// whose suit holds the ace (STRAIGHT_FLUSH_KING) above every other straight flush, even
// a higher one or when the ace is only part of a wheel, while hand values order straight
// flushes by their top card. Wheels, kickers, three pairs and two threes agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cards/CardText.h"
#include "cards/PokerCardDeck.h"
#include "cards/PokerCardSuit.h"
#include "odds/Hand.h"

using PokerOdds::Hand;
using Compare = PokerCardSuit::PokerSuitCompareType;

namespace {

// Two players at one table: their pockets and the five community cards, as card ids.
struct Deal {
    std::vector<int> first;
    std::vector<int> second;
    std::vector<int> board;
};

struct Ranked {
    PokerHandType firstType;
    PokerHandType secondType;
    Compare tableResult;
    uint32_t firstValue;
    uint32_t secondValue;
};

// Card text is the only bridge between the decks and the engine.
uint64_t maskOf(const std::vector<int>& ids) {
    std::string text;
    for (int id : ids) {
        text += CardText::toText(id) + " ";
    }
    return Hand::ParseHand(text);
}

Ranked rank(const Deal& deal) {
    thread_local PokerCardDeck deck;
    deck.reset();
    std::vector<int> ids = deal.first;
    ids.insert(ids.end(), deal.second.begin(), deal.second.end());
    ids.insert(ids.end(), deal.board.begin(), deal.board.end());
    const PokerCardSuit::CardList cards = deck.shiftCards(ids);
    PokerCardSuit::CardList first(cards.begin(), cards.begin() + 2);
    PokerCardSuit::CardList second(cards.begin() + 2, cards.begin() + 4);
    first.insert(first.end(), cards.begin() + 4, cards.end());
    second.insert(second.end(), cards.begin() + 4, cards.end());
    const PokerCardSuit firstSuit(first);
    const PokerCardSuit secondSuit(second);
    std::vector<int> firstIds = deal.first;
    std::vector<int> secondIds = deal.second;
    firstIds.insert(firstIds.end(), deal.board.begin(), deal.board.end());
    secondIds.insert(secondIds.end(), deal.board.begin(), deal.board.end());
    return {firstSuit.getHandType(), secondSuit.getHandType(),
            firstSuit.comparePokerSuit(secondSuit), Hand::Evaluate(maskOf(firstIds), 7),
            Hand::Evaluate(maskOf(secondIds), 7)};
}

Compare compareValues(uint32_t first, uint32_t second) {
    return first > second ? Compare::WIN : (first == second ? Compare::DRAW : Compare::LOSS);
}

std::vector<int> ids(std::string_view text) {
    return CardText::parse(text).ids;
}

TEST(PokerCardSuitCrossCheck, NamedDealsRankAsEachRuleSetSays) {
    struct Case {
        const char* first;
        const char* second;
        const char* board;
        Compare table;
        Compare values;
    };
    const Case cases[] = {
        // The ace of the suit lifts the lower straight flush above the higher one.
        {"A♥ 5♥", "10♥ J♥", "6♥ 7♥ 8♥ 9♥ 2♣", Compare::WIN, Compare::LOSS},
        // A suited wheel holds the ace too.
        {"A♥ 2♥", "6♥ 7♥", "3♥ 4♥ 5♥ K♣ Q♦", Compare::WIN, Compare::LOSS},
        // Both hold the board's ace: the straights decide in both.
        {"5♥ 4♥", "9♥ 10♥", "A♥ 6♥ 7♥ 8♥ 2♣", Compare::LOSS, Compare::LOSS},
        // Wheels lose to six-high straights and tie each other.
        {"A♠ 2♥", "6♦ 2♣", "3♦ 4♣ 5♠ 9♥ K♦", Compare::LOSS, Compare::LOSS},
        {"A♠ 2♥", "A♦ 2♣", "3♦ 4♣ 5♠ 9♥ K♦", Compare::DRAW, Compare::DRAW},
        // Three pairs: the third pair can be the kicker, and beats a lower one.
        {"Q♠ Q♥", "A♠ 3♥", "K♦ K♣ J♠ J♥ 2♦", Compare::WIN, Compare::WIN},
        {"2♠ 2♥", "10♠ 3♥", "K♦ K♣ J♠ J♥ 4♦", Compare::LOSS, Compare::LOSS},
        // Two threes make a full house of the higher three and the lower as the pair.
        {"9♠ 9♥", "9♣ K♦", "9♦ 5♦ 5♥ 5♣ K♣", Compare::WIN, Compare::WIN},
        // Only the best five cards count.
        {"A♠ 2♥", "A♦ 3♣", "K♦ Q♣ J♠ 9♥ 7♦", Compare::DRAW, Compare::DRAW},
    };
    for (const Case& c : cases) {
        const Ranked ranked = rank({ids(c.first), ids(c.second), ids(c.board)});
        EXPECT_EQ(ranked.tableResult, c.table) << c.first << " | " << c.second << " | " << c.board;
        EXPECT_EQ(compareValues(ranked.firstValue, ranked.secondValue), c.values)
            << c.first << " | " << c.second << " | " << c.board;
    }
}

TEST(PokerCardSuitCrossCheck, RandomDealsRankAlikeOutsideTheNamedRule) {
#ifdef NDEBUG
    constexpr int kDeals = 1000000;
#else
    constexpr int kDeals = 20000;
#endif
    std::mt19937_64 random(424242);
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    for (int i = 0; i < kDeals; ++i) {
        for (int k = 0; k < 9; ++k) {
            std::swap(deck[k], deck[k + random() % (52 - k)]);
        }
        const Deal deal{
            {deck[0], deck[1]}, {deck[2], deck[3]}, {deck[4], deck[5], deck[6], deck[7], deck[8]}};
        const Ranked ranked = rank(deal);
        bool named = false;
        for (auto [tableType, value] : {std::pair{ranked.firstType, ranked.firstValue},
                                        std::pair{ranked.secondType, ranked.secondValue}}) {
            if (tableType == PokerHandType::STRAIGHT_FLUSH_KING) {
                named = true;
                ASSERT_EQ(Hand::HandType(value), Hand::StraightFlush) << "deal " << i;
            } else {
                ASSERT_EQ(static_cast<int>(tableType), Hand::HandType(value)) << "deal " << i;
            }
        }
        if (named) {
            continue;
        }
        ASSERT_EQ(ranked.tableResult, compareValues(ranked.firstValue, ranked.secondValue))
            << "deal " << i;
    }
}

}  // namespace
