/*
 * Checks the rules that decide a baccarat game: counting points, drawing a third card for either
 * hand, and comparing totals. Cards are written as text, turned into ids and taken from real
 * decks, so the rules see the same card objects as in a game. The hit rules are tested both on
 * bare points and on whole hands, whose decisions also carry and log the total.
 */
#include <gtest/gtest.h>

#include "baccarat/BaccaratHitRule.h"
#include "baccarat/BaccaratLogic.h"
#include "cards/BaccaratCardDeck.h"
#include "cards/CardText.h"
#include "cards/LogCapture.h"

namespace {

using Compare = BaccaratLogic::BaccaratCompareType;

class BaccaratRulesTest : public ::testing::Test {
  protected:
    // Each hand takes its cards from a deck of its own, so two hands may repeat a card.
    BaccaratLogic::CardList hand(const std::string& text) {
        // The decks are kept until the test ends because the hands hold pointers to their cards.
        // Each is allocated separately, so growing the vector does not move a deck.
        decks.emplace_back(std::make_unique<BaccaratCardDeck>());
        return decks.back()->shiftCards(CardText::parse(text).ids);
    }
    const ICardDeck::Card* card(const std::string& text) {
        const auto cards = hand(text);
        // Empty text gives a null card, which the banker's rule reads as a player hand that stood.
        return cards.empty() ? nullptr : cards.front();
    }

    std::vector<std::unique_ptr<BaccaratCardDeck>> decks;
};

TEST_F(BaccaratRulesTest, PointIsTheSumModuloTen) {
    struct Case {
        const char* cards;
        int point;
    };
    // Tens and face cards count 0 and only the last digit of the sum remains: 7 + 8 = 15 gives 5,
    // and three nines make 27, so 7. An empty hand has 0.
    const Case cases[] = {
        {"7♠ 8♥", 5}, {"K♠ Q♥", 0}, {"A♠ 9♥ 5♦", 5}, {"10♠ 9♥", 9},
        {"J♣ 8♦", 8}, {"5♠ 5♥", 0}, {"9♠ 9♥ 9♦", 7}, {"", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BaccaratLogic::getPoint(hand(c.cards)), c.point) << c.cards;
    }
}

TEST_F(BaccaratRulesTest, PlayerHandDrawsOnTwoCardsBelowSix) {
    struct Case {
        const char* cards;
        int point;
        bool hit;
    };
    // The last case also has 5 points but already holds three cards, so it must not draw again.
    const Case cases[] = {
        {"2♠ 3♥", 5, true},  {"K♠ Q♥", 0, true},  {"3♠ 3♥", 6, false},
        {"4♠ 5♥", 9, false}, {"A♠ 7♥", 8, false}, {"A♠ 2♥ 2♦", 5, false},
    };
    for (const Case& c : cases) {
        const BaccaratHitRule::Decision decision = BaccaratHitRule::playerDecision(hand(c.cards));
        EXPECT_EQ(decision.totalPoint, c.point) << c.cards;
        EXPECT_EQ(decision.hitCard, c.hit) << c.cards;
    }
}

TEST_F(BaccaratRulesTest, BankerFollowsItsTableAgainstThePlayersThirdCard) {
    struct Case {
        int banker;
        const char* playerThird;  // empty when the player hand stood
        bool hit;
    };
    // The cases sit on both sides of each limit. For example, banker 5 stands against a 3, draws
    // against a 4 and a 7, and stands against an 8. Against a player who stood, it still draws on
    // 6 and stops at 7.
    const Case cases[] = {
        {0, "", true},    {2, "9♠", true},  {2, "8♠", true},  {2, "", true},    {3, "", true},
        {6, "", true},    {7, "", false},   {9, "2♠", false}, {3, "8♠", false}, {3, "9♠", true},
        {3, "K♠", true},  {3, "A♠", true},  {4, "2♠", true},  {4, "7♠", true},  {4, "A♠", false},
        {4, "8♠", false}, {4, "K♠", false}, {5, "2♠", false}, {5, "3♠", false}, {5, "4♠", true},
        {5, "7♠", true},  {5, "8♠", false}, {6, "6♠", true},  {6, "7♠", true},  {6, "5♠", false},
        {6, "8♠", false}, {6, "9♠", false}, {8, "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BaccaratHitRule::bankerHits(c.banker, card(c.playerThird)), c.hit)
            << "banker " << c.banker << " player third '" << c.playerThird << "'";
    }
}

TEST_F(BaccaratRulesTest, BankerDecisionRanksItsOwnHand) {
    const BaccaratHitRule::Decision stood = BaccaratHitRule::bankerDecision(hand("2♠ 4♥"), nullptr);
    EXPECT_EQ(stood.totalPoint, 6);
    EXPECT_TRUE(stood.hitCard);
    // The same banker 6 that drew against a standing player stays when the player's third card was
    // a nine.
    const BaccaratHitRule::Decision drewNine =
        BaccaratHitRule::bankerDecision(hand("2♠ 4♥"), card("9♦"));
    EXPECT_FALSE(drewNine.hitCard);
    const BaccaratHitRule::Decision natural =
        BaccaratHitRule::bankerDecision(hand("K♠ 8♥"), nullptr);
    EXPECT_EQ(natural.totalPoint, 8);
    EXPECT_FALSE(natural.hitCard);
}

TEST_F(BaccaratRulesTest, DecisionsLogTheirPoints) {
    LogCapture log;
    BaccaratHitRule::playerDecision(hand("2♠ 3♥"));
    BaccaratHitRule::bankerDecision(hand("7♠ K♥"), nullptr);
    EXPECT_TRUE(log.has(RuleLog::Level::Debug, "PLAYER: POINT: 5"));
    EXPECT_TRUE(log.has(RuleLog::Level::Debug, "BANKER: POINT: 7"));
}

// Stands in for a seat: the comparison reads only getTotalPoint().
struct Seat {
    int totalPoint;
    int getTotalPoint() const { return totalPoint; }
};

TEST_F(BaccaratRulesTest, HigherTotalWinsEqualDraws) {
    struct Case {
        int player;
        int banker;
        Compare result;
    };
    const Case cases[] = {{7, 7, Compare::DRAW}, {8, 3, Compare::WIN}, {0, 9, Compare::LOSS}};
    for (const Case& c : cases) {
        EXPECT_EQ(BaccaratLogic::compaireWin(c.player, c.banker), c.result);
        // The same totals go through the seat form, so both ways of calling must agree.
        EXPECT_EQ(BaccaratLogic::compaireWin(Seat{c.player}, Seat{c.banker}), c.result);
    }
}

}  // namespace
