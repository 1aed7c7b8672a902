#include <gtest/gtest.h>

#include "ScriptedDraws.h"
#include "platform/services/Random.h"
#include "poker/rules/PokerBot.h"
#include "poker/rules/PokerBotOdds.h"

namespace {

constexpr std::int64_t SMALL_BLIND = 10;

struct DecisionCase {
    const char* what;
    double playerWins;
    double opponentWins;
    std::int64_t minBet;
    std::int64_t chipBetInRound;
    std::deque<float> floats;  // the raise draw first, then the threshold
    std::deque<int> ints;      // the odd-or-even draw
    std::int64_t expected;
};

class BotDecision : public testing::TestWithParam<DecisionCase> {};

TEST_P(BotDecision, FollowsTheRatioOfTheChances) {
    const DecisionCase& c = GetParam();
    Random seedless(0);
    PokerLogic logic(30, SMALL_BLIND, 2 * SMALL_BLIND, 10 * SMALL_BLIND, 1000 * SMALL_BLIND, 2000,
                     seedless);
    PokerSeat seat(2, "bot", 1000, false);
    seat.chipBetInRound = c.chipBetInRound;
    seat.minBet = c.minBet;
    ScriptedDraws draws(c.ints, c.floats);

    EXPECT_EQ(PokerBot::OnAutoBet(c.playerWins, c.opponentWins, seat, logic, draws), c.expected)
        << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BotDecision,
    testing::Values(
        // Facing a bet after having put chips in: call while the ratio beats a draw in
        // [-1, 2.5].
        DecisionCase{
            "in already, ratio above the draw calls", 50, 50, 100, 20, {100, 0.5f}, {}, 100},
        DecisionCase{"in already, ratio below the draw folds", 50, 50, 100, 20, {100, 2}, {}, -1},
        // Facing a bet with nothing in: a weak ratio folds, a middling one calls, a strong
        // one calls or raises on an odd or even draw.
        DecisionCase{"weak folds", 20, 50, 100, 0, {100, 1.5f}, {}, -1},
        DecisionCase{"middling calls", 50, 50, 100, 0, {100, 1.5f}, {}, 100},
        DecisionCase{"strong, odd draw calls", 80, 20, 100, 0, {100, 3}, {3}, 100},
        DecisionCase{"strong, even draw raises ratio x the drawn amount",
                     80,
                     20,
                     100,
                     0,
                     {100, 3},
                     {4},
                     400},
        // Nothing to call: check, or with a strong ratio raise on an even draw.
        DecisionCase{"nothing to call, middling checks", 50, 50, 0, 0, {100, 1.5f}, {}, 0},
        DecisionCase{"nothing to call, strong, odd checks", 80, 20, 0, 0, {100, 3}, {1}, 0},
        DecisionCase{"nothing to call, strong, even raises", 80, 20, 0, 0, {60, 3}, {2}, 240},
        DecisionCase{"no chance at all checks", 0, 100, 0, 0, {}, {}, 0},
        // The opponent cannot win: raise to the most the round allows (cap 10 000).
        DecisionCase{"unbeatable raises to the cap", 100, 0, 100, 20, {}, {}, 10000 - 20}),
    [](const testing::TestParamInfo<DecisionCase>& info) {
        return "case" + std::to_string(info.index);
    });

TEST(BotOdds, AreTheEnginesChancesInPercent) {
    // A♠ A♣ against a random hand before the flop: about 85% to win.
    const PokerBotOdds::Chances aces = PokerBotOdds::Compute({0, 1}, {});
    EXPECT_NEAR(aces.playerWins, 85.2, 0.5);
    EXPECT_NEAR(aces.playerWins + aces.opponentWins, 100, 1e-6);

    // The royal flush on the board for A♠ K♠: nobody beats it; every opponent ties at most.
    const int tenOfSpades = 36, jack = 40, queen = 44, king = 48, ace = 0;
    const auto royal = PokerBotOdds::Compute({ace, king}, {tenOfSpades, jack, queen, 5, 9});
    EXPECT_EQ(royal.opponentWins, 0);
    EXPECT_EQ(royal.playerWins, 100);
}

TEST(BotOdds, ACardSeenTwiceGivesNoChances) {
    const auto odds = PokerBotOdds::Compute({0, 1}, {1, 5, 9});
    EXPECT_EQ(odds.playerWins, 0);
    EXPECT_EQ(odds.opponentWins, 0);
    EXPECT_EQ(PokerBotOdds::Compute({0}, {}).playerWins, 0);
}

}  // namespace
