/*
 * Checks the figures SlotParSheet computes for a machine against two other sources: every
 * combination of reel stops played through OnSpin, and a long seeded simulation. Both use the same
 * small machine at a stake of 5 on each of four paylines, which keeps the full enumeration at 576
 * spins. The other tests cover computing the sheet in slices and on threads, and the
 * configurations it must refuse with a SlotConfigError.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "cards/ScriptedRandom.h"
#include "slots/rules/SlotConfigError.h"
#include "slots/rules/SlotFreeSpinAccount.h"
#include "slots/rules/SlotMachineFixture.h"
#include "slots/rules/SlotParSheet.h"
#include "slots/rules/SlotSimulation.h"
#include "slots/rules/SlotStake.h"

namespace {

using namespace SlotFixture;

const std::vector<int> LINES{1, 2, 3, 4};
constexpr std::int64_t BET = 5;

// The figures of one spin, by playing every combination of stops through OnSpin.
struct BruteForce {
    // Sums over the combinations, to be divided by their number; maxWin is a maximum instead.
    // Returns are in units of the total bet, 5 * 4 = 20.
    double combinations = 0, lineReturn = 0, freeSpins = 0, hits = 0, triggers = 0,
           jackpotSpins = 0, maxWin = 0;
    int maxScatters = 0;
};

// Treats the five stops as the digits of a counter and plays one spin for each reading, with the
// script supplying one stop per reel.
BruteForce playEveryStop(SlotRule& rule) {
    BruteForce brute;
    const double totalBet = BET * static_cast<double>(LINES.size());
    std::array<int, 5> stops{};
    std::array<int, 5> counts{};
    for (int reel = 0; reel < 5; ++reel) {
        counts[reel] = rule.reels().at(reel).StopCount();
    }
    for (;;) {
        ScriptedRandom random(std::vector<int>(stops.begin(), stops.end()));
        rule.SetRandom(random);
        const auto result = rule.OnSpin(BET, LINES);
        EXPECT_TRUE(result.has_value());
        double lineWin = 0;
        bool jackpot = false;
        for (const LineWin& line : result->lines) {
            jackpot = jackpot || line.jackpot;
            // Jackpot money stays out of the line return, because rtpLines does not include it;
            // the spin is counted in jackpotSpins instead.
            lineWin += line.jackpot ? 0 : static_cast<double>(line.moneyWin);
        }
        // A new account for each spin, so the sum holds what each combination awards by itself;
        // chains of free spins are worked out later from the average.
        SlotFreeSpinAccount account;
        const int scatters = SlotRule::CountScatters(result->symbols);
        brute.combinations += 1;
        brute.lineReturn += lineWin / totalBet;
        brute.freeSpins += account.Award(*result, SlotBet{BET, LINES});
        brute.hits += result->winType != WinType::NONE ? 1 : 0;
        brute.triggers += scatters >= 3 ? 1 : 0;
        brute.jackpotSpins += jackpot ? 1 : 0;
        brute.maxWin = std::max(brute.maxWin, lineWin / totalBet);
        brute.maxScatters = std::max(brute.maxScatters, scatters);
        // Advances the counter, reel E fastest. With counts 4, 4, 3, 3, 4 the stops 0 0 0 0 3
        // become 0 0 0 1 0. When reel A wraps as well, reel ends at -1 and every combination has
        // been played.
        int reel = 4;
        while (reel >= 0 && ++stops[reel] == counts[reel]) {
            stops[reel--] = 0;
        }
        if (reel < 0) {
            return brute;
        }
    }
}

TEST(SlotParSheetTest, MatchesEveryStopPlayedThroughTheRules) {
    SlotRule rule;
    init(rule, tinyStrips(), paylines(), fewFreeSpins());
    const SlotParFigures figures = SlotParSheet::Compute(rule, LINES);
    const BruteForce brute = playEveryStop(rule);
    const double n = brute.combinations;
    ASSERT_EQ(figures.combinations, 4 * 4 * 3 * 3 * 4);
    EXPECT_EQ(figures.lines, 4);
    EXPECT_NEAR(figures.rtpLines, brute.lineReturn / n, 1e-12);
    EXPECT_NEAR(figures.hitFrequency, brute.hits / n, 1e-12);
    EXPECT_NEAR(figures.freeSpinTrigger, brute.triggers / n, 1e-12);
    EXPECT_NEAR(figures.jackpotSpinProbability, brute.jackpotSpins / n, 1e-12);
    EXPECT_NEAR(figures.maxWin, brute.maxWin, 1e-12);
    EXPECT_EQ(figures.maxScatters, brute.maxScatters);
    // Free spins win free spins again: f per spin leads to f + f^2 + ... in all.
    const double perSpin = brute.freeSpins / n;
    ASSERT_GT(perSpin, 0.1);  // the machine must exercise the chains
    // The sum of that series, which holds only for f below 1: f = 0.2 would give 0.2 / 0.8 = 0.25
    // free spins per paid spin.
    EXPECT_NEAR(figures.freeSpinsPerSpin, perSpin / (1 - perSpin), 1e-12);
    // A free spin returns as much on average as a paid one, so the chain simply scales the line
    // return.
    EXPECT_NEAR(figures.rtp, figures.rtpLines * (1 + figures.freeSpinsPerSpin), 1e-12);
    EXPECT_GT(figures.jackpotSpinProbability, 0);
}

TEST(SlotParSheetTest, AgreesWithALongPlayOfPaidSpinsAndTheirFreeSpins) {
    SlotRule rule;
    init(rule, tinyStrips(), paylines(), fewFreeSpins());
    const SlotParFigures figures = SlotParSheet::Compute(rule, LINES);
    TwisterRandom random(7);
    rule.SetRandom(random);
    SlotSimulation simulation(rule, SlotStake({BET}, static_cast<int>(LINES.size())));
    const double totalBet = BET * static_cast<double>(LINES.size());
    constexpr int spins = 200000;
    double sum = 0;
    double sumSquares = 0;
    for (int spin = 0; spin < spins; ++spin) {
        // The growth of the running total around one Play is the return of a paid spin together
        // with the free spins it led to.
        const std::int64_t before = simulation.totals().returned;
        simulation.Play(1);
        const double paidSpinReturn = (simulation.totals().returned - before) / totalBet;
        sum += paidSpinReturn;
        sumSquares += paidSpinReturn * paidSpinReturn;
    }
    const double mean = sum / spins;
    const double stdDev = std::sqrt(sumSquares / spins - mean * mean);
    // Five standard errors of the mean, about 0.011 of stdDev at 200000 spins.
    EXPECT_NEAR(mean, figures.rtp, 5 * figures.stdDev / std::sqrt(spins));
    EXPECT_NEAR(stdDev, figures.stdDev, 0.03 * figures.stdDev);
    EXPECT_NEAR(static_cast<double>(simulation.totals().freeSpins) / spins,
                figures.freeSpinsPerSpin, 0.02 * figures.freeSpinsPerSpin);
    EXPECT_EQ(simulation.totals().staked, spins * BET * 4);
    // Free spins can hit the jackpot too, hence the factor for all spins played per paid spin.
    EXPECT_NEAR(static_cast<double>(simulation.totals().jackpots) / spins,
                figures.jackpotSpinProbability * (1 + figures.freeSpinsPerSpin),
                0.1 * figures.jackpotSpinProbability);
    EXPECT_GE(simulation.totals().jackpotLines, simulation.totals().jackpots);
}

TEST(SlotParSheetTest, GivesTheSameFiguresInSlicesAndOnAnyNumberOfThreads) {
    SlotRule rule;
    init(rule, tinyStrips(), paylines(), fewFreeSpins());
    const SlotParFigures one = SlotParSheet::Compute(rule, LINES, 1);
    // A few slices as a screen would run them between frames, then the rest on threads.
    SlotParSheet sheet(rule, LINES);
    for (int slice = 0; slice < 5; ++slice) {
        ASSERT_TRUE(sheet.Step());
    }
    EXPECT_THROW(sheet.Figures(), SlotConfigError);
    EXPECT_NEAR(sheet.Progress(), 5.0 / 16, 1e-12);
    sheet.RunAll(3);
    EXPECT_TRUE(sheet.Done());
    EXPECT_FALSE(sheet.Step());
    const SlotParFigures mixed = sheet.Figures();
    // Compared exactly: the result must not depend on how the work was split or which thread
    // finished first, although floating-point sums can change with the order of addition.
    EXPECT_EQ(one.rtp, mixed.rtp);
    EXPECT_EQ(one.stdDev, mixed.stdDev);
    EXPECT_EQ(one.hitFrequency, mixed.hitFrequency);
    EXPECT_EQ(one.combinations, mixed.combinations);
}

TEST(SlotParSheetTest, RefusesMachinesItCannotFigure) {
    struct Case {
        const char* name;
        Reel reels;
        Line lines;
        SymbolReward rewards;
        std::string message;
    };
    SymbolReward endless = payTable();
    // The scatter's entry, with 500 free spins for three or more scatters. Once a spin wins one
    // free spin or more on average, the chain has no finite sum.
    endless.rewards[1] = {2, 0, 500, 500, 500};
    const Case cases[] = {
        {"a short strip", strips({{{7, 7, 7}, {7, 7}, {7, 7, 7}, {7, 7, 7}, {7, 7, 7}}}),
         paylines(), payTable(), "reel B: the strip holds fewer than 3 symbols"},
        {"a bad row", tinyStrips(), Line{{{1, 2, 2, 2, 2, 9}}}, payTable(),
         "payline 1 crosses row 9 on reel E"},
        {"free spins without end", tinyStrips(), paylines(), endless, "they never end"},
    };
    for (const Case& c : cases) {
        SlotRule rule;
        rule.Init(5, 20, c.reels, c.lines, c.rewards);
        try {
            SlotParSheet::Compute(rule, {1});
            ADD_FAILURE() << c.name;
        } catch (const SlotConfigError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.name << ": " << error.what();
        }
    }
}

}  // namespace
