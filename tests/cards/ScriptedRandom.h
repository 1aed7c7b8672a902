#pragma once

#include <utility>
#include <vector>

#include "base/RandomSource.h"

// Plays back a fixed list of integers, cycling, and records every range asked for.
class ScriptedRandom : public RandomSource {
  public:
    explicit ScriptedRandom(std::vector<int> script) : script(std::move(script)) {}

    int range(int a, int b) override {
        calls.emplace_back(a, b);
        if (b <= a) {
            return a;
        }
        const int value = script[next++ % script.size()];
        return a + value % (b - a);
    }
    float rangeFloat(float a, float) override { return a; }

    std::vector<std::pair<int, int>> calls;

  private:
    std::vector<int> script;
    std::size_t next = 0;
};
