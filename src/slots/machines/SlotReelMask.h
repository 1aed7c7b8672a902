#pragma once

#include "platform/core/Component.h"

// The reel window: what the reels carry outside its box is not drawn.
class SlotReelMask : public Component {
  public:
    bool clipsChildren() const override { return true; }
};
