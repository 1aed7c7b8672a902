#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/services/Random.h"
#include "poker/rules/PokerSimulation.h"

namespace {

// A wallet no run can empty, so the player's seat never has to leave mid-run.
constexpr std::int64_t BOTTOMLESS = 1'000'000'000'000;

void playHands(benchmark::State& state, bool withHistory) {
    Random random(7);
    std::string history;
    auto open = [&] {
        auto simulation = std::make_unique<PokerSimulation>(
            random, PokerSimulation::Options{1, PokerHandDriver::DEFAULT_BUY_IN, BOTTOMLESS});
        if (withHistory) {
            simulation->writeHistory(
                [&history](const std::string& text) {
                    // Like a file's buffer: keep appending, drop it now and then.
                    if (history.size() > (1u << 20)) {
                        history.clear();
                    }
                    history += text;
                },
                [] { return std::int64_t{1798115525}; });
        }
        return simulation;
    };
    auto simulation = open();
    for (auto _ : state) {
        if (!simulation->playHand()) {
            simulation = open();
        }
    }
    benchmark::DoNotOptimize(history.data());
    state.SetItemsProcessed(state.iterations());
}

void BM_HandsWithoutHistory(benchmark::State& state) {
    playHands(state, false);
}
void BM_HandsWithHistory(benchmark::State& state) {
    playHands(state, true);
}

}  // namespace

// The same 3000 hands of one seed in both, so they differ only by the history.
BENCHMARK(BM_HandsWithoutHistory)->Unit(benchmark::kMicrosecond)->Iterations(3000)->Repetitions(3);
BENCHMARK(BM_HandsWithHistory)->Unit(benchmark::kMicrosecond)->Iterations(3000)->Repetitions(3);
