/*
 * Plays whole baccarat coups from cards written as text and checks who draws, who wins and what
 * the stakes bring. Cards reach a coup either as at the table, with a deal and then one decision
 * per hand, or one at a time through take, where the coup itself says which hand is next. The last
 * test holds these two ways against each other. The banker's decision depends on the player's
 * third card, so the player's turn has to come first.
 */
#include <gtest/gtest.h>

#include "baccarat/BaccaratCoup.h"
#include "cards/BaccaratCardDeck.h"
#include "cards/CardText.h"
#include "support/StackedDeck.h"

namespace {

using Compare = BaccaratLogic::BaccaratCompareType;
using Hand = BaccaratCoup::Hand;
using Type = BaccaratBetType;

// A coup played as the table plays it: the deal, the player hand's turn, the banker's.
// The deck holds the cards, so it must outlive the coup.
BaccaratCoup playAsTheTable(BaccaratCardDeck& deck, const std::string& cards) {
    // The same deck serves many coups, so the cards shifted out by the previous one must be back
    // before new ones are laid on top.
    deck.reset();
    StackedDeck stacked(deck, cards);
    BaccaratCoup coup;
    coup.deal(deck, stacked);
    // Asked before the banker, whose rule looks at the player's third card or at its absence.
    if (coup.playerDecision().hitCard)
        coup.draw(deck, stacked);
    if (coup.bankerDecision().hitCard)
        coup.draw(deck, stacked);
    return coup;
}

TEST(BaccaratCoup, HandsDrawByTheThirdCardRulesAndEverySpotSettles) {
    struct Case {
        const char* name;
        const char* cards;  // player, player, banker, banker, then the third cards
        size_t playerCards;
        size_t bankerCards;
        int playerPoint;
        int bankerPoint;
        Compare result;
        std::int64_t returned;  // for 1.000 on player, 500 on banker, 100 on tie and pairs
    };
    // Results are seen from the player's side, so LOSS is a banker win. In the second case A + 2 =
    // 3 draws a 4 for 7; the banker's 2 + 3 = 5 draws a 10 and stays at 5. The last case shows
    // that an 8 on two cards does not end the coup: the player's 5 still draws and reaches 7.
    const Case cases[] = {
        {"banker 5 draws against a standing 6", "6♠ K♥ 2♦ 3♣ 4♠", 2, 3, 6, 9, Compare::LOSS, 975},
        {"player 3 draws, banker 5 answers a 4", "A♠ 2♥ 2♦ 3♣ 4♠ 10♦", 3, 3, 7, 5, Compare::WIN,
         2000},
        {"nines stand and tie", "9♠ K♥ 9♦ Q♣", 2, 2, 9, 9, Compare::DRAW, 1500 + 900},
        {"both pairs, banker 6 draws on a standing player", "8♠ 8♥ 3♦ 3♣ 5♠", 2, 3, 6, 1,
         Compare::WIN, 2000 + 1600 + 1600},
        {"banker 2 always draws", "K♠ 7♥ Q♦ 2♣ 9♠", 2, 3, 7, 1, Compare::WIN, 2000},
        {"banker 7 stands on a player's third card", "2♠ 3♥ 3♦ 4♣ 9♠", 3, 2, 4, 7, Compare::LOSS,
         975},
        {"banker 3 stands on a third 8", "A♠ A♥ A♦ 2♣ 8♠", 3, 2, 0, 3, Compare::LOSS, 975 + 1600},
        {"banker 6 draws on a third 6", "2♠ 2♥ 3♦ 3♣ 6♠ 5♦", 3, 3, 0, 1, Compare::LOSS,
         975 + 1600 + 1600},
        {"banker 6 stands on a third 5", "2♠ 3♥ Q♦ 6♣ 5♠", 3, 2, 0, 6, Compare::LOSS, 975},
        {"no naturals: player 5 draws against banker 8", "4♠ A♥ 8♦ K♣ 2♠", 3, 2, 7, 8,
         Compare::LOSS, 975},
    };
    // All five spots are staked at once, so each total also shows the lost ones giving nothing. A
    // banker win returns 500 * 1.95 = 975, a player win 2000, a tie 1000 + 500 + 900, and each
    // pair adds 1600.
    BaccaratPayTable::Stakes stakes{};
    stakes[static_cast<size_t>(Type::PLAYER_WIN)] = 1000;
    stakes[static_cast<size_t>(Type::BANKER_WIN)] = 500;
    stakes[static_cast<size_t>(Type::GAME_TIE)] = 100;
    stakes[static_cast<size_t>(Type::PLAYER_PAIR)] = 100;
    stakes[static_cast<size_t>(Type::BANKER_PAIR)] = 100;
    BaccaratCardDeck deck;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BaccaratCoup coup = playAsTheTable(deck, c.cards);
        // Once both turns are over the coup must agree that no card is due.
        EXPECT_TRUE(coup.isDecided());
        EXPECT_EQ(coup.playerCards().size(), c.playerCards);
        EXPECT_EQ(coup.bankerCards().size(), c.bankerCards);
        EXPECT_EQ(coup.round().playerPoint, c.playerPoint);
        EXPECT_EQ(coup.round().bankerPoint, c.bankerPoint);
        EXPECT_EQ(coup.round().result(), c.result);
        EXPECT_EQ(coup.settle(stakes).total, c.returned);
    }
}

TEST(BaccaratCoup, TheNetIsWhatTheCoupMadeOrCostThePlayer) {
    struct Case {
        const char* name;
        const char* cards;
        std::int64_t player, banker, tie, playerPair;  // the stakes
        std::int64_t staked;
        std::int64_t net;
    };
    const char* bankerNine = "6♠ K♥ 2♦ 3♣ 4♠";  // banker 9 beats player 6
    const char* ninesTie = "9♠ K♥ 9♦ Q♣";
    const char* bothPairs = "8♠ 8♥ 3♦ 3♣ 5♠";  // player 6 beats banker 1
    // The net is what comes back minus everything staked. The tie with three bets returns 300 +
    // 500 + 900 = 1700 on 900 staked, a gain of 800; the pair with the hand returns 2000 + 1600 on
    // 1100, a gain of 2500.
    const Case cases[] = {
        {"a banker win pays 0.95", bankerNine, 0, 500, 0, 0, 500, 475},
        {"a losing spot costs its stake", bankerNine, 500, 0, 0, 0, 500, -500},
        // 195 come back of 500: a loss, however much is handed back.
        {"a winning spot smaller than the losing one", bankerNine, 400, 100, 0, 0, 500, -305},
        {"a tie hands the player bet back", ninesTie, 100, 0, 0, 0, 100, 0},
        {"a tie pays the tie and returns both hands", ninesTie, 300, 500, 100, 0, 900, 800},
        {"a tie still loses the pair bet", ninesTie, 0, 500, 0, 100, 600, -100},
        {"a pair and the hand both win", bothPairs, 1000, 0, 0, 100, 1100, 2500},
        {"nothing staked", bothPairs, 0, 0, 0, 0, 0, 0},
    };
    BaccaratCardDeck deck;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaccaratPayTable::Stakes stakes{};
        stakes[static_cast<size_t>(Type::PLAYER_WIN)] = c.player;
        stakes[static_cast<size_t>(Type::BANKER_WIN)] = c.banker;
        stakes[static_cast<size_t>(Type::GAME_TIE)] = c.tie;
        stakes[static_cast<size_t>(Type::PLAYER_PAIR)] = c.playerPair;
        // The coup is a temporary, but the settlement is kept as a value of its own and can be
        // read after the coup is gone.
        const auto settlement = playAsTheTable(deck, c.cards).settle(stakes);
        EXPECT_EQ(settlement.staked, c.staked);
        EXPECT_EQ(settlement.net(), c.net);
        EXPECT_EQ(settlement.total, c.staked + c.net);
    }
}

TEST(BaccaratCoup, CardsGoPlayerPlayerBankerBankerThenTheThirdsAndComeBackInReverse) {
    BaccaratCardDeck deck;
    // Player 2 + 3 draws a 4, then banker 5 answers it: six cards.
    const auto cards = deck.shiftCards(CardText::parse("2♠ 3♥ 2♦ 3♣ 4♠ 10♦").ids);
    const Hand order[] = {Hand::PLAYER, Hand::PLAYER, Hand::BANKER,
                          Hand::BANKER, Hand::PLAYER, Hand::BANKER};
    BaccaratCoup coup;
    for (size_t i = 0; i < cards.size(); ++i) {
        // nextHand is asked before the card is given, since taking the card moves the turn on.
        EXPECT_EQ(coup.nextHand(), order[i]) << "card " << i;
        coup.take(cards[i]);
    }
    EXPECT_TRUE(coup.isDecided());
    // The fifth card is the player's third, as the player drew before the banker.
    EXPECT_EQ(coup.playerThirdCard(), cards[4]);
    // A seventh card offered to a decided coup is ignored: the count stays at six and the king
    // must not appear when cards are taken back.
    coup.take(deck.shift(CardText::parse("K♠").ids.front()));
    EXPECT_EQ(coup.cardCount(), 6);

    // The test and the decrement are one step, so the unsigned index ends after 0 instead of
    // wrapping round.
    for (size_t i = cards.size(); i-- > 0;) {
        coup.takeBack();
        // With the last card gone, the coup must again be waiting for the hand that had received
        // it. This holds back to the empty coup, where the player is due.
        EXPECT_EQ(coup.nextHand(), order[i]) << "card " << i;
        EXPECT_EQ(coup.cardCount(), static_cast<int>(i));
    }
    EXPECT_EQ(coup.playerThirdCard(), nullptr);
}

TEST(BaccaratCoup, TableTurnsAndTheWalkAgreeOnEveryDraw) {
    // The table asks each hand's decision, the odds walk asks nextHand(): for every
    // player total and banker total, with each possible third card, both say the same.
    BaccaratCardDeck deck;
    // One suit per rank is enough, as only points matter here. The same card may be asked for
    // repeatedly, so a king can stand in both hands.
    const auto card = [&deck](int rank) { return deck.shiftNoRemove(rank * 4); };
    // 10 * 10 * 13 = 1300 coups cover the combinations. When the player stands, the third rank
    // goes unused and the same check simply repeats.
    for (int player = 0; player < 10; ++player) {
        for (int banker = 0; banker < 10; ++banker) {
            for (int third = 0; third < 13; ++third) {
                BaccaratCoup coup;
                // Two cards per hand: a king (0) and the rank making the total.
                coup.take(card(12));
                // Rank indexes start at 0 for the ace, so a total of 5 needs index 4. A total of 0
                // takes a second king instead.
                coup.take(player == 0 ? card(12) : card(player - 1));
                coup.take(card(12));
                coup.take(banker == 0 ? card(12) : card(banker - 1));
                SCOPED_TRACE(::testing::Message()
                             << player << " v " << banker << " third " << third);
                EXPECT_EQ(coup.playerDecision().hitCard, coup.nextHand() == Hand::PLAYER);
                // The card is given only if the player is due; otherwise it would land in the
                // banker's hand.
                if (coup.nextHand() == Hand::PLAYER)
                    coup.take(card(third));
                // Asked after the player's turn is over, so the banker's decision sees either the
                // third card just taken or none.
                EXPECT_EQ(coup.bankerDecision().hitCard, coup.nextHand() == Hand::BANKER);
            }
        }
    }
}

}  // namespace
