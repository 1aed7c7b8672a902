/*
 * Draws three digits from 0 to 9 and prices them as one number, with triples paid by a rule of
 * their own.
 */
#include "minigames/Mini777Rule.h"

Mini777Rule::Reels Mini777Rule::Draw(RandomSource& random) {
    // Separate statements fix the order in which the source is consumed.
    const int u = random.range(0, 10);
    const int t = random.range(0, 10);
    const int h = random.range(0, 10);
    return {h, t, u};
}

std::int64_t Mini777Rule::Prize(const Reels& reels) {
    const auto [h, t, u] = reels;
    if (h == t && t == u)
        return h == 0 ? kTripleZeroPrize : 1111 * static_cast<std::int64_t>(h);
    return 100 * h + 10 * t + u;
}
