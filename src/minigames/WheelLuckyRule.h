#pragma once

#include <optional>
#include <vector>

#include "base/RandomSource.h"
#include "minigames/WheelLuckyModel.h"

// The lucky wheel's draw and motion: a number 0 to 99 picks the first prize whose range
// holds it; the wheel then turns 6 to 11 whole turns plus the prize segment's offset over
// eight seconds, easing in and out.
class WheelLuckyRule {
  public:
    static constexpr float kSpinSeconds = 8.0f;
    static constexpr int kFewestTurns = 6;
    static constexpr int kMostTurns = 11;

    // The first row, in table order, with min <= r < max; none when no row holds r.
    static std::optional<WheelLuckyModel> PrizeFor(const std::vector<WheelLuckyModel>& configs,
                                                   int r);
    static std::optional<WheelLuckyModel> Draw(const std::vector<WheelLuckyModel>& configs,
                                               RandomSource& random);
    // Where a spin of `turns` whole turns ends for segment index of totalItem segments,
    // turning in direction dir (-1 or 1), in degrees.
    static float FinalAngle(int index, int dir, int turns, int totalItem);
    static int DrawTurns(RandomSource& random);
    // The eased share of the turn at time share s (0 to 1): 6s^5 - 15s^4 + 10s^3.
    static float Ease(float s);
};
