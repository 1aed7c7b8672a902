/*
 * Times slot machine play and the pay figures for two machines, fruit and ocean. Each benchmark
 * first builds a rule from the machine's three JSON files, outside the timed loop. The two spin
 * benchmarks then hand that rule a freshly seeded generator, while the figures benchmark works
 * from the rule alone.
 */
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <utility>

#include "base/RandomSource.h"
#include "slots/rules/SlotConfig.h"
#include "slots/rules/SlotMachineInfo.h"
#include "slots/rules/SlotParSheet.h"
#include "slots/rules/SlotSimulation.h"
#include "slots/rules/SlotStake.h"

namespace {

// The game's generator kind (a 64-bit Mersenne twister), so that the figure is what
// the simulator and the machines get.
class TwisterRandom : public RandomSource {
  public:
    int range(int a, int b) override {
        // The upper bound is exclusive, while the distribution includes both ends, hence b - 1:
        // range(0, 3) gives 0, 1 or 2. An empty range returns a, because the distribution requires
        // its lower bound not to exceed its upper one.
        return b <= a ? a : std::uniform_int_distribution<int>(a, b - 1)(engine_);
    }
    float rangeFloat(float a, float) override { return a; }

  private:
    // The fixed seed gives each benchmark run the same sequence of draws.
    std::mt19937_64 engine_{1};
};

std::string packaged(const std::string& path) {
    // A file that cannot be opened raises no error here; the parser then gets empty text.
    std::ifstream file(std::string(CASINO_RESOURCE_DIR) + "/" + path, std::ios::binary);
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

std::vector<int> twentyLines() {
    std::vector<int> lines;
    for (int id = 1; id <= 20; ++id) {
        lines.push_back(id);
    }
    return lines;
}

// One paid spin with its result reused, as the simulator plays it.
void BM_Spin(benchmark::State& state, const SlotMachineInfo& machine) {
    SlotRule rule = machineRule(machine);
    TwisterRandom random;
    rule.SetRandom(random);
    const std::vector<int> lines = twentyLines();
    // Kept outside the loop so that its storage can be reused from spin to spin.
    SlotDataResult result;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rule.OnSpin(machine.BET_LIST[0], lines, result));
        benchmark::DoNotOptimize(result.moneyWin);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_Spin, fruit, SlotMachineInfo::Fruit());
BENCHMARK_CAPTURE(BM_Spin, ocean, SlotMachineInfo::Ocean());

// Paid spins with every free spin they win, through the slot session.
void BM_Simulation(benchmark::State& state, const SlotMachineInfo& machine) {
    SlotRule rule = machineRule(machine);
    TwisterRandom random;
    rule.SetRandom(random);
    // The generator is set before the rule is moved in, and is declared earlier so that it
    // outlives the simulation.
    SlotSimulation simulation(std::move(rule), SlotStake(machine.BET_LIST, machine.MAX_LINE));
    for (auto _ : state) {
        simulation.Play(1);
    }
    // Free spins count as items too, so one iteration can add more than one.
    state.SetItemsProcessed(simulation.totals().spins + simulation.totals().freeSpins);
}
BENCHMARK_CAPTURE(BM_Simulation, fruit, SlotMachineInfo::Fruit());
BENCHMARK_CAPTURE(BM_Simulation, ocean, SlotMachineInfo::Ocean());

// One slice of the exact figures: what a pay table screen runs between frames.
void BM_FiguresSlice(benchmark::State& state, const SlotMachineInfo& machine) {
    const SlotRule rule = machineRule(machine);
    auto sheet = std::make_unique<SlotParSheet>(rule);
    for (auto _ : state) {
        if (!sheet->Step()) {
            // Building the next sheet is kept out of the measured time.
            state.PauseTiming();
            sheet = std::make_unique<SlotParSheet>(rule);
            state.ResumeTiming();
        }
    }
}
BENCHMARK_CAPTURE(BM_FiguresSlice, fruit, SlotMachineInfo::Fruit())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FiguresSlice, ocean, SlotMachineInfo::Ocean())->Unit(benchmark::kMillisecond);

}  // namespace
