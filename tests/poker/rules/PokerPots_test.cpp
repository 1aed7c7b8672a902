/*
 * Tests how round bets become pots and how pots are paid. A test places bets and marks folds and
 * all-ins on four seats, sweeps the bets into pots, then ranks hands and asks for the shares. Bets
 * must be swept before shares are asked for, and the seats are passed in clockwise order because
 * that order decides who gets odd chips.
 */
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardText.h"
#include "cards/PokerCardDeck.h"
#include "poker/rules/PokerPots.h"

namespace {

// Players A, B, C, D (ids 1 to 4) in clockwise order from the first seat after the dealer.
class PotsFixture : public testing::Test {
  protected:
    // Ids start at 1 and the vector at 0; a wrong id throws instead of reading past the end.
    PokerSeat& seat(int id) { return *seats.at(id - 1); }

    // Amounts go by seat, first A. The round bet is replaced while the match bet adds up, so a
    // second call after a sweep plays the next betting round.
    void bets(const std::vector<std::int64_t>& amounts) {
        for (std::size_t i = 0; i < amounts.size(); ++i) {
            PokerSeat& each = *seats[i];
            each.chipBetInRound = amounts[i];
            each.chipBetInMatch += amounts[i];
            each.chip -= amounts[i];
        }
    }
    void fold(int id) { seat(id).betType = PokerBetType::FOLD; }
    void allIn(int id) { seat(id).betType = PokerBetType::ALLIN; }

    std::vector<PokerReturnedBet> sweep(bool isNormal = true) {
        return pots.sweep(order(), isNormal);
    }
    // Borrowed pointers in seat order; the fixture keeps ownership.
    PokerPots::Seats order() {
        PokerPots::Seats list;
        for (auto& each : seats) {
            list.push_back(each.get());
        }
        return list;
    }

    // Ranks a player's seven cards, written as card text.
    void hand(int id, const std::string& cards) {
        const CardText::Parsed parsed = CardText::parse(cards);
        // A fatal assertion returns from the function it stands in, which is why this helper
        // returns void.
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        PokerCardSuit::CardList list;
        for (int cardId : parsed.ids) {
            list.push_back(deck.shiftNoRemove(cardId));
        }
        // The first map owns the ranked cards and the second only points to them, in the form the
        // payout takes. A second call for the same id would keep the first cards, since emplace
        // does not replace.
        suits.emplace(id, std::make_unique<PokerCardSuit>(list));
        hands[id] = suits.at(id).get();
    }

    // Reduces each pot to its players and money, so a whole list can be compared at once.
    std::vector<std::pair<std::vector<int>, std::int64_t>> potList() const {
        std::vector<std::pair<std::vector<int>, std::int64_t>> list;
        for (const PokerPot& pot : pots.getListPot()) {
            list.emplace_back(pot.listPlayers, pot.money);
        }
        return list;
    }

    // Built anew for each test: ids 1 to 4 with 10000 chips each.
    std::vector<std::unique_ptr<PokerSeat>> seats = [] {
        std::vector<std::unique_ptr<PokerSeat>> list;
        for (int id = 1; id <= 4; ++id) {
            list.push_back(std::make_unique<PokerSeat>(id, std::to_string(id), 10000, false));
        }
        return list;
    }();
    PokerPots pots;
    PokerCardDeck deck;
    std::map<int, std::unique_ptr<PokerCardSuit>> suits;
    std::map<int, const PokerCardSuit*> hands;
};

using Pots = std::vector<std::pair<std::vector<int>, std::int64_t>>;

TEST_F(PotsFixture, AllInsAtThreeLevelsMakeAMainPotAndTwoSidePots) {
    bets({100, 300, 600, 600});
    allIn(1);
    allIn(2);
    allIn(3);

    EXPECT_TRUE(sweep().empty());

    // Four players at 100 make 400, three at the next 200 make 600, two at the last 300 make 600.
    // C and D match each other at 600, so nothing was returned.
    EXPECT_EQ(potList(), (Pots{{{1, 2, 3, 4}, 400}, {{2, 3, 4}, 600}, {{3, 4}, 600}}));
    EXPECT_EQ(pots.getTotalMoneyPots(), 1600);
}

TEST_F(PotsFixture, ABetNobodyMatchedGoesBackToItsOwner) {
    fold(1);
    fold(4);
    bets({0, 500, 200, 0});
    allIn(3);

    // C can match only 200 of B's 500, so 300 go back and the pot is 2 * 200. The return must also
    // undo B's chips and match bet, as checked below.
    const auto returned = sweep();

    ASSERT_EQ(returned.size(), 1u);
    EXPECT_EQ(returned[0].playerId, 2);
    EXPECT_EQ(returned[0].amount, 300);
    EXPECT_EQ(potList(), (Pots{{{2, 3}, 400}}));
    EXPECT_EQ(seat(2).chip, 10000 - 200);
    EXPECT_EQ(seat(2).chipBetInMatch, 200);
}

TEST_F(PotsFixture, LaterBetsOfTheSamePlayersJoinTheirPot) {
    bets({100, 300, 300, 0});
    fold(4);
    allIn(1);
    sweep();
    bets({0, 250, 250, 0});
    sweep();

    // The first sweep leaves 3 * 100 and 2 * 200; the second adds 2 * 250 to the pot that B and C
    // already share, making 900.
    EXPECT_EQ(potList(), (Pots{{{1, 2, 3}, 300}, {{2, 3}, 900}}));
}

TEST(PotMerging, OnlyPotsOfTheSamePlayersMerge) {
    // Counting players alone would add C and E's bets to B and C's pot.
    PokerPots pots;
    PokerSeat a(1, "a", 1000, false), b(2, "b", 1000, false), c(3, "c", 1000, false);
    a.chipBetInRound = 100;
    b.chipBetInRound = 200;
    c.chipBetInRound = 200;
    a.betType = PokerBetType::ALLIN;
    b.betType = PokerBetType::ALLIN;
    pots.sweep({&a, &b, &c}, true);
    PokerSeat e(5, "e", 1000, false);
    c.chipBetInRound = 50;
    e.chipBetInRound = 50;
    // A and B bet nothing more, and the last pot of 100 has room only for the two new 50s, so the
    // first sweep must have cleared the earlier round bets.
    pots.sweep({&a, &b, &c, &e}, true);

    ASSERT_EQ(pots.getListPot().size(), 3u);
    EXPECT_EQ(pots.getListPot()[1].listPlayers, (std::vector<int>{2, 3}));
    EXPECT_EQ(pots.getListPot()[1].money, 200);
    EXPECT_EQ(pots.getListPot()[2].listPlayers, (std::vector<int>{3, 5}));
    EXPECT_EQ(pots.getListPot()[2].money, 100);
}

TEST_F(PotsFixture, AFolderLeavesHisBetInThePotsAndWinsNothing) {
    // B bets 500, A goes all in for 200, C calls; D had put in 300 before folding.
    bets({200, 500, 500, 300});
    allIn(1);
    fold(4);
    sweep();

    // A can win 200 from each of the four, no more.
    EXPECT_EQ(potList(), (Pots{{{1, 2, 3}, 800}, {{2, 3}, 700}}));

    // D gets four aces, the best hand by far, to show that a folded hand is passed over. A's kings
    // beat B's queens, which beat C's jacks, so the main and side pots have different winners.
    hand(4, "A♠ A♣ A♦ A♥ K♠ 2♣ 3♦");
    hand(1, "K♣ K♦ 9♠ 8♣ 5♦ 4♥ 2♥");
    hand(2, "Q♣ Q♦ 9♦ 8♠ 5♠ 3♥ 2♠");
    hand(3, "J♣ J♦ 9♥ 8♥ 6♠ 4♣ 3♣");
    const auto shares = pots.checkWinPlayers(order(), hands);

    ASSERT_EQ(shares.size(), 2u);
    EXPECT_EQ(shares[0].playerId, 1);
    EXPECT_EQ(shares[0].amount, 800);
    EXPECT_EQ(shares[1].playerId, 2);
    EXPECT_EQ(shares[1].amount, 700);
}

TEST_F(PotsFixture, ASplitPotsOddChipsGoClockwiseFromTheDealer) {
    // Three winners of 101: 33 each and two odd chips, to the first two after the dealer.
    bets({33, 33, 33, 2});
    fold(4);
    sweep();
    ASSERT_EQ(pots.getTotalMoneyPots(), 101);

    // All three hold A K Q J 9 high and tie. C is ranked first, so the odd chips must follow the
    // seat order and not the order of ranking.
    hand(3, "A♠ K♣ Q♦ J♥ 9♠ 3♣ 2♦");
    hand(1, "A♣ K♦ Q♥ J♠ 9♣ 4♣ 2♣");
    hand(2, "A♦ K♥ Q♠ J♣ 9♦ 5♣ 2♥");
    const auto shares = pots.checkWinPlayers(order(), hands);

    std::map<int, std::int64_t> paid;
    for (const auto& share : shares) {
        paid[share.playerId] += share.amount;
    }
    EXPECT_EQ(paid, (std::map<int, std::int64_t>{{1, 34}, {2, 34}, {3, 33}}));
    EXPECT_EQ(pots.getListPot()[0].moneyWinEachPlayer, 33);
    EXPECT_EQ(pots.getListPot()[0].listWinners, (std::vector<int>{1, 2, 3}));
}

TEST_F(PotsFixture, APotWhosePlayersAllFoldedGoesToTheBestHandStillIn) {
    // A and D all in at 100; B and C built a side pot above them, then both folded.
    bets({100, 400, 400, 100});
    allIn(1);
    allIn(4);
    sweep();
    // The side pot holds 300 each from B and C. Once both are removed it has no contender left,
    // and D's aces take it along with the main pot.
    ASSERT_EQ(potList(), (Pots{{{1, 2, 3, 4}, 400}, {{2, 3}, 600}}));
    fold(2);
    pots.removePlayer(2);
    fold(3);
    pots.removePlayer(3);

    hand(1, "2♠ 7♣ 9♦ J♥ K♠ 3♣ 4♦");
    hand(4, "A♠ A♣ 9♥ J♦ K♣ 3♦ 4♥");
    const auto shares = pots.checkWinPlayers(order(), hands);

    // Both pots reach D as one share of 400 + 600.
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].playerId, 4);
    EXPECT_EQ(shares[0].amount, 1000);
}

TEST_F(PotsFixture, WhenEveryoneElseFoldedTheLastPlayerTakesEveryPotAndHisUnmatchedBet) {
    bets({100, 300, 600, 0});
    allIn(1);
    fold(2);
    fold(4);
    // C's 300 above B is unmatched; the hand ends with nobody left to match it.
    fold(1);
    // With false, C's unmatched 300 stay in the pots: 100 + 300 + 600 gives the 1000 he is paid
    // below.
    sweep(false);

    // Takes only the winner's id; no hands are ranked.
    const auto shares = pots.setWinPlayerFastEnd(3);

    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].amount, 1000);
    for (const PokerPot& pot : pots.getListPot()) {
        EXPECT_EQ(pot.listWinners, std::vector<int>{3});
    }
}

}  // namespace
