#include <gtest/gtest.h>

#include <string>

#include "blackjack/BlackJackClassicRules.h"
#include "cards/BlackJackCardDeck.h"
#include "cards/CardText.h"

namespace {

using Compare = BlackJackRules::Compare;

// Each hand from a deck of its own, so two hands may repeat a card.
BlackJackHandSum sumOf(const std::string& cards) {
    BlackJackCardDeck deck;
    return BlackJackHandSum::of(deck.shiftCards(CardText::parse(cards).ids));
}

TEST(BlackJackClassicRules, AcesCountElevenWhileTheHandStaysSoft) {
    struct Case {
        const char* cards;
        int total;
        const char* text;
        bool soft;
    };
    const Case cases[] = {
        {"A♠ 7♥", 18, "18/8", true},       {"A♠ A♥", 12, "12/2", true},
        {"A♠ K♥", 21, "21", true},         {"A♠ 5♥ 5♦", 21, "21", true},
        {"A♠ 7♥ 9♦", 17, "17", false},     {"A♠ A♥ 9♦", 21, "21", true},
        {"A♠ A♥ A♦ A♣", 14, "14/4", true}, {"10♠ 6♥ 9♦", 25, "25", false},
        {"9♠ 7♥", 16, "16", false},
    };
    const BlackJackClassicRules rules;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cards);
        const BlackJackHandSum hand = sumOf(c.cards);
        EXPECT_EQ(rules.total(hand), c.total);
        EXPECT_EQ(rules.totalText(hand), c.text);
        EXPECT_EQ(BlackJackClassicRules::isSoft(hand), c.soft);
    }
}

TEST(BlackJackClassicRules, DealerHitsSoftSeventeenUnlessTheTableSaysOtherwise) {
    struct Case {
        const char* cards;
        bool hitsSoft17;
        bool standsSoft17;
    };
    const Case cases[] = {
        {"10♠ 6♥", true, true},    {"10♠ 7♥", false, false},    {"A♠ 6♥", true, false},
        {"A♠ 7♥", false, false},   {"A♠ 6♥ 10♦", false, false},  // hard 17
        {"A♠ 5♥ A♦", true, false},                               // soft 17 of three cards
    };
    const BlackJackClassicRules hitting;
    const BlackJackClassicRules standing({.dealerHitsSoft17 = false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cards);
        EXPECT_EQ(hitting.dealerDraws(sumOf(c.cards)), c.hitsSoft17);
        EXPECT_EQ(standing.dealerDraws(sumOf(c.cards)), c.standsSoft17);
    }
}

TEST(BlackJackClassicRules, HandsSettleFromThePlayersSide) {
    struct Case {
        const char* player;
        bool natural;  // false for a hand made by a split
        const char* dealer;
        Compare result;
        std::int64_t payout;  // for a stake of 500
    };
    const Case cases[] = {
        {"10♠ 5♥ 7♦", false, "10♥ 5♠ K♦", Compare::LOSS, 0},  // over 21 loses, whatever hers
        {"A♠ K♥", true, "7♥ 7♠ 7♦", Compare::WIN, 1250},      // a natural pays 3:2
        {"A♠ K♥", false, "7♥ 7♠ 7♦", Compare::DRAW, 500},     // split ace and ten: only 21
        {"A♠ K♥", false, "10♥ 9♠", Compare::WIN, 1000},       // and wins even money
        {"A♠ K♥", true, "A♥ Q♠", Compare::DRAW, 500},         // two naturals
        {"7♥ 7♠ 7♦", false, "A♥ Q♠", Compare::LOSS, 0},       // 21 loses to her natural
        {"A♠ 7♥", true, "10♥ 8♠", Compare::DRAW, 500},        // soft 18 against 18
        {"A♠ 8♥", false, "10♥ 8♠", Compare::WIN, 1000},       // soft 19
        {"10♠ 7♥", false, "10♥ 5♠ 8♦", Compare::WIN, 1000},   // the dealer over 21
        {"10♠ 7♥", false, "A♥ 7♠", Compare::LOSS, 0},         // her soft 18
    };
    const BlackJackClassicRules rules;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.player << " vs " << c.dealer);
        const bool natural = c.natural && BlackJackRules::isNatural(sumOf(c.player));
        const Compare result = rules.compare(sumOf(c.player), natural, sumOf(c.dealer));
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(rules.payout(result, natural, 500), c.payout);
    }
}

TEST(BlackJackClassicRules, DoublesOnTheFirstTwoCardsAndSplitsPeekedHands) {
    const BlackJackClassicRules rules;
    EXPECT_TRUE(rules.dealerPeeks());
    EXPECT_TRUE(rules.canDouble(sumOf("6♠ 5♥"), false));
    EXPECT_TRUE(rules.canDouble(sumOf("A♠ 7♥"), false));  // soft 18 too
    EXPECT_FALSE(rules.canDouble(sumOf("2♠ 3♥ 6♦"), false));
    EXPECT_FALSE(rules.canDouble(sumOf("6♠ 5♥"), true));  // not after a split
    EXPECT_TRUE(BlackJackClassicRules({.doubleAfterSplit = true}).canDouble(sumOf("6♠ 5♥"), true));
    EXPECT_TRUE(rules.canSplit(8));
    // A natural of 101 coins pays 151 on top: the half coin is not paid.
    EXPECT_EQ(rules.payout(Compare::WIN, true, 101), 252);
}

}  // namespace
