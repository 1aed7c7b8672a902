/*
 * Plays hands on the rules' PokerTable with seeded Random objects and checks turn order, blinds,
 * pots, payouts, seats, rebuys and the hand history. In TableFixture, seat fills the table, start
 * posts the blinds and notes the chip total, and act makes one bet and compares that total again.
 * A hand runs through bet calls to finishHand, which pays out, and on to endHand where another
 * hand or new seat numbers matter. A bet is the chips added now, not the total for the round; 0
 * checks and -1 folds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "base/RuleLog.h"
#include "platform/services/Random.h"
#include "poker/rules/PokerTable.h"

namespace {

constexpr std::int64_t BUY_IN = 20000;  // small blind 500, big blind 1000
constexpr std::int64_t SB = 500;
constexpr std::int64_t BB = 1000;

// A table whose players sit in places 0, 1, 2 ... with the given chips; the first is the
// dealer of the first hand.
class TableFixture : public testing::Test {
  protected:
    // Ids are the index plus one and places the index itself, so {BUY_IN, 3000} puts player 1 in
    // place 0 and player 2 in place 1.
    void seat(const std::vector<std::int64_t>& chips) {
        for (std::size_t i = 0; i < chips.size(); ++i) {
            const int id = static_cast<int>(i) + 1;
            ASSERT_TRUE(table.joinPlayer(id, std::string("P").append(std::to_string(id)), chips[i],
                                         static_cast<int>(i), i == 0));
        }
        table.getLogic().deadlerPos = 0;
    }
    void start() {
        ASSERT_TRUE(table.startHand(false));
        // Read once the blinds are posted. act compares against this total, so chips may move
        // between stacks and pots but none may appear or vanish.
        chipsAtStart = table.totalChips();
    }
    PokerBetResult act(int id, std::int64_t moneyBet) {
        const PokerBetResult result = table.bet(id, moneyBet);
        EXPECT_TRUE(result.accepted) << "player " << id;
        EXPECT_EQ(table.totalChips(), chipsAtStart);
        return result;
    }
    const PokerSeat& player(int id) const { return *table.getPlayerByID(id); }

    // Has to stay above table: members are built in declaration order and table's constructor is
    // given this object. The fixed seed repeats the same draws.
    Random random{11};
    PokerTable table{random, BUY_IN};
    std::int64_t chipsAtStart = 0;
};

struct RoomCase {
    std::int64_t buyIn;
    std::int64_t smallBlind;
};

class Rooms : public testing::TestWithParam<RoomCase> {};

TEST_P(Rooms, TheSmallBlindIsTheStakeBelowATwentiethOfTheBuyIn) {
    EXPECT_EQ(PokerTable::CalculatorRoom(GetParam().buyIn), GetParam().smallBlind);
}

// A twentieth of 400 is 20, yet 10 is expected, so the stake has to be strictly below it. 420
// gives 21, which lets 20 through. Zero and negative buy-ins give 10.
INSTANTIATE_TEST_SUITE_P(Cases, Rooms,
                         testing::Values(RoomCase{20000, 500}, RoomCase{30000, 1000},
                                         RoomCase{20000000, 10}, RoomCase{100, 10},
                                         RoomCase{400, 10}, RoomCase{420, 20}, RoomCase{0, 10},
                                         RoomCase{-50, 10}, RoomCase{10000000, 200000}));

TEST(TableStakes, FollowTheBuyIn) {
    Random random(1);
    PokerTable table(random, 20000);
    EXPECT_EQ(table.getLogic().maxStake, 1000);
    EXPECT_EQ(table.getLogic().maxRaise, 500000);
    EXPECT_EQ(table.getLogic().defaultChip, 20000);
    PokerTable noBuyIn(random, 0);
    EXPECT_EQ(noBuyIn.getLogic().defaultChip, 10);
    EXPECT_EQ(noBuyIn.getLogic().minStake, 10);
}

TEST_F(TableFixture, HeadsUpTheDealerPostsTheBigBlindAndActsLastOnEveryStreet) {
    seat({BUY_IN, BUY_IN});
    start();

    EXPECT_EQ(player(1).pokerRole, PokerRole::DEALDER_BIGBLIND);
    EXPECT_EQ(player(1).chipBetInRound, BB);
    EXPECT_EQ(player(2).pokerRole, PokerRole::SMALL_BLIND);
    EXPECT_EQ(player(2).chipBetInRound, SB);
    EXPECT_EQ(table.getWatingPlayer(), 2);
    // minBet is what is still to be added, not the full bet: 1000 less the 500 already posted.
    EXPECT_EQ(player(2).minBet, SB);

    EXPECT_EQ(act(2, SB).nextPlayerId, 1);
    const PokerBetResult flop = act(1, 0);
    EXPECT_TRUE(flop.roundClosed);
    EXPECT_EQ(flop.newCards.size(), 3u);
    EXPECT_EQ(flop.nextPlayerId, 2);
    EXPECT_EQ(flop.turnDelay, 1);
    EXPECT_EQ(act(2, 0).nextPlayerId, 1);
    EXPECT_EQ(act(1, 0).nextPlayerId, 2);

    // In the history the small blind is p1, the dealer p2.
    const PokerHandRecord& record = table.getHandRecord();
    ASSERT_EQ(record.players.size(), 2u);
    EXPECT_EQ(record.players[0].id, 2);
    EXPECT_EQ(record.players[0].blind, SB);
    EXPECT_EQ(record.players[1].id, 1);
    EXPECT_EQ(record.players[1].blind, BB);
}

// Player 1 deals, 2 has 500 in and 3 has 1000. Equal bets after the small blind's call do not end
// the round: the big blind has not acted yet, so he gets a turn with 0 to add.
TEST_F(TableFixture, TheRoundClosesOnTheBigBlindWhenEveryoneOnlyCalled) {
    seat({BUY_IN, BUY_IN, BUY_IN});
    start();
    ASSERT_EQ(table.getLogic().dealerPlayerId, 1);
    ASSERT_EQ(table.getLogic().bbPlayerId, 3);
    EXPECT_EQ(table.getWatingPlayer(), 1);
    EXPECT_EQ(table.getEndCirclePlayer(), 3);

    EXPECT_FALSE(act(1, BB).roundClosed);
    const PokerBetResult smallBlindCalls = act(2, SB);
    EXPECT_FALSE(smallBlindCalls.roundClosed);
    EXPECT_EQ(smallBlindCalls.nextPlayerId, 3);
    EXPECT_EQ(smallBlindCalls.nextMinBet, 0);

    const PokerBetResult bigBlindChecks = act(3, 0);
    EXPECT_EQ(bigBlindChecks.betType, PokerBetType::CHECK);
    EXPECT_TRUE(bigBlindChecks.roundClosed);
    EXPECT_EQ(table.getTotalMoneyPots(), 3 * BB);
    // After the flop the first player after the dealer starts.
    EXPECT_EQ(bigBlindChecks.nextPlayerId, 2);
}

TEST_F(TableFixture, ARaiseReopensTheRoundForEveryoneBeforeTheRaiser) {
    seat({BUY_IN, BUY_IN, BUY_IN});
    start();
    act(1, BB);
    act(2, SB);
    // The 2000 comes on top of the big blind, so player 3 stands at 3000 and player 1, with 1000
    // in, owes 2000.
    const PokerBetResult raise = act(3, 2000);
    EXPECT_EQ(raise.betType, PokerBetType::RAISE);
    EXPECT_FALSE(raise.roundClosed);
    EXPECT_EQ(raise.nextPlayerId, 1);
    EXPECT_EQ(raise.nextMinBet, 2000);
    // The raiser need not answer himself, so the round now ends on the player just before him, 2
    // instead of 3.
    EXPECT_EQ(table.getEndCirclePlayer(), 2);

    EXPECT_FALSE(act(1, 2000).roundClosed);
    EXPECT_TRUE(act(2, 2000).roundClosed);
    EXPECT_EQ(table.getTotalMoneyPots(), 9000);
}

TEST_F(TableFixture, WhenEveryoneElseFoldsNoMoreCardsComeAndTheLastPlayerTakesAll) {
    seat({BUY_IN, BUY_IN, BUY_IN});
    start();
    // Player 1 has 5000 in against blinds of 500 and 1000. After both folds he is paid all 6500,
    // his own 5000 included, so his stack ends 1500 above the buy-in.
    act(1, 5000);
    act(2, -1);
    const PokerBetResult last = act(3, -1);
    EXPECT_TRUE(last.fastEnd);
    EXPECT_EQ(table.getWatingPlayer(), -1);

    const PokerHandResult result = table.finishHand();

    EXPECT_TRUE(result.fastEnd);
    EXPECT_TRUE(result.newCards.empty());
    EXPECT_TRUE(table.getCommunityCards().empty());
    ASSERT_EQ(result.payouts.size(), 1u);
    EXPECT_EQ(result.payouts[0].playerId, 1);
    EXPECT_EQ(result.payouts[0].amount, 5000 + SB + BB);
    EXPECT_EQ(player(1).chip, BUY_IN + SB + BB);
    EXPECT_EQ(result.payouts[0].chipAfter, player(1).chip);
    // The record starts with the small blind, so three-handed the order is 2, 3, 1 and index 2 is
    // the dealer.
    EXPECT_EQ(table.getHandRecord().players[2].finishingStack, BUY_IN + SB + BB);
}

TEST_F(TableFixture, WhenAllButOneAreAllInTheBoardIsDealtAtOnce) {
    seat({BUY_IN, 3000});
    start();
    // He asks for 3000 but posted 500 as the small blind, so the amount is cut to the 2500 he has
    // left.
    const PokerBetResult allIn = act(2, 3000);
    EXPECT_EQ(allIn.betType, PokerBetType::ALLIN);
    EXPECT_EQ(allIn.amount, 2500);
    // nextMinBet is 2000, the 3000 all in less the dealer's big blind. Once it is matched nobody
    // can bet again, so the betting is over with the flop on the table, and finishHand deals the
    // other two cards.
    const PokerBetResult call = act(1, allIn.nextMinBet);
    EXPECT_TRUE(call.roundClosed);
    EXPECT_TRUE(call.handFinished);
    EXPECT_EQ(call.newCards.size(), 3u);

    const PokerHandResult result = table.finishHand();

    EXPECT_FALSE(result.fastEnd);
    EXPECT_EQ(result.newCards.size(), 2u);
    EXPECT_EQ(table.getCommunityCards().size(), 5u);
    EXPECT_EQ(result.shownHands.size(), 2u);
    EXPECT_EQ(player(1).chip + player(2).chip, BUY_IN + 3000);
    int boardLines = 0;
    for (const std::string& action : table.getHandRecord().actions) {
        boardLines += action.starts_with("d db ") ? 1 : 0;
    }
    EXPECT_EQ(boardLines, 3);
}

// With player 2 all in for 3000 and the dealer's 1000 in, 2000 is all that can be matched, so an
// offer of 5000 or 19000 counts as a call of 2000. A third player with chips left could still
// answer, and then 5000 stays a raise.
TEST(TableBets, ARaiseNobodyIsLeftToAnswerIsACallOnTheTableAndInTheHistory) {
    struct Case {
        const char* what;
        std::vector<std::int64_t> chips;  // player 1 deals; player 2 goes all in first
        std::int64_t offer;               // the dealer's, after the all in
        PokerBetType type;
        std::int64_t amount;
    };
    const Case cases[] = {
        {"a raise against the only opponent all in",
         {BUY_IN, 3000},
         5000,
         PokerBetType::CALL,
         2000},
        {"every chip against the only opponent all in",
         {BUY_IN, 3000},
         BUY_IN - BB,
         PokerBetType::CALL,
         2000},
        {"with someone left to answer it stays a raise",
         {BUY_IN, 3000, BUY_IN},
         5000,
         PokerBetType::RAISE,
         5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Random random(11);
        PokerTable table(random, BUY_IN);
        for (std::size_t i = 0; i < c.chips.size(); ++i) {
            const int id = static_cast<int>(i) + 1;
            ASSERT_TRUE(table.joinPlayer(id, std::string("P").append(std::to_string(id)),
                                         c.chips[i], static_cast<int>(i), i == 0));
        }
        table.getLogic().deadlerPos = 0;
        ASSERT_TRUE(table.startHand(false));
        // Three-handed the dealer acts first, before the blinds.
        const bool threeHanded = c.chips.size() == 3;
        if (threeHanded) {
            // This call leaves the dealer with 1000 in, as the big blind does heads-up, so the
            // checks further down hold in both setups.
            ASSERT_TRUE(table.bet(1, BB).accepted);
        }
        ASSERT_EQ(table.bet(2, 3000).betType, PokerBetType::ALLIN);
        if (threeHanded) {
            ASSERT_TRUE(table.bet(3, 3000 - BB).accepted);
        }
        // The dealer is next, his big blind in, 2000 to call.
        ASSERT_EQ(table.getWatingPlayer(), 1);
        ASSERT_EQ(table.getPlayerByID(1)->chipBetInRound, BB);
        const PokerBetResult result = table.bet(1, c.offer);
        EXPECT_EQ(result.betType, c.type);
        EXPECT_EQ(result.amount, c.amount);
        // The dealer's line, before any board dealt after it.
        const auto& actions = table.getHandRecord().actions;
        // A closing call can deal board cards at once and append their lines, so the search runs
        // from the end and skips lines starting with "d ".
        const auto last = std::find_if(actions.rbegin(), actions.rend(),
                                       [](const std::string& a) { return !a.starts_with("d "); });
        ASSERT_NE(last, actions.rend());
        EXPECT_EQ(last->ends_with(" cc"), c.type == PokerBetType::CALL) << *last;
    }
}

TEST_F(TableFixture, BlindsThatPutEveryoneAllInDealTheBoardWithoutATurn) {
    seat({BB, 300});
    start();
    ASSERT_EQ(table.getWatingPlayer(), -1);

    // No turn is open, so no bet can bring the cards. The board is asked for here, before
    // finishHand, and comes as five cards together.
    EXPECT_EQ(table.newCirckleSpecial().size(), 5u);
    const PokerHandResult result = table.finishHand();

    // The small blind covered only 300: 700 of the big blind were never at risk.
    EXPECT_EQ(player(1).chip + player(2).chip, BB + 300);
    EXPECT_TRUE(player(1).chip >= 700);
    EXPECT_EQ(result.pots.front().money, 600);
}

TEST_F(TableFixture, OnlyThePlayerWhoseTurnItIsMayAct) {
    seat({BUY_IN, BUY_IN, BUY_IN});
    start();
    std::vector<std::string> errors;
    // The sink refers to the local errors, so it is removed again right after the one bet.
    RuleLog::setSink([&](RuleLog::Level level, const std::string& text) {
        if (level == RuleLog::Level::Error) {
            errors.push_back(text);
        }
    });
    const PokerBetResult refused = table.bet(2, BB);
    RuleLog::setSink(nullptr);

    EXPECT_FALSE(refused.accepted);
    EXPECT_EQ(errors, std::vector<std::string>{"KHONG PHAI LUOT CUA MAY: P2"});
    EXPECT_EQ(player(2).chipBetInRound, SB);
    EXPECT_EQ(table.getWatingPlayer(), 1);
}

TEST_F(TableFixture, AFoldWithNothingToCallCanLeaveAPotWithoutPlayers) {
    // 1 and 2 are all in for less than 3 and 4, who build a side pot and then both fold
    // although they could check: the side pot goes to the best hand still in.
    seat({BUY_IN, 2000, 2000, BUY_IN});
    table.getLogic().deadlerPos = 3;  // dealer 4: 1 small blind, 2 big blind, 3 first
    start();
    act(3, 2000);
    act(4, 2000);
    // The small blind adds 1500 to his 500 and the big blind 1000 to his 1000, so all four stand
    // at 2000.
    act(1, 1500);
    act(2, 1000);  // 2 and 3 are all in now; 1 and 4 go on
    ASSERT_EQ(table.getLogic().allInCount, 2);
    // Player 1 opens the flop with 4000 and player 4 matches it. Players 2 and 3 have no chips
    // left, so these 8000 form a pot for 1 and 4 alone.
    const PokerBetResult bet = act(1, 4000);
    ASSERT_EQ(bet.nextPlayerId, 4);
    act(4, 4000);
    ASSERT_EQ(table.getPots().getListPot().back().listPlayers, (std::vector<int>{1, 4}));
    act(1, -1);
    act(4, -1);
    const std::int64_t sidePot = table.getPots().getListPot().back().money;
    ASSERT_EQ(sidePot, 8000);
    // A fold takes the player off the pot's list but leaves his money in it: 8000 with nobody on
    // the list.
    ASSERT_TRUE(table.getPots().getListPot().back().listPlayers.empty());

    const PokerHandResult result = table.finishHand();

    std::int64_t paid = 0;
    for (const PokerPayout& payout : result.payouts) {
        EXPECT_TRUE(payout.playerId == 2 || payout.playerId == 3);
        paid += payout.amount;
    }
    EXPECT_EQ(paid, 8000 + 4 * 2000);
    EXPECT_EQ(table.totalChips(), chipsAtStart);
}

TEST(TableSeats, RenumberInPlaceOrderAndKeepTheHumansPlaceForHim) {
    Random random(3);
    PokerTable table(random, BUY_IN);
    EXPECT_EQ(table.pickHub(false), -1) << "no bot sits while the human's place is free";
    ASSERT_TRUE(table.joinPlayer(1, "me", BUY_IN, table.pickHub(true), true));
    EXPECT_EQ(table.pickHub(true), -1);
    ASSERT_TRUE(table.joinPlayer(7, "b", BUY_IN, 3, false));
    ASSERT_TRUE(table.joinPlayer(8, "c", BUY_IN, 1, false));
    EXPECT_FALSE(table.joinPlayer(9, "d", BUY_IN, 3, false)) << "place taken";
    EXPECT_FALSE(table.joinPlayer(8, "c", BUY_IN, 2, false)) << "already seated";

    EXPECT_EQ(table.getPlayerByID(1)->slot, 1);
    EXPECT_EQ(table.getPlayerByID(8)->slot, 2);
    EXPECT_EQ(table.getPlayerByID(7)->slot, 3);

    ASSERT_TRUE(table.removePlayer(8));
    EXPECT_EQ(table.getPlayerByID(7)->slot, 2);
    EXPECT_EQ(table.getSeatedCount(), 2);

    // A newcomer during a hand gets his number when it ends, and is not dealt in.
    ASSERT_TRUE(table.startHand(false));
    ASSERT_TRUE(table.joinPlayer(5, "e", BUY_IN, 2, false));
    EXPECT_EQ(table.getPlayerByID(5)->slot, 0);
    EXPECT_EQ(table.getPlayingPlayers().size(), 2u);
    // Only two were dealt in, so one fold ends the hand. After finishHand and endHand the slots
    // are counted again, and player 5 in place 2 pushes player 7 back to slot 3.
    table.bet(table.getWatingPlayer(), -1);
    table.finishHand();
    table.endHand();
    EXPECT_EQ(table.getPlayerByID(5)->slot, 2);
    EXPECT_EQ(table.getPlayerByID(7)->slot, 3);
}

TEST_F(TableFixture, BrokePlayersMustReBuyOrLeave) {
    seat({BUY_IN, 600, BUY_IN});
    start();
    // The small blind folds, left with 100: no more than the small blind.
    act(1, BB);
    act(2, -1);
    act(3, 0);
    // Players 1 and 3 check down the remaining streets. The loop stops when no turn is open or a
    // result reports the hand finished.
    while (table.getWatingPlayer() != -1) {
        if (act(table.getWatingPlayer(), 0).handFinished) {
            break;
        }
    }
    table.finishHand();

    EXPECT_EQ(table.OnCheckPlayerCanPlayIngame(), std::vector<int>{2});
    table.reBuy(2, BUY_IN);
    EXPECT_EQ(player(2).chip, 100 + BUY_IN);
    EXPECT_TRUE(table.OnCheckPlayerCanPlayIngame().empty());
}

struct ReBuyCase {
    std::int64_t wallet;
    std::int64_t amount;
};

class ReBuys : public testing::TestWithParam<ReBuyCase> {};

TEST_P(ReBuys, TakeTheBuyInElseTheWholeWalletFromAHundredUp) {
    EXPECT_EQ(PokerTable::reBuyAmount(GetParam().wallet, BUY_IN), GetParam().amount);
}

// 100 is the smallest wallet that still buys in, with all it holds; 99 yields 0. At 19999, one
// short of the buy-in, the whole wallet goes.
INSTANTIATE_TEST_SUITE_P(Cases, ReBuys,
                         testing::Values(ReBuyCase{50000, BUY_IN}, ReBuyCase{BUY_IN, BUY_IN},
                                         ReBuyCase{19999, 19999}, ReBuyCase{100, 100},
                                         ReBuyCase{99, 0}, ReBuyCase{0, 0}));

TEST(TableAtTheCoinLimit, BuyInsBotsAndReBuysStayWithinASeatsMost) {
    constexpr std::int64_t kMaxCoins = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMost = PokerTable::kMaxSeatChips;
    Random random(3);
    for (std::int64_t buyIn : {kMaxCoins, kMaxCoins / 2, kMost + 1, kMost}) {
        SCOPED_TRACE(buyIn);
        PokerTable table(random, buyIn);
        EXPECT_EQ(table.getLogic().defaultChip, kMost);
        // The lowest draw, one buy-in, already is the limit, so every draw has to land exactly on
        // it.
        for (int draw = 0; draw < 200; ++draw)
            ASSERT_EQ(table.GetMoneyBot(), kMost);
        EXPECT_EQ(PokerTable::reBuyAmount(kMaxCoins, table.getLogic().defaultChip), kMost);
    }
    // Below the limit a bot draws one to two buy-ins, as always.
    PokerTable table(random, kMost / 4);
    for (int draw = 0; draw < 200; ++draw) {
        const std::int64_t bot = table.GetMoneyBot();
        ASSERT_GE(bot, kMost / 4);
        ASSERT_LE(bot, kMost / 2);
    }
}

TEST(TableDeal, BeginnersLuckFavoursTheHumanInMostHands) {
    // Returns two percentages over 400 hands: how often both human cards are at level 9 or above,
    // and how often both bot cards are at 7 or below. Division drops the fraction, so 340 hands
    // are the fewest that reach 85 and 143 the most that stay at 35.
    auto share = [](bool beginnersLuck) {
        Random random(5);
        PokerTable table(random, BUY_IN);
        // A fold before the flop costs the small blind of 500, so even 400 losses in a row take
        // 200000 and neither stack runs out.
        table.joinPlayer(1, "me", 1000000, 0, true);
        table.joinPlayer(2, "bot", 1000000, 1, false);
        int humanBig = 0;
        int botSmall = 0;
        const int hands = 400;
        for (int i = 0; i < hands; ++i) {
            table.startHand(beginnersLuck);
            const auto& human = table.getPlayerByID(1)->cards;
            const auto& bot = table.getPlayerByID(2)->cards;
            humanBig += human[0]->getOrderLevel() >= 9 && human[1]->getOrderLevel() >= 9;
            botSmall += bot[0]->getOrderLevel() <= 7 && bot[1]->getOrderLevel() <= 7;
            table.bet(table.getWatingPlayer(), -1);
            table.finishHand();
            table.endHand();
        }
        return std::pair(humanBig * 100 / hands, botSmall * 100 / hands);
    };
    const auto [humanLucky, botLucky] = share(true);
    EXPECT_GE(humanLucky, 85);
    EXPECT_GE(botLucky, 85);
    const auto [humanPlain, botPlain] = share(false);
    EXPECT_LE(humanPlain, 35);
    EXPECT_LE(botPlain, 35);
}

}  // namespace
