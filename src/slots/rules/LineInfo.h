#pragma once

#include <array>

// One payline: the 1-based row (1 top, 3 bottom) it crosses on each reel.
struct LineInfo {
    int PayLineType = 0;
    int Reel_A = 2;
    int Reel_B = 2;
    int Reel_C = 2;
    int Reel_D = 2;
    int Reel_E = 2;

    // The 1-based rows, reel A first.
    std::array<int, 5> rows() const { return {Reel_A, Reel_B, Reel_C, Reel_D, Reel_E}; }
};
