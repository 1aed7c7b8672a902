#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"
#include "shell/lobby/IconGame.h"

class View;

// A slot-machine tile: its reel strips roll down to `position` one after another and
// jump back, again and again.
//
// File fields: "position" (local Y a strip rolls to), "reels" (views).
class IconSlot : public IconGame {
  public:
    static constexpr float kRollTime = 1.0f;
    static constexpr float kReelStep = 0.2f;
    // The reel whose stop starts the next roll.
    static constexpr size_t kLastReel = 2;

    float position = 0;
    std::vector<Ref<View>> reels;

    void bind(Binder& binder) override;
    void Init() override;
    void OnClear() override;

  private:
    void roll();
};
