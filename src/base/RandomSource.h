#pragma once

// The one source of chance that rule code draws from. The game passes its single
// seeded generator in, so a run with the same seed deals the same cards.
class RandomSource {
  public:
    virtual ~RandomSource() = default;

    // A uniform integer in [a, b): b is never returned. Returns a when b <= a.
    virtual int range(int a, int b) = 0;

    // A uniform float in [a, b], both bounds included.
    virtual float rangeFloat(float a, float b) = 0;
};
