/*
 * Plays long runs of whole hands from fixed seeds and checks them from outside through callbacks.
 * Each action is tested against the table's rules, each finished hand against its pots, and the
 * written history is read back and replayed to the same final stacks. The callbacks have to be set
 * before the run starts. Smaller tests cover coin limits, repeatable seeds, error logging and a
 * wallet that cannot pay.
 */
#include <gtest/gtest.h>

#include <limits>
#include <numeric>
#include <string>

#include "HistoryReplay.h"
#include "base/RuleLog.h"
#include "platform/services/Random.h"
#include "poker/rules/PokerHandHistoryReader.h"
#include "poker/rules/PokerSimulation.h"

namespace {

// Sums the stacks recorded at the start of the current hand, the total that must hold until the
// hand ends.
std::int64_t startingChips(const PokerTable& table) {
    std::int64_t sum = 0;
    for (const auto& player : table.getHandRecord().players) {
        sum += player.startingStack;
    }
    return sum;
}

// Checks one action against the table's rules; returns what is wrong, or "".
std::string illegal(const PokerTable& table, int playerId, std::int64_t minBet,
                    const PokerBetResult& result) {
    const PokerSeat& seat = *table.getPlayerByID(playerId);
    const PokerLogic& logic = table.getLogic();
    if (!result.accepted) {
        return "refused";
    }
    // Checked after each action, in the middle of a hand, so the table's total has to include
    // chips already bet.
    if (table.totalChips() != startingChips(table)) {
        return "chips made or lost";
    }
    if (seat.chip < 0 || seat.chipBetInRound > logic.maxRaise) {
        return "over the chips or the round cap";
    }
    // minBet is what the seat had to add to call before it acted, and amount is what it did add.
    switch (result.betType) {
        case PokerBetType::FOLD:
        case PokerBetType::CHECK:
            // A fold may face a bet, but a check is legal only when there is nothing to call.
            if (result.amount != 0 || (result.betType == PokerBetType::CHECK && minBet != 0)) {
                return "a check or fold that moved chips";
            }
            break;
        case PokerBetType::CALL:
            if (result.amount != minBet) {
                return "a call of another amount";
            }
            break;
        case PokerBetType::RAISE:
            // A raise that takes the last chip has to be reported as all in.
            if (result.amount <= minBet || seat.chip == 0) {
                return "a raise that is not one";
            }
            break;
        case PokerBetType::ALLIN:
            if (seat.chip != 0) {
                return "all in with chips behind";
            }
            break;
        case PokerBetType::NONE:
            return "no action";
    }
    // An id of -1 means nobody is left to act, which is allowed only when the hand runs out early
    // or is over.
    if (result.nextPlayerId != -1) {
        const PokerSeat& next = *table.getPlayerByID(result.nextPlayerId);
        // The next seat owes the difference to the highest bet: with 1000 reached and 500 already
        // in, it owes 500.
        if (!next.canContinueBet() ||
            result.nextMinBet != logic.chipBetReach - next.chipBetInRound ||
            result.nextMinBet < 0) {
            return "the next turn is wrong";
        }
    } else if (!result.fastEnd && !result.handFinished) {
        return "nobody to act yet the hand goes on";
    }
    return "";
}

constexpr std::int64_t kMaxCoins = std::numeric_limits<std::int64_t>::max();

struct SimCase {
    std::uint64_t seed;
    std::int64_t buyIn;
    std::int64_t wallet;
    int hands;
};

class SimulatedHands : public testing::TestWithParam<SimCase> {};

// The seeds are fixed, so a failure comes back with the same hand number.
TEST_P(SimulatedHands, ConserveChipsActLegallyAndReplayFromTheirHistory) {
    const SimCase& c = GetParam();
    // Swallows the log during the long run. The sink is shared by the whole program, so it is put
    // back after the run.
    RuleLog::setSink([](RuleLog::Level, const std::string&) {});
    Random random(c.seed);
    PokerSimulation simulation(random, {c.hands, c.buyIn, c.wallet});
    ASSERT_TRUE(simulation.canPlay());
    int actions = 0;
    std::string firstIllegal;
    simulation.onAction([&](const PokerTable& table, int id, std::int64_t, std::int64_t minBet,
                            const PokerBetResult& r) {
        ++actions;
        const std::string problem = illegal(table, id, minBet, r);
        // Keeps only the first problem, since one broken action can make later ones look wrong
        // too.
        if (firstIllegal.empty() && !problem.empty()) {
            firstIllegal = "hand " + std::to_string(table.getHandNumber()) + ": " + problem;
        }
    });
    int sidePotHands = 0;
    int splitHands = 0;
    simulation.onHand([&](const PokerTable& table, const PokerHandResult& result) {
        std::int64_t paid = 0;
        for (const auto& payout : result.payouts) {
            paid += payout.amount;
        }
        std::int64_t inPots = 0;
        for (const auto& pot : result.pots) {
            inPots += pot.money;
            // Counts pots rather than hands, so a hand with two split pots adds two.
            splitHands += pot.listWinners.size() > 1 ? 1 : 0;
        }
        sidePotHands += result.pots.size() > 1 ? 1 : 0;
        EXPECT_EQ(paid, inPots) << "hand " << table.getHandNumber();
        EXPECT_EQ(table.totalChips(), startingChips(table)) << "hand " << table.getHandNumber();
    });
    std::string history;
    // A fixed clock, as time plays no part in the replay.
    simulation.writeHistory([&](const std::string& text) { history += text; },
                            [] { return std::int64_t{1798115525}; });

    const PokerSimulation::Summary summary = simulation.run();
    // Put back before the checks below, because a failed ASSERT leaves the test at once.
    RuleLog::setSink(nullptr);

    EXPECT_EQ(firstIllegal, "");
    EXPECT_GT(actions, summary.handsPlayed);
    const PokerHandHistoryReader::Result read = PokerHandHistoryReader::read(history);
    ASSERT_TRUE(read.ok()) << read.error;
    // Exactly one section for each hand played, none missing and none written twice.
    ASSERT_EQ(static_cast<int>(read.hands.size()), summary.handsPlayed);
    int replayed = 0;
    for (const auto& hand : read.hands) {
        // Works from the written text alone, so the history must hold enough to reach the same
        // result.
        const HistoryReplay::Result replay = HistoryReplay::replay(hand);
        ASSERT_EQ(replay.error, "") << "hand " << hand.hand;
        ASSERT_EQ(replay.finishingStacks, hand.finishingStacks) << "hand " << hand.hand;
        // The 0LL start value makes the sum 64 bits wide. A plain 0 would add up in int.
        ASSERT_EQ(std::accumulate(hand.startingStacks.begin(), hand.startingStacks.end(), 0LL),
                  std::accumulate(hand.finishingStacks.begin(), hand.finishingStacks.end(), 0LL));
        ++replayed;
    }
    EXPECT_EQ(replayed, summary.handsPlayed);
    // The hands did reach what the rules are about.
    EXPECT_GT(sidePotHands, 0);
    // Without side pots and split pots in the run, the checks above would have proved little about
    // them.
    EXPECT_GT(splitHands, 0);
}

// Buy-ins run from 100 to 5000000, with wallets worth 50, 1000 and 20 buy-ins.
INSTANTIATE_TEST_SUITE_P(Tables, SimulatedHands,
                         testing::Values(SimCase{1, 20000, 1000000, 1500},
                                         SimCase{2, 20000, 1000000, 1500},
                                         SimCase{3, 100, 100000, 1500},
                                         SimCase{4, 5000000, 100000000, 1000}));

TEST(Simulation, AWalletAtTheCoinLimitSitsWithASeatsMostAndKeepsTheRest) {
    Random random(5);
    PokerSimulation simulation(random, {300, kMaxCoins, kMaxCoins});
    ASSERT_TRUE(simulation.canPlay());
    // The requested buy-in is cut down to the most a seat may hold.
    EXPECT_EQ(simulation.getTable().getLogic().defaultChip, PokerTable::kMaxSeatChips);
    std::string history;
    simulation.writeHistory([&](const std::string& text) { history += text; },
                            [] { return std::int64_t{0}; });
    std::int64_t chipsAtStart = 0;
    // Added up before the run, because play moves these chips.
    for (const PokerSeat* seat : simulation.getTable().getSeatedPlayers()) {
        EXPECT_GE(seat->chip, PokerTable::kMaxSeatChips / 2) << seat->id;
        EXPECT_LE(seat->chip, PokerTable::kMaxSeatChips) << seat->id;
        chipsAtStart += seat->chip;
    }
    const PokerSimulation::Summary summary = simulation.run();

    EXPECT_EQ(summary.tableChipsStart, chipsAtStart);
    EXPECT_EQ(summary.handsPlayed, 300);
    // The wallet pays one buy-in, cut to the seat limit, and chips on the table are not counted in
    // it.
    EXPECT_EQ(summary.walletEnd, kMaxCoins - PokerTable::kMaxSeatChips);
    const PokerHandHistoryReader::Result read = PokerHandHistoryReader::read(history);
    ASSERT_TRUE(read.ok()) << read.error;
    ASSERT_EQ(static_cast<int>(read.hands.size()), summary.handsPlayed);
    for (const auto& hand : read.hands) {
        const HistoryReplay::Result replay = HistoryReplay::replay(hand);
        ASSERT_EQ(replay.error, "") << "hand " << hand.hand;
        ASSERT_EQ(replay.finishingStacks, hand.finishingStacks) << "hand " << hand.hand;
    }
}

TEST(Simulation, TheSameSeedPlaysTheSameHands) {
    // Each call builds its own generator and simulation, so nothing carries over between runs. The
    // clock stays at 0, or the times in the text would differ.
    auto play = [](std::uint64_t seed) {
        Random random(seed);
        PokerSimulation simulation(random, {200, 20000, 1000000});
        std::string history;
        simulation.writeHistory([&](const std::string& text) { history += text; },
                                [] { return std::int64_t{0}; });
        simulation.run();
        return history;
    };
    EXPECT_EQ(play(9), play(9));
    EXPECT_NE(play(9), play(10));
}

TEST(Simulation, PlainPlayLogsNoErrors) {
    int errors = 0;
    // Counts messages at the Error level only and lets the others pass.
    RuleLog::setSink([&errors](RuleLog::Level level, const std::string&) {
        errors += level == RuleLog::Level::Error ? 1 : 0;
    });
    Random random(3);
    // Beginner's luck deals the player big hands: play, not a fault.
    PokerSimulation simulation(random, {300, 20000, 1000000});
    simulation.run();
    // The sink refers to the local counter, so it must be removed before the test ends.
    RuleLog::setSink(nullptr);
    EXPECT_EQ(errors, 0);
}

TEST(Simulation, ThePlayerLeavesWhenTheWalletCannotReBuy) {
    // A wallet of one buy-in and 99 coins: the first time the seat is broke it cannot re-buy.
    Random random(21);
    // The hand limit is only an upper bound: 2099 - 2000 leaves 99, and the run must stop when the
    // player goes broke.
    PokerSimulation simulation(random, {100000, 2000, 2099});
    const PokerSimulation::Summary summary = simulation.run();

    EXPECT_TRUE(summary.playerLeft);
    EXPECT_LT(summary.handsPlayed, 100000);
    EXPECT_EQ(summary.walletEnd, 99);
    EXPECT_EQ(simulation.getTable().getPlayerByID(PokerSimulation::PLAYER_ID), nullptr);
}

TEST(Simulation, AWalletWithoutTheBuyInCannotSit) {
    Random random(1);
    // One coin short of the buy-in. Running anyway is allowed and plays no hands.
    PokerSimulation simulation(random, {10, 20000, 19999});
    EXPECT_FALSE(simulation.canPlay());
    EXPECT_EQ(simulation.run().handsPlayed, 0);
}

}  // namespace
