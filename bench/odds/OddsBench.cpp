// Odds queries per street (each iteration one query, cycling through a fixed set of
// pockets and boards), the pre-flop look-up, every seven-card hand through the seven-card
// call, and the whole pre-flop table on all cores. Run from a release build.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "odds/Hand.h"
#include "odds/PreCalcOddsGenerator.h"

namespace {

using PokerOdds::Hand;

struct Query {
    std::string_view pocket;
    std::string_view board;
};

// Boards of every suit shape: rainbow, two-tone, monotone, paired, with and without
// pocket cards of the board's suits.
constexpr std::array<Query, 8> kFlops = {{
    {"As Ah", "Kd 7c 2h"},
    {"Kh Qh", "Jh Th 3c"},
    {"7c 2d", "9s 9h 4d"},
    {"Ad Kd", "Qd 8d 3d"},
    {"5s 6s", "7h 8c Kd"},
    {"Tc Td", "Ts 6h 6d"},
    {"Jc 9h", "2s 5s 8s"},
    {"8h 3s", "Ac Kc 4h"},
}};

constexpr std::array<Query, 8> kTurns = {{
    {"As Ah", "Kd 7c 2h 5s"},
    {"Kh Qh", "Jh Th 3c 2h"},
    {"7c 2d", "9s 9h 4d 4c"},
    {"Ad Kd", "Qd 8d 3d 2d"},
    {"5s 6s", "7h 8c Kd Ks"},
    {"Tc Td", "Ts 6h 6d Ac"},
    {"Jc 9h", "2s 5s 8s Js"},
    {"8h 3s", "Ac Kc 4h Qc"},
}};

constexpr std::array<Query, 8> kRivers = {{
    {"As Ah", "Kd 7c 2h 5s 9d"},
    {"Kh Qh", "Jh Th 3c 2h Ah"},
    {"7c 2d", "9s 9h 4d 4c 7s"},
    {"Ad Kd", "Qd 8d 3d 2d 2c"},
    {"5s 6s", "7h 8c Kd Ks 4s"},
    {"Tc Td", "Ts 6h 6d Ac 6c"},
    {"Jc 9h", "2s 5s 8s Js Qs"},
    {"8h 3s", "Ac Kc 4h Qc Tc"},
}};

template <std::size_t N>
void runQueries(benchmark::State& state, const std::array<Query, N>& queries) {
    std::array<std::pair<uint64_t, uint64_t>, N> masks{};
    for (std::size_t i = 0; i < N; ++i) {
        masks[i] = {Hand::ParseHand(queries[i].pocket), Hand::ParseHand(queries[i].board)};
    }
    std::array<double, 9> player{};
    std::array<double, 9> opponent{};
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& [pocket, board] = masks[next];
        Hand::HandPlayerOpponentOdds(pocket, board, player, opponent);
        benchmark::DoNotOptimize(player);
        benchmark::DoNotOptimize(opponent);
        next = next + 1 == N ? 0 : next + 1;
    }
}

void BM_FlopQuery(benchmark::State& state) {
    runQueries(state, kFlops);
}
BENCHMARK(BM_FlopQuery)->Unit(benchmark::kMillisecond);

void BM_TurnQuery(benchmark::State& state) {
    runQueries(state, kTurns);
}
BENCHMARK(BM_TurnQuery)->Unit(benchmark::kMicrosecond);

void BM_RiverQuery(benchmark::State& state) {
    runQueries(state, kRivers);
}
BENCHMARK(BM_RiverQuery)->Unit(benchmark::kMicrosecond);

void BM_PreflopLookup(benchmark::State& state) {
    const std::array<Query, 4> pockets = {
        {{"As Ah", ""}, {"7c 2d", ""}, {"Kh Qh", ""}, {"3d 2s", ""}}};
    runQueries(state, pockets);
}
BENCHMARK(BM_PreflopLookup);

// Every seven-card mask in sequence through the seven-card call; the "per hand" counter
// is the time of one evaluation (loop included).
void BM_EvaluateAllSevenCardMasks(benchmark::State& state) {
    constexpr double kHands = 133784560;
    for (auto _ : state) {
        uint32_t sum = 0;
        for (int a = 6; a < 52; ++a) {
            const uint64_t ma = uint64_t{1} << a;
            for (int b = 5; b < a; ++b) {
                const uint64_t mb = ma | uint64_t{1} << b;
                for (int c = 4; c < b; ++c) {
                    const uint64_t mc = mb | uint64_t{1} << c;
                    for (int d = 3; d < c; ++d) {
                        const uint64_t md = mc | uint64_t{1} << d;
                        for (int e = 2; e < d; ++e) {
                            const uint64_t me = md | uint64_t{1} << e;
                            for (int f = 1; f < e; ++f) {
                                const uint64_t mf = me | uint64_t{1} << f;
                                for (int g = 0; g < f; ++g) {
                                    sum += Hand::Evaluate(mf | uint64_t{1} << g, 7);
                                }
                            }
                        }
                    }
                }
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["per hand"] = benchmark::Counter(
        kHands, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EvaluateAllSevenCardMasks)->Unit(benchmark::kMillisecond);

// The whole pre-flop table by exact enumeration on every hardware thread.
void BM_FullPreflopTable(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(PokerOdds::PreCalcOddsGenerator::allRows());
    }
}
BENCHMARK(BM_FullPreflopTable)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
