#pragma once

#include <cstdint>
#include <random>

#include "base/RandomSource.h"

// The game's one generator. The same seed gives the same sequence on every platform
// and compiler: the engine is std::mt19937_64, whose output the standard fixes, and the
// mapping to ranges is our own (the standard distributions differ between libraries).
class Random : public RandomSource {
  public:
    explicit Random(std::uint64_t seed = 0);

    void seed(std::uint64_t seed);

    // A uniform integer in [a, b); a when b <= a.
    int range(int a, int b) override;
    std::int64_t range64(std::int64_t a, std::int64_t b);
    // A uniform float in [a, b], both bounds reachable; a when either bound is not finite.
    float rangeFloat(float a, float b) override;

    // The next raw 64 bits.
    std::uint64_t next();

  private:
    // A uniform integer in [0, span), span > 0, without modulo bias.
    std::uint64_t below(std::uint64_t span);

    std::mt19937_64 engine_;
};
