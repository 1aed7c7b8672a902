#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "slots/rules/SlotConfig.h"
#include "slots/rules/SlotMachineInfo.h"
#include "slots/rules/SlotParSheet.h"
#include "slots/rules/SlotStake.h"

namespace {

// Working out both machines' figures takes a second in a release build and about a
// minute under the sanitizers, which the tiny machines' tests already run this code
// under; the design check is about the data, so it waits for an unsanitized build.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool SANITIZED = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool SANITIZED = true;
#else
constexpr bool SANITIZED = false;
#endif
#else
constexpr bool SANITIZED = false;
#endif

std::string packaged(const std::string& path) {
    std::ifstream file(std::string(CASINO_RESOURCE_DIR) + "/" + path, std::ios::binary);
    EXPECT_TRUE(file) << path;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

SlotRule machineRule(const SlotMachineInfo& machine) {
    SlotRule rule;
    rule.Init(machine.MAX_REEL, machine.MAX_LINE,
              SlotConfig::ParseReel(packaged(machine.PATH_CONFIGS + "reel.json")),
              SlotConfig::ParseLine(packaged(machine.PATH_CONFIGS + "line.json")),
              SlotConfig::ParseReward(packaged(machine.PATH_CONFIGS + "reward.json")));
    return rule;
}

SlotParFigures figures(const SlotRule& rule) {
    return SlotParSheet::Compute(rule, std::max(1u, std::thread::hardware_concurrency()));
}

TEST(PackagedMachinesTest, HaveTwentyDistinctPaylinesAndTwelveSymbols) {
    for (const SlotMachineInfo* machine : {&SlotMachineInfo::Fruit(), &SlotMachineInfo::Ocean()}) {
        const SlotRule rule = machineRule(*machine);
        std::set<int> ids;
        std::set<std::array<int, 5>> shapes;
        for (const LineInfo& line : rule.lines().lines) {
            ids.insert(line.PayLineType);
            shapes.insert(line.rows());
        }
        EXPECT_EQ(ids, (std::set<int>{1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                      11, 12, 13, 14, 15, 16, 17, 18, 19, 20}))
            << machine->name;
        EXPECT_EQ(shapes.size(), 20u) << machine->name;
        std::set<int> symbols;
        for (int reel = 0; reel < 5; ++reel) {
            const auto& strip = rule.reels().at(reel).SymbolArray;
            symbols.insert(strip.begin(), strip.end());
        }
        EXPECT_EQ(symbols, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})) << machine->name;
        for (int id = 1; id <= 12; ++id) {
            EXPECT_GE(rule.GetRewardBySymbol(id, 5), 0) << machine->name << " id " << id;
        }
    }
}

// The design the machines promise: a fair-looking return, free spins now and then,
// never more than five scatters, a rare jackpot; the fruit machine lively, the ocean
// machine rarer and richer.
TEST(PackagedMachinesTest, KeepTheirDesign) {
    if (SANITIZED) {
        GTEST_SKIP() << "figures of the full machines are checked in unsanitized builds";
    }
    const SlotParFigures fruit = figures(machineRule(SlotMachineInfo::Fruit()));
    const SlotParFigures ocean = figures(machineRule(SlotMachineInfo::Ocean()));
    for (const SlotParFigures* machine : {&fruit, &ocean}) {
        EXPECT_EQ(machine->lines, 20);
        EXPECT_GE(machine->rtp, 0.94);
        EXPECT_LE(machine->rtp, 0.97);
        EXPECT_LE(machine->maxScatters, 5);
        EXPECT_GT(machine->freeSpinTrigger, 1.0 / 200);
        EXPECT_LT(machine->freeSpinTrigger, 1.0 / 50);
        EXPECT_GT(machine->jackpotSpinProbability, 0);
        EXPECT_LT(machine->jackpotSpinProbability, 1.0 / 50000);
    }
    EXPECT_GT(fruit.hitFrequency, 0.28);
    EXPECT_LT(fruit.hitFrequency, 0.40);
    EXPECT_LT(ocean.hitFrequency, fruit.hitFrequency / 2);
    EXPECT_GT(ocean.stdDev, 1.5 * fruit.stdDev);
    EXPECT_GT(ocean.maxWin, 2 * fruit.maxWin);
}

// Whatever lines and stake the player picks, the machine returns 94 to 97 % with the
// jackpot's share at the starting pool: neither a line count nor a low stake beats it.
TEST(PackagedMachinesTest, ReturnBetween94And97PercentAtEveryLineCountAndStake) {
    if (SANITIZED) {
        GTEST_SKIP() << "figures of the full machines are checked in unsanitized builds";
    }
    for (const SlotMachineInfo* machine : {&SlotMachineInfo::Fruit(), &SlotMachineInfo::Ocean()}) {
        const SlotRule rule = machineRule(*machine);
        const int topStake = static_cast<int>(machine->BET_LIST.size()) - 1;
        for (int lines = 1; lines <= machine->MAX_LINE; ++lines) {
            SlotStake stake(machine->BET_LIST, machine->MAX_LINE);
            stake.SelectLines(lines);
            const SlotParFigures par = SlotParSheet::Compute(
                rule, stake.Lines(), std::max(1u, std::thread::hardware_concurrency()));
            for (int index : {0, topStake / 2, topStake}) {
                stake.SelectBet(index);
                const double jackpot = SlotParSheet::JackpotReturn(
                    par, stake.Total(), stake.TopTotal(), SlotRule::DEFAULT_JACKPOT);
                EXPECT_GE(par.rtp + jackpot, 0.94) << machine->name << " " << lines << " " << index;
                EXPECT_LE(par.rtp + jackpot, 0.97) << machine->name << " " << lines << " " << index;
            }
        }
    }
}

}  // namespace
