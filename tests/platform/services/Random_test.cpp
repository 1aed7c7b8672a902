/*
 * Checks the random generator for replay from a seed, its raw 64-bit output, the bounds of its
 * ranges and the spread of its values. Integer ranges leave out the upper bound, while float
 * ranges include both. The seeds are fixed, so the statistical checks see the same numbers on each
 * run and do not fail by chance now and then.
 */
#include "platform/services/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

namespace {

// Mixes the three kinds of range, three values per round, so a difference in state or in one
// conversion shows when two sequences are compared.
std::vector<std::int64_t> draws(Random& random, int count) {
    std::vector<std::int64_t> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(random.range(0, 1000));
        values.push_back(random.range64(-5, std::int64_t{1} << 40));
        // Scaled to millionths, because casting the bare float would give 0 for nearly every draw.
        values.push_back(static_cast<std::int64_t>(random.rangeFloat(0, 1) * 1e6f));
    }
    return values;
}

TEST(Random, SameSeedGivesTheSameSequence) {
    Random first(20261223);
    Random second(20261223);
    const std::vector<std::int64_t> sequence = draws(first, 100);
    EXPECT_EQ(draws(second, 100), sequence);
    // Reseeding after 300 values must lead back to the very start, with nothing left over from the
    // earlier draws.
    first.seed(20261223);
    EXPECT_EQ(draws(first, 100), sequence);
    Random other(20261224);
    EXPECT_NE(draws(other, 100), sequence);
}

TEST(Random, RawOutputIsTheStandardMersenneTwister) {
    // The standard fixes the 10000th output for the default seed, so saved seeds replay
    // the same on any platform.
    Random random(5489);
    std::uint64_t value = 0;
    for (int i = 0; i < 10000; ++i) {
        value = random.next();
    }
    EXPECT_EQ(value, 9981545732273789042ull);
}

TEST(Random, IntegersStayInsideAndReachEveryValueButTheUpperBound) {
    Random random(1);
    struct Case {
        int a;
        int b;
    };
    for (const Case c : {Case{0, 5}, Case{-3, 2}, Case{7, 8}, Case{0, 20}}) {
        std::set<int> seen;
        for (int i = 0; i < 5000; ++i) {
            const int value = random.range(c.a, c.b);
            ASSERT_GE(value, c.a);
            ASSERT_LT(value, c.b);
            seen.insert(value);
        }
        // The upper bound is left out, so {-3, 2} must give the five values -3 to 1. With 5000
        // draws over at most 20 values, chance does not explain a gap.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.b - c.a)) << c.a << ".." << c.b;
    }
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(random.range(4, 4), 4);
    EXPECT_EQ(random.range(9, 3), 9);
    EXPECT_EQ(random.range64(-2, -2), -2);

    // This range is 2^64 - 1 wide, more than a signed 64-bit subtraction can hold, so the span has
    // to be worked out unsigned.
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    std::set<std::int64_t> wide;
    for (int i = 0; i < 100; ++i) {
        const std::int64_t value = random.range64(kMin, kMax);
        ASSERT_LT(value, kMax);
        wide.insert(value);
        const int narrow =
            random.range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        ASSERT_LT(narrow, std::numeric_limits<int>::max());
    }
    EXPECT_GT(wide.size(), 90u);
}

TEST(Random, LargeSpansAreNotBiasedTowardsLowValues) {
    // With a span of 3 * 2^62 a plain modulo would land in the lowest third half the time.
    Random random(7);
    // A plain modulo would send both the first and the last quarter of all 64-bit numbers to the
    // lowest third.
    const std::int64_t third = std::int64_t{1} << 62;
    const std::uint64_t span = 3 * static_cast<std::uint64_t>(third);
    const std::int64_t base = std::numeric_limits<std::int64_t>::min();
    // -2^63 + 3 * 2^62 is 2^62. The sum is made unsigned because span alone is already above the
    // signed maximum.
    const auto end = static_cast<std::int64_t>(static_cast<std::uint64_t>(base) + span);
    int low = 0;
    const int count = 30000;
    for (int i = 0; i < count; ++i) {
        const std::int64_t value = random.range64(base, end);
        if (static_cast<std::uint64_t>(value) - static_cast<std::uint64_t>(base) <
            static_cast<std::uint64_t>(third)) {
            ++low;
        }
    }
    // For 30000 draws the standard deviation of the share is about 0.0027, so 0.02 leaves room for
    // chance but not for the 0.5 of a plain modulo.
    EXPECT_NEAR(static_cast<double>(low) / count, 1.0 / 3, 0.02);
}

TEST(Random, FloatsIncludeBothBounds) {
    Random random(3);
    struct Case {
        float a;
        float b;
    };
    // The last case has its bounds reversed, which must cover the same interval; hence the min and
    // max below.
    for (const Case c : {Case{0, 1}, Case{-2.5f, 7.25f}, Case{0.1f, 0.3f}, Case{5, -5}}) {
        const float low = std::min(c.a, c.b);
        const float high = std::max(c.a, c.b);
        double sum = 0;
        for (int i = 0; i < 20000; ++i) {
            const float value = random.rangeFloat(c.a, c.b);
            ASSERT_GE(value, low);
            ASSERT_LE(value, high);
            sum += value;
        }
        // For -2.5 to 7.25 the mean must be 2.375, give or take 0.195.
        EXPECT_NEAR(sum / 20000, (c.a + c.b) / 2.0, (high - low) * 0.02);
    }
    // Between two neighbouring floats only the bounds themselves can come out: both must.
    const float one = 1.0f;
    const float next = std::nextafter(one, 2.0f);
    std::set<float> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(random.rangeFloat(one, next));
    }
    EXPECT_EQ(seen, (std::set<float>{one, next}));
    EXPECT_EQ(random.rangeFloat(2.5f, 2.5f), 2.5f);
}

}  // namespace
