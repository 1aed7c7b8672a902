#pragma once

#include "platform/core/Behaviour.h"

// A stand-in for a sample banner: when asked to show, its view takes the size of a
// standard 350 x 50 banner in density-independent units for the screen's density.
//
// File fields: "dpi" (dots per inch of the screen; 160, one unit per dot, by default).
class AdsBannerSample : public Behaviour {
  public:
    static constexpr float kWidth = 350;
    static constexpr float kHeight = 50;
    static constexpr float kBaseDpi = 160;

    void bind(Binder& binder) override;

    void ShowSampleBanner();

    float dpi = kBaseDpi;
};
