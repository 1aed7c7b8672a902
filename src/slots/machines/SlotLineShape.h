#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Geometry.h"

// A thick polyline with round joins and a dark rim, through points in its view's
// local space: how a payline is drawn over the reels.
class SlotLineShape : public Component {
  public:
    void draw(DrawContext& context) override;

    std::vector<Vec2> points;
    Color color;
    Color rim{20, 12, 4, 200};
    float thickness = 6;
    float rimWidth = 2;

  private:
    static void DrawSegment(DrawContext& context, Vec2 from, Vec2 to, float width, Color color);
};
