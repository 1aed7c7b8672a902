#pragma once

#include <array>

#include "slots/rules/ReelInfo.h"

// The five strips of a machine, left to right.
struct Reel {
    static constexpr int REEL_COUNT = 5;

    ReelInfo Reel_A;
    ReelInfo Reel_B;
    ReelInfo Reel_C;
    ReelInfo Reel_D;
    ReelInfo Reel_E;

    // Reel i, 0 = A.
    const ReelInfo& at(int index) const;
    ReelInfo& at(int index);
};
