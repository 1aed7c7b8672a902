/*
 * Chooses a wheel prize from a percentage draw and supplies the turns, end angle and easing of the
 * spin. It keeps no state: the random numbers come from the source passed in, and the rest is
 * plain arithmetic.
 */
#include "minigames/WheelLuckyRule.h"

#include <algorithm>

std::optional<WheelLuckyModel> WheelLuckyRule::PrizeFor(const std::vector<WheelLuckyModel>& configs,
                                                        int r) {
    const float drawn = static_cast<float>(r);
    for (const WheelLuckyModel& row : configs) {
        if (row.min <= drawn && drawn < row.max)
            return row;
    }
    return std::nullopt;
}

std::optional<WheelLuckyModel> WheelLuckyRule::Draw(const std::vector<WheelLuckyModel>& configs,
                                                    RandomSource& random) {
    return PrizeFor(configs, random.range(0, 100));
}

float WheelLuckyRule::FinalAngle(int index, int dir, int turns, int totalItem) {
    const int step = totalItem > 0 ? 360 / totalItem : 0;
    // With 8 segments, index 2 and 6 turns this gives 2070 for dir 1 and -2250 for dir -1; both
    // rest at -90 degrees.
    return static_cast<float>((360 * turns - dir * index * step) * dir);
}

int WheelLuckyRule::DrawTurns(RandomSource& random) {
    // The upper bound is exclusive, hence the added one.
    return random.range(kFewestTurns, kMostTurns + 1);
}

float WheelLuckyRule::Ease(float s) {
    s = std::clamp(s, 0.0f, 1.0f);
    const float fraction = s * s * s * (s * (s * 6 - 15) + 10);
    return std::clamp(fraction, 0.0f, 1.0f);
}
