#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "base/RandomSource.h"
#include "slots/rules/SlotRule.h"

// A small machine whose pays are easy to read: 1 jackpot, 2 scatter, 3 wild, 7 and 8 pay,
// 9 to 12 are fillers without a pay table entry.
namespace SlotFixture {

constexpr std::int64_t JACKPOT_AMOUNT = 123456;

inline SymbolReward payTable() {
    return SymbolReward{{
        {1, 0, 0, 0, 50},
        {2, 0, 5, 10, 20},
        {3, 0, 0, 0, 0},
        {7, 2, 5, 10, 20},
        {8, 0, 4, 8, 16},
    }};
}

// 1 middle, 2 top, 3 bottom, 4 a V from the top left.
inline Line paylines() {
    return Line{{{1, 2, 2, 2, 2, 2}, {2, 1, 1, 1, 1, 1}, {3, 3, 3, 3, 3, 3}, {4, 1, 2, 3, 2, 1}}};
}

inline ReelInfo strip(std::vector<std::int32_t> symbols) {
    ReelInfo reel;
    reel.SymbolArray = std::move(symbols);
    return reel;
}

inline Reel strips(std::array<std::vector<std::int32_t>, 5> symbols) {
    Reel reel;
    for (int i = 0; i < 5; ++i) {
        reel.at(i) = strip(symbols[i]);
    }
    return reel;
}

// Short strips with every kind of symbol, scatters frequent enough that free spins
// often win free spins again.
inline Reel tinyStrips() {
    return strips({{{7, 2, 8, 1, 3, 7},
                    {8, 7, 3, 2, 1, 7},
                    {2, 7, 8, 3, 1},
                    {7, 1, 8, 2, 7},
                    {3, 8, 7, 1, 2, 8}}});
}

// The same pays with one free spin for three or four scatters and two for five, so that
// the tiny strips' frequent scatters do not win free spins without end.
inline SymbolReward fewFreeSpins() {
    SymbolReward rewards = payTable();
    rewards.rewards[1] = {2, 0, 1, 1, 2};
    return rewards;
}

inline void init(SlotRule& rule, Reel reels = tinyStrips(), Line lines = paylines(),
                 SymbolReward rewards = payTable()) {
    rule.Init(5, static_cast<int>(lines.lines.size()), std::move(reels), std::move(lines),
              std::move(rewards));
    rule.SetJackpotSource([](std::int64_t) { return JACKPOT_AMOUNT; });
}

// A grid written as the player sees it: three rows of five.
struct View {
    std::array<int, 5> top;
    std::array<int, 5> middle;
    std::array<int, 5> bottom;
};

inline SlotGrid rows(const View& view) {
    SlotGrid grid;
    for (int reel = 0; reel < 5; ++reel) {
        grid[reel] = {view.top[reel], view.middle[reel], view.bottom[reel]};
    }
    return grid;
}

// The standard generator, for long runs.
class TwisterRandom : public RandomSource {
  public:
    explicit TwisterRandom(std::uint64_t seed) : engine(seed) {}
    int range(int a, int b) override {
        return b <= a ? a : std::uniform_int_distribution<int>(a, b - 1)(engine);
    }
    float rangeFloat(float a, float) override { return a; }

  private:
    std::mt19937_64 engine;
};

}  // namespace SlotFixture
