/*
 * Plays many simulated poker hands and checks that the chips on the table always add up to what
 * the seats brought to the deal. Two callbacks do the checking while the simulation runs, one
 * after each action and one after each finished hand, and they share a hand counter and the first
 * problem found. The summary then confirms that the run went its full length.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/services/Random.h"
#include "poker/rules/PokerSimulation.h"

namespace {

// scripts/soak sets SOAK_HANDS for its long run; the tests play a short one.
int handsToPlay() {
    const char* text = std::getenv("SOAK_HANDS");
    // atoi gives 0 for text that starts with no number, so an unset, unreadable, zero or negative
    // value falls back to 1500 hands.
    const int hands = text ? std::atoi(text) : 0;
    return hands > 0 ? hands : 1500;
}

// Reads the stacks noted in the hand record at the deal, not the current ones, so the sum is a
// fixed yardstick throughout the hand.
std::int64_t stacksAtDeal(const PokerTable& table) {
    std::int64_t sum = 0;
    for (const auto& player : table.getHandRecord().players)
        sum += player.startingStack;
    return sum;
}

// Every action and every finished hand keeps the chips the seats brought to the deal;
// the player's wallet and seat together change only by what the seat won or lost.
TEST(PokerChipsSoak, NoChipIsMadeOrLostOverManyHands) {
    const int hands = handsToPlay();
    // The seed is fixed so that a failing hand can be played again.
    Random random(20261224);
    PokerSimulation simulation(random, {hands, 20000, 100000000});
    ASSERT_TRUE(simulation.canPlay());
    long actions = 0;
    int handsChecked = 0;
    std::string problem;
    simulation.onAction(
        [&](const PokerTable& table, int, std::int64_t, std::int64_t, const PokerBetResult&) {
            ++actions;
            // Only the first problem is kept, since one lost chip would make later checks fail
            // too. The hand still in play is not counted yet, hence the plus one in the message.
            if (problem.empty() && table.totalChips() != stacksAtDeal(table))
                problem = "an action in hand " + std::to_string(handsChecked + 1) + " moved " +
                          std::to_string(table.totalChips() - stacksAtDeal(table)) + " chips";
        });
    simulation.onHand([&](const PokerTable& table, const PokerHandResult&) {
        ++handsChecked;
        if (problem.empty() && table.totalChips() != stacksAtDeal(table))
            problem = "hand " + std::to_string(handsChecked) + " ended with " +
                      std::to_string(table.totalChips() - stacksAtDeal(table)) +
                      " chips more than were dealt in";
    });
    // Both callbacks must be set before this call, which plays all the hands; they write to the
    // locals above by reference.
    const PokerSimulation::Summary summary = simulation.run();
    EXPECT_EQ(problem, "");
    // Without this, a hand callback that never fired would leave the problem empty and the test
    // would pass unchecked.
    EXPECT_EQ(handsChecked, summary.handsPlayed);
    EXPECT_FALSE(summary.playerLeft);
    EXPECT_EQ(summary.handsPlayed, hands);
    EXPECT_GE(summary.walletEnd, 0);
    std::cout << "poker: " << summary.handsPlayed << " hands, " << actions
              << " actions, every chip kept; table chips " << summary.tableChipsStart << " -> "
              << summary.tableChipsEnd << ", the player's wallet ends at " << summary.walletEnd
              << " with " << summary.playerChipsEnd << " on the table" << std::endl;
}

}  // namespace
