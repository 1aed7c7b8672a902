/*
 * Checks how one seat turns an offered amount into an action and moves its chips, without a table
 * around it. A table of cases covers bets in a single round, and two further tests cover posting
 * blinds and starting a new round. Throughout, the chips left, the round total and the match total
 * have to move together with the action the seat reports.
 */
#include <gtest/gtest.h>

#include "poker/rules/PokerSeat.h"

namespace {

// The chip field is what the seat holds after its earlier bet. betNeed is the further amount
// needed to call, while maxBet limits the total for the round, earlier chips included.
struct BetCase {
    const char* what;
    std::int64_t chip;
    std::int64_t alreadyInRound;
    std::int64_t betNeed;
    std::int64_t maxBet;
    std::int64_t moneyBet;
    PokerBetType expectedType;
    std::int64_t expectedAmount;
    std::int64_t expectedChipLeft;
};

class SeatBet : public testing::TestWithParam<BetCase> {};

TEST_P(SeatBet, TurnsTheOfferIntoAnAction) {
    const BetCase& c = GetParam();
    // Starts with both amounts, because the next call takes the earlier bet out again and leaves
    // exactly c.chip.
    PokerSeat seat(7, "Linh", c.chip + c.alreadyInRound, false);
    seat.betStartGame(c.alreadyInRound, PokerBetType::NONE);

    const PokerSeat::BetOutcome outcome = seat.bet(c.betNeed, c.maxBet, c.moneyBet);

    EXPECT_EQ(outcome.betType, c.expectedType);
    EXPECT_EQ(seat.betType, c.expectedType);
    EXPECT_EQ(outcome.amount, c.expectedAmount);
    EXPECT_EQ(seat.chip, c.expectedChipLeft);
    // Both totals agree because the seat has played only one round.
    EXPECT_EQ(seat.chipBetInRound, c.alreadyInRound + c.expectedAmount);
    EXPECT_EQ(seat.chipBetInMatch, c.alreadyInRound + c.expectedAmount);
    EXPECT_EQ(seat.minBet, c.betNeed);
}

// The order of the rules shows in pairs of cases. Offering 200 of a 300 call folds with 1000
// chips, but with only 150 chips an offer of 100 goes all in. With 200 already in and a cap of
// 1000, an offer of 5000 shrinks to 800, still above the call. An offer of exactly all 101490
// chips passes the cap of 10000, while 500000 is cut down to it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SeatBet,
    testing::Values(BetCase{"negative folds", 1000, 0, 100, 100000, -1, PokerBetType::FOLD, 0,
                            1000},
                    BetCase{"less than the call with the chips for it folds", 1000, 0, 300, 100000,
                            200, PokerBetType::FOLD, 0, 1000},
                    BetCase{"short of the call goes all in with every chip", 150, 0, 300, 100000,
                            100, PokerBetType::ALLIN, 150, 0},
                    BetCase{"even a check short of the call is all in", 150, 0, 300, 100000, 0,
                            PokerBetType::ALLIN, 150, 0},
                    BetCase{"a call of exactly every chip is all in", 300, 0, 300, 100000, 300,
                            PokerBetType::ALLIN, 300, 0},
                    BetCase{"check", 1000, 0, 0, 100000, 0, PokerBetType::CHECK, 0, 1000},
                    BetCase{"call", 1000, 0, 300, 100000, 300, PokerBetType::CALL, 300, 700},
                    BetCase{"any amount above the call raises", 1000, 0, 300, 100000, 301,
                            PokerBetType::RAISE, 301, 699},
                    BetCase{"the round total is capped", 100000, 200, 300, 1000, 5000,
                            PokerBetType::RAISE, 800, 99200},
                    BetCase{"a raise beyond the chips is all in", 500, 0, 100, 100000, 900,
                            PokerBetType::ALLIN, 500, 0},
                    BetCase{"at the cap a raise is only a call", 100000, 0, 1000, 1000, 5000,
                            PokerBetType::CALL, 1000, 99000},
                    BetCase{"all in puts in every chip, beyond the cap too", 101490, 0, 20, 10000,
                            101490, PokerBetType::ALLIN, 101490, 0},
                    BetCase{"all in after a blind puts in the rest", 101470, 20, 20, 10000, 101470,
                            PokerBetType::ALLIN, 101470, 0},
                    BetCase{"a raise of more than the chips stays within the cap", 101490, 0, 20,
                            10000, 500000, PokerBetType::RAISE, 10000, 91490}),
    [](const testing::TestParamInfo<BetCase>& info) {
        // Names come from the index because gtest does not allow the spaces of the descriptions in
        // a test name.
        return "case" + std::to_string(info.index);
    });

TEST(SeatBlinds, PostingMoreThanTheChipsPutsThemAllInAllIn) {
    PokerSeat shortStack(3, "Bao", 150, false);
    // The amount passed is the small blind, so the big blind owes 200. The seat has only 150 and
    // posts that.
    EXPECT_EQ(shortStack.startGame(PokerRole::BIG_BLIND, 100), 150);
    EXPECT_EQ(shortStack.chip, 0);
    EXPECT_EQ(shortStack.betType, PokerBetType::ALLIN);

    PokerSeat headsUpDealer(4, "An", 1000, false);
    EXPECT_EQ(headsUpDealer.startGame(PokerRole::DEALDER_BIGBLIND, 100), 200);
    // A blind paid in full is not an action, so the seat still has its turn to come.
    EXPECT_EQ(headsUpDealer.betType, PokerBetType::NONE);
    EXPECT_EQ(headsUpDealer.pokerRole, PokerRole::DEALDER_BIGBLIND);

    PokerSeat dealer(5, "Mai", 1000, false);
    // With more than two players the dealer posts nothing.
    EXPECT_EQ(dealer.startGame(PokerRole::DEALER, 100), 0);
}

TEST(SeatRounds, ANewRoundClearsActionsOfPlayersWhoCanStillActOnly) {
    // One seat for each outcome: a call of 100 from 1000, a call that takes the last 100 chips,
    // and a fold.
    PokerSeat caller(1, "a", 1000, false);
    caller.bet(100, 100000, 100);
    PokerSeat allIn(2, "b", 100, false);
    allIn.bet(100, 100000, 100);
    PokerSeat folder(3, "c", 1000, false);
    folder.bet(100, 100000, -1);

    // Loops over pointers so that the seats themselves change and can be checked afterwards.
    for (PokerSeat* seat : {&caller, &allIn, &folder}) {
        seat->onNewRound();
        EXPECT_EQ(seat->chipBetInRound, 0);
        EXPECT_EQ(seat->minBet, 0);
    }
    EXPECT_EQ(caller.betType, PokerBetType::NONE);
    EXPECT_EQ(allIn.betType, PokerBetType::ALLIN);
    EXPECT_EQ(folder.betType, PokerBetType::FOLD);
    // Only the round total is cleared. The match total must survive.
    EXPECT_EQ(caller.chipBetInMatch, 100);
}

}  // namespace
