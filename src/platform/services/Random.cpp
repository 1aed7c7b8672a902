#include "platform/services/Random.h"

#include <algorithm>
#include <cmath>

Random::Random(std::uint64_t seed) : engine_(seed) {}

void Random::seed(std::uint64_t seed) {
    engine_.seed(seed);
}

std::uint64_t Random::next() {
    return engine_();
}

std::uint64_t Random::below(std::uint64_t span) {
    // Draws under (2^64 mod span) would make the low results more likely; skip them.
    const std::uint64_t threshold = (0 - span) % span;
    std::uint64_t draw = next();
    while (draw < threshold) {
        draw = next();
    }
    return draw % span;
}

int Random::range(int a, int b) {
    return static_cast<int>(range64(a, b));
}

std::int64_t Random::range64(std::int64_t a, std::int64_t b) {
    if (b <= a) {
        return a;
    }
    // Unsigned arithmetic: b - a may not fit a signed 64-bit integer.
    const std::uint64_t span = static_cast<std::uint64_t>(b) - static_cast<std::uint64_t>(a);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + below(span));
}

float Random::rangeFloat(float a, float b) {
    if (!std::isfinite(a) || !std::isfinite(b)) {
        return a;
    }
    // 53 random bits over 2^53 - 1 steps, so 0 and 1 are both drawn.
    constexpr double kSteps = static_cast<double>((std::uint64_t{1} << 53) - 1);
    const double unit = static_cast<double>(next() >> 11) / kSteps;
    const double value = static_cast<double>(a) + (static_cast<double>(b) - a) * unit;
    // Rounding to float may step just past a bound.
    return std::clamp(static_cast<float>(value), std::min(a, b), std::max(a, b));
}
