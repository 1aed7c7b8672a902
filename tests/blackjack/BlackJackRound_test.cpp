/*
 * Plays blackjack rounds over a deck stacked with named cards and checks the result, the payout
 * and how many cards were drawn. A test deals through the fixture, which refills the deck and
 * starts the round, then sends the player's moves as letters; the fixture finishes the dealer's
 * turn by asking the round whether she draws. The same fixture runs under the house rules, where
 * the ace counts one and a natural pays even money, and under the classic rules with soft totals,
 * a peek, splits and 3:2. The last tests call the house rules directly, without a round.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "blackjack/BlackJackAceOneRules.h"
#include "blackjack/BlackJackClassicRules.h"
#include "blackjack/BlackJackRound.h"
#include "cards/BlackJackCardDeck.h"
#include "cards/CardText.h"
#include "support/StackedDeck.h"

namespace {

using Compare = BlackJackRules::Compare;
using Turn = BlackJackRound::Turn;

// A round over a deck that deals the named cards in order, full again at every deal
// as the table's is.
template <class Rules>
class RoundOver : public ::testing::Test {
  protected:
    // The deck is refilled before the StackedDeck is built over it, so cards named in an earlier
    // deal can be named again. The string is in drawing order: two for the player, two for the
    // dealer, then whatever the moves take.
    void deal(std::int64_t stake, const std::string& cards) {
        deck.reset();
        stacked = std::make_unique<StackedDeck>(deck, cards);
        round.deal(deck, *stacked, stake);
    }
    // H hit, S stand, D double, P split; then the dealer plays by her rule.
    void play(const std::string& actions) {
        for (char action : actions) {
            if (action == 'H')
                round.hit(deck, *stacked);
            else if (action == 'S')
                round.stand(deck, *stacked);
            else if (action == 'D')
                round.doubleDown(deck, *stacked);
            else if (action == 'P')
                round.split(deck, *stacked);
        }
        // Hit and stand act for whoever is on turn, so the dealer plays through the same two calls
        // as the player. The loop is skipped when the round is already over, as after a bust or a
        // peeked natural, and it ends once her stand or a bust has moved the turn on.
        while (round.turn() == Turn::DEALER) {
            if (round.dealerDraws())
                round.hit(deck, *stacked);
            else
                round.stand(deck, *stacked);
        }
    }
    // Parses the string instead of measuring it: a rank has one or two characters and a suit sign
    // takes several bytes, so the length says nothing about the number of cards.
    static std::size_t namedCards(const std::string& cards) {
        return CardText::parse(cards).ids.size();
    }

    // Members are built in the order they stand here. The round takes the rules in its
    // constructor, so the rules must come first; the stacked deck is made over the deck and,
    // standing last, is destroyed before it.
    Rules rules;
    BlackJackRound round{rules};
    BlackJackCardDeck deck;
    std::unique_ptr<StackedDeck> stacked;
};

using BlackJackRoundTest = RoundOver<BlackJackAceOneRules>;
using ClassicRoundTest = RoundOver<BlackJackClassicRules>;

// The payout is the whole amount handed back, stake included: on 500 a win pays 1000, a push 500
// and a loss 0. A double raises the stake first, so 200 becomes 400 and a win pays 800.
TEST_F(BlackJackRoundTest, RoundsPlayOutAndSettleTheStake) {
    struct Case {
        const char* name;
        std::int64_t stake;
        const char* cards;  // player, player, dealer, dealer, then every later draw
        const char* actions;
        Compare result;
        std::int64_t payout;
        std::size_t dealerCards;
    };
    // With ace and six the dealer holds 1 + 6 = 7, draws 5 for 12 and 6 for 18, then stops and
    // pushes against the player's 18. With ace and seven she holds 8, so she must draw; the ten
    // makes 18, which loses to 19.
    const Case cases[] = {
        {"stand on 19 against 18", 500, "10♠ 9♥ 10♦ 8♣", "S", Compare::WIN, 1000, 2},
        {"19 each pushes", 500, "10♠ 9♥ 10♦ 6♣ 3♠", "S", Compare::DRAW, 500, 3},
        {"a natural wins even money", 500, "A♠ K♥ 10♦ 7♣ 2♠", "S", Compare::WIN, 1000, 3},
        {"the dealer's natural ends the round at the stand", 500, "10♠ 9♥ A♦ Q♣", "S",
         Compare::LOSS, 0, 2},
        {"two naturals push", 500, "A♠ K♥ A♦ Q♣", "S", Compare::DRAW, 500, 2},
        {"21 of three cards loses to a natural", 500, "7♠ 7♥ A♦ K♣ 7♦", "HS", Compare::LOSS, 0, 2},
        {"the dealer's ace counts one: 7 draws twice to 18", 500, "10♠ 8♥ A♦ 6♣ 5♠ 6♦", "S",
         Compare::DRAW, 500, 4},
        {"the dealer stands on 18 of ace and seven plus ten", 500, "10♠ 9♥ A♦ 7♣ 10♥", "S",
         Compare::WIN, 1000, 3},
        {"the dealer busts", 500, "10♠ 7♥ 10♦ 6♣ 9♠", "S", Compare::WIN, 1000, 3},
        {"the player busts and the dealer takes nothing", 500, "10♠ 6♥ 10♦ 7♣ K♠", "H",
         Compare::LOSS, 0, 2},
        {"a double wins twice the doubled stake", 200, "6♠ 5♥ 10♦ 8♣ 9♠", "D", Compare::WIN, 800,
         2},
        {"a double that busts", 200, "6♠ 9♥ 10♦ 8♣ 9♠", "D", Compare::LOSS, 0, 2},
        {"a double that loses", 200, "6♠ 5♥ 10♦ 9♣ 7♠", "D", Compare::LOSS, 0, 2},
        {"a double that pushes returns the doubled stake", 200, "6♠ 5♥ 10♦ 8♣ 7♠", "D",
         Compare::DRAW, 400, 2},
        {"a double after a hit", 500, "2♠ 3♥ 10♦ 8♣ 4♠ 9♦", "HD", Compare::DRAW, 1000, 2},
    };
    // One round object serves all the cases, so the loop also shows that a deal clears what the
    // case before it left behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        deal(c.stake, c.cards);
        play(c.actions);
        ASSERT_TRUE(round.isOver());
        const BlackJackRound::Settlement settlement = round.settle();
        EXPECT_EQ(settlement.result, c.result);
        EXPECT_EQ(settlement.payout, c.payout);
        EXPECT_EQ(round.dealerCards().size(), c.dealerCards);
        // Every named card was drawn, and no other.
        EXPECT_EQ(round.playerCards().size() + round.dealerCards().size(), namedCards(c.cards));
    }
}

// Takes one round through the player's turn, the dealer's turn and the end, trying at each stage
// calls that belong to another. Refusals are quiet: a draw that is not allowed returns null,
// settling early pays 0, and the stake and the cards stay as they were.
TEST_F(BlackJackRoundTest, MovesOutOfTurnChangeNothing) {
    deal(500, "10♠ 7♥ 10♦ 6♣ 9♠");
    EXPECT_EQ(round.turn(), Turn::PLAYER);
    EXPECT_FALSE(round.dealerDraws());
    EXPECT_EQ(round.settle().payout, 0);  // not over yet

    round.stand(deck, *stacked);
    ASSERT_EQ(round.turn(), Turn::DEALER);
    EXPECT_FALSE(round.canDouble());
    EXPECT_EQ(round.doubleDown(deck, *stacked), nullptr);
    EXPECT_EQ(round.stake(), 500);
    EXPECT_FALSE(round.doubled());
    EXPECT_EQ(round.dealerCards().size(), 2u);

    EXPECT_TRUE(round.dealerDraws());
    round.hit(deck, *stacked);
    ASSERT_TRUE(round.isOver());  // 25: bust
    EXPECT_EQ(round.hit(deck, *stacked), nullptr);
    round.stand(deck, *stacked);
    EXPECT_EQ(round.dealerCards().size(), 3u);
    EXPECT_EQ(round.settle().result, Compare::WIN);
}

// The first round ends with a stake of 400 and a third player card. None of that may carry over
// into the next deal.
TEST_F(BlackJackRoundTest, ANewDealStartsAFreshRound) {
    deal(200, "6♠ 5♥ 10♦ 8♣ 9♠");
    play("D");
    ASSERT_TRUE(round.doubled());
    deal(300, "10♠ 9♥ 10♦ 8♣");
    EXPECT_EQ(round.turn(), Turn::PLAYER);
    EXPECT_EQ(round.stake(), 300);
    EXPECT_FALSE(round.doubled());
    EXPECT_EQ(round.playerCards().size(), 2u);
    EXPECT_EQ(round.dealerCards().size(), 2u);
}

// A split round has a stake of 200 on either hand, and the payout is the sum over the hands. A
// natural gives back 200 + 300 = 500.
TEST_F(ClassicRoundTest, RoundsPlayOutWithPeekSplitAndSoftTotals) {
    struct Case {
        const char* name;
        const char* cards;  // player, player, dealer, dealer, then every later draw
        const char* actions;
        std::int64_t payout;  // for a stake of 200 a hand
        std::size_t dealerCards;
        int hands;
    };
    // After a split the first hand gets its second card at once, the other only when the first is
    // finished, and the strings follow that order. In the PHS case 8 + 5 = 13 is hit with the ten
    // for 23; then the second hand takes 3 for 11 and stands. The dealer goes from 16 to 26, so
    // the second hand pays 400 and the busted one nothing.
    const Case cases[] = {
        {"a natural pays 3:2 at once", "A♠ K♥ 10♦ 7♣", "", 500, 2, 1},
        {"her peeked natural ends the round", "10♠ 9♥ A♦ Q♣", "", 0, 2, 1},
        {"two naturals push at the peek", "A♠ K♥ K♦ A♣", "", 200, 2, 1},
        {"soft 18 stands against 17", "A♠ 7♥ 10♦ 7♣", "S", 400, 2, 1},
        {"soft 13 hits to a hard 21", "A♠ 2♥ 10♦ 8♣ 8♠", "HS", 400, 2, 1},
        {"she hits soft 17 to a hard 17", "10♠ 7♥ A♦ 6♣ 10♥", "S", 200, 3, 1},
        {"a soft double loses twice", "A♠ 6♥ 10♦ 6♣ 3♠ 5♦", "D", 0, 3, 1},
        {"over 21 loses though she busts too", "10♠ 6♥ 10♦ 6♣ 9♠", "H", 0, 2, 1},
        {"split eights: one wins, one loses", "8♠ 8♥ 10♦ 7♣ 10♠ 6♥", "PSS", 400, 2, 2},
        {"split eights: the first busts, the second wins", "8♠ 8♥ 10♦ 6♣ 5♠ 10♥ 3♠ 10♣", "PHS", 400,
         3, 2},
        {"split aces take one card each; ace and ten is 21, not a natural", "A♠ A♥ 10♦ 9♣ K♠ 5♦",
         "P", 400, 2, 2},
        {"both split hands over 21: she does not play", "8♠ 8♥ 10♦ 6♣ 8♦ 10♥ 8♣ 10♣", "PHH", 0, 2,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        deal(200, c.cards);
        // With no moves the round stays as the deal left it, which the cases with a natural need:
        // the peek must already have ended the round.
        play(c.actions);
        ASSERT_TRUE(round.isOver());
        EXPECT_EQ(round.settle().payout, c.payout);
        EXPECT_EQ(round.dealerCards().size(), c.dealerCards);
        EXPECT_EQ(round.handCount(), c.hands);
        std::size_t drawn = round.dealerCards().size();
        for (int hand = 0; hand < round.handCount(); ++hand)
            drawn += round.playerCards(hand).size();
        EXPECT_EQ(drawn, namedCards(c.cards));
    }
}

// The split puts down a second stake of 200, so the round's stake is 400. A double after a hit is
// refused here, while the house rules take it, as their HD case shows.
TEST_F(ClassicRoundTest, SplitAndDoubleOnlyWhereTheRulesAllow) {
    deal(200, "8♠ 8♥ 10♦ 7♣ 3♠ 9♦");
    EXPECT_TRUE(round.canSplit());
    round.split(deck, *stacked);
    EXPECT_FALSE(round.canSplit());   // once a round
    EXPECT_FALSE(round.canDouble());  // not after a split
    EXPECT_EQ(round.stake(), 400);
    EXPECT_EQ(round.handOnTurn(), 0);
    round.stand(deck, *stacked);
    EXPECT_EQ(round.handOnTurn(), 1);
    EXPECT_EQ(round.playerCards().size(), 2u);  // 8 and 9, taken at the first hand's stand

    deal(200, "8♠ 7♥ 10♦ 7♣ 3♠");
    EXPECT_FALSE(round.canSplit());
    EXPECT_TRUE(round.canDouble());
    round.hit(deck, *stacked);
    EXPECT_FALSE(round.canDouble());  // only on the first two cards
}

TEST(BlackJackAceOneRules, DealerDrawsBelowEighteenWithTheAceAsOne) {
    BlackJackCardDeck deck;
    const BlackJackAceOneRules rules;
    // Refills the deck for every hand, since 10♠ and A♠ are named more than once.
    const auto hand = [&deck](const char* cards) {
        deck.reset();
        return deck.shiftCards(CardText::parse(cards).ids);
    };
    EXPECT_TRUE(rules.dealerDraws(hand("10♠ 7♥")));
    EXPECT_FALSE(rules.dealerDraws(hand("10♠ 8♥")));
    EXPECT_TRUE(rules.dealerDraws(hand("A♠ 7♥")));  // 8, not 18
    // Counted with the ace as one this is only 11, yet the dealer does not draw, because the hand
    // is a natural.
    EXPECT_FALSE(rules.dealerDraws(hand("A♠ K♥")));
    EXPECT_FALSE(rules.dealerDraws(hand("9♠ 9♥ 5♦")));
}

// Compares finished hands directly, which allows pairs that a played round does not reach: there a
// player's bust ends the round before the dealer draws, so 22 against 25 never comes up.
TEST(BlackJackAceOneRules, HandsSettleFromThePlayersSide) {
    struct Case {
        const char* player;
        const char* dealer;
        Compare result;
        std::int64_t payout;  // for a stake of 500
    };
    const Case cases[] = {
        {"10♠ 5♥ 7♦", "10♥ 5♠ K♦", Compare::DRAW, 500},  // both over 21 push
        {"A♠ K♥", "7♥ 7♠ 7♦", Compare::WIN, 1000},       // a natural beats 21 of three cards
        {"10♠ 5♥ 7♦", "A♥ J♠", Compare::LOSS, 0},        // the dealer's natural against a bust
        {"10♠ 7♥", "10♥ 5♠ 8♦", Compare::WIN, 1000},     // the dealer over 21
    };
    const BlackJackAceOneRules rules;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.player << " vs " << c.dealer);
        BlackJackCardDeck playerDeck;
        BlackJackCardDeck dealerDeck;
        const auto player = playerDeck.shiftCards(CardText::parse(c.player).ids);
        const auto dealer = dealerDeck.shiftCards(CardText::parse(c.dealer).ids);
        const Compare result = rules.compare(player, dealer);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(rules.payout(result, rules.isNatural(player), 500), c.payout);
    }
}

TEST(BlackJackAceOneRules, EveryResultPaysEvenMoneyOrTheStakeOrNothing) {
    struct Case {
        Compare result;
        bool natural;
        std::int64_t stake;
        std::int64_t payout;
    };
    // Half of this plus one, doubled, is one more than a 64-bit integer can hold. The payout has
    // to stop at the maximum instead of overflowing.
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    const Case cases[] = {
        {Compare::WIN, false, 500, 1000}, {Compare::WIN, true, 500, 1000},
        {Compare::DRAW, false, 500, 500}, {Compare::DRAW, true, 500, 500},
        {Compare::LOSS, false, 500, 0},   {Compare::WIN, false, kMost / 2 + 1, kMost},
    };
    const BlackJackAceOneRules rules;
    for (const Case& c : cases) {
        EXPECT_EQ(rules.payout(c.result, c.natural, c.stake), c.payout)
            << static_cast<int>(c.result) << " natural " << c.natural << " stake " << c.stake;
    }
}

}  // namespace
