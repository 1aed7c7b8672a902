#pragma once

#include <array>
#include <cstdint>

#include "base/RandomSource.h"

// The mini 777's draw and prize. Three digits are drawn as u, t, h and shown h t u from
// left to right; the prize is the number the reels read (at least 1), three equal
// digits d pay 1111 x d, and three zeros pay 5000.
class Mini777Rule {
  public:
    static constexpr int MAX_REEL = 3;
    static constexpr std::int64_t kTripleZeroPrize = 5000;

    // The digits left to right.
    using Reels = std::array<int, MAX_REEL>;

    static Reels Draw(RandomSource& random);
    static std::int64_t Prize(const Reels& reels);
};
