#pragma once

#include <deque>

#include "base/RandomSource.h"

// Hands out given integer and float draws in order; once a list runs out, the lowest
// value of each asked range.
class ScriptedDraws : public RandomSource {
  public:
    ScriptedDraws(std::deque<int> ints, std::deque<float> floats)
        : ints(std::move(ints)), floats(std::move(floats)) {}

    int range(int a, int b) override {
        if (b <= a || ints.empty()) {
            return a;
        }
        const int value = ints.front();
        ints.pop_front();
        return value;
    }

    float rangeFloat(float a, float) override {
        if (floats.empty()) {
            return a;
        }
        const float value = floats.front();
        floats.pop_front();
        return value;
    }

    std::deque<int> ints;
    std::deque<float> floats;
};
