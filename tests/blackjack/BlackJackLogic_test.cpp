/*
 * Written hands go through the static rule functions, and their totals, natural check, printed
 * total, comparison result and log line are checked. The fixture turns text such as "A♠ 7♥" into
 * ids, deals those ids from a new deck and keeps that deck, because the hand only points at cards
 * the deck owns.
 */
#include <gtest/gtest.h>

#include "blackjack/BlackJackLogic.h"
#include "cards/BlackJackCardDeck.h"
#include "cards/CardText.h"
#include "cards/LogCapture.h"

namespace {

using Compare = BlackJackLogic::BlackJackCompareType;

// Each hand takes its cards from a deck of its own, so two hands may repeat a card.
class BlackJackLogicTest : public ::testing::Test {
  protected:
    BlackJackLogic::CardList hand(const std::string& text) {
        decks.emplace_back(std::make_unique<BlackJackCardDeck>());
        // Text that does not parse yields no ids, so a mistyped card in a table shows up as an
        // empty hand with total 0, not as a parse error.
        return decks.back()->shiftCards(CardText::parse(text).ids);
    }

    // Owns the cards behind the hands until the test ends. Growing the vector moves the pointers,
    // not the decks, so earlier hands stay valid.
    std::vector<std::unique_ptr<BlackJackCardDeck>> decks;
};

// An ace adds 1: A♠ 7♥ is 8, and the text puts the higher reading first, "18/8". Just one ace is
// raised, so two aces read "12/2". With A♠ K♥ 5♦ the higher reading would be 26, past 21, so the
// text is plain "16". A natural gives 21 in the number as well.
TEST_F(BlackJackLogicTest, TotalsCountTheAceAsOneAndOnlyTheNaturalAsTwentyOne) {
    struct Case {
        const char* cards;
        bool blackjack;
        int point;
        const char* text;
    };
    const Case cases[] = {
        {"A♠ K♥", true, 21, "21"},     {"Q♦ A♣", true, 21, "21"},   {"A♥ J♠", true, 21, "21"},
        {"A♦ 10♣", true, 21, "21"},    {"A♠ 7♥", false, 8, "18/8"}, {"A♠ A♥", false, 2, "12/2"},
        {"A♠ K♥ 5♦", false, 16, "16"}, {"10♠ Q♥", false, 20, "20"}, {"9♠ 9♥ 5♦", false, 23, "23"},
        {"A♣", false, 1, "11/1"},      {"2♠ 3♥", false, 5, "5"},    {"", false, 0, "0"},
    };
    for (const Case& c : cases) {
        const auto cards = hand(c.cards);
        EXPECT_EQ(BlackJackLogic::checkBlackJack(cards), c.blackjack) << c.cards;
        EXPECT_EQ(BlackJackLogic::getPoint(cards), c.point) << c.cards;
        EXPECT_EQ(BlackJackLogic::getPointToString(cards), c.text) << c.cards;
    }
}

TEST_F(BlackJackLogicTest, AceAndNaturalChecksReadTheCardIds) {
    EXPECT_TRUE(BlackJackLogic::isAce(hand("5♠ A♥ 9♦")));
    EXPECT_FALSE(BlackJackLogic::isAce(hand("2♠ K♥")));
    // Counts exactly 1 + 10 + 10 = 21, yet a natural needs two cards.
    EXPECT_FALSE(BlackJackLogic::checkBlackJack(hand("A♠ K♥ 10♦")));
    EXPECT_FALSE(BlackJackLogic::checkBlackJack(hand("A♠ 9♥")));
    EXPECT_FALSE(BlackJackLogic::checkBlackJack(hand("K♠ Q♥")));
}

// Naturals are settled before totals: two of them draw, and one beats even a 21 made of three
// cards. After that a bust loses to a hand that is not bust, two busts draw whatever their totals,
// and otherwise the higher total wins.
TEST_F(BlackJackLogicTest, ComparesFromThePlayersSide) {
    struct Case {
        const char* player;
        const char* dealer;
        Compare result;
    };
    const Case cases[] = {
        {"10♠ 5♥ 7♦", "10♥ 5♠ K♦", Compare::DRAW},  // 22 and 25: both bust
        {"10♠ 5♥ 7♦", "10♥ K♠", Compare::LOSS},     // 22 against 20
        {"10♠ 7♥", "10♥ 5♠ 8♦", Compare::WIN},      // 17 against 23
        {"10♠ 9♥", "K♥ 9♠", Compare::DRAW},         // 19 each
        {"10♠ 9♥", "K♥ 8♠", Compare::WIN},          // 19 against 18
        {"10♠ 7♥", "K♥ 8♠", Compare::LOSS},         // 17 against 18
        {"A♠ 7♥", "10♥ 8♠", Compare::LOSS},         // the ace counts 1: 8 against 18
        {"A♠ K♥", "7♥ 7♠ 7♦", Compare::WIN},        // natural against 21 from three cards
        {"A♠ K♥", "A♥ Q♠", Compare::DRAW},          // both natural
        {"7♥ 7♠ 7♦", "A♥ Q♠", Compare::LOSS},       // dealer natural against 21
        {"10♠ 5♥ 7♦", "A♥ J♠", Compare::LOSS},      // dealer natural against a bust
    };
    for (const Case& c : cases) {
        // The two hand() calls may run in either order; with a deck for each, the result does not
        // depend on it.
        EXPECT_EQ(BlackJackLogic::compareCard(hand(c.player), hand(c.dealer)), c.result)
            << c.player << " vs " << c.dealer;
    }
}

TEST_F(BlackJackLogicTest, PointIsLogged) {
    // Has to exist before getPoint runs, since it collects just what is logged during its life.
    LogCapture log;
    BlackJackLogic::getPoint(hand("A♠ K♥"));
    BlackJackLogic::getPoint(hand("A♠ 7♥"));
    EXPECT_TRUE(log.has(RuleLog::Level::Debug, "POINT: 21"));
    // The low count is logged, not the 18 that the text form shows first.
    EXPECT_TRUE(log.has(RuleLog::Level::Debug, "POINT: 8"));
}

}  // namespace
