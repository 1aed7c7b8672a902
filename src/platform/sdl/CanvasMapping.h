#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/GraphicsDevice.h"

// How the 1280 x 720 canvas sits in a window: scaled uniformly to the largest size
// that fits and centred, with bars on the two remaining sides. Windows report mouse
// positions in points while the renderer works in pixels; on high-DPI screens the two
// differ, so the mapping knows both sizes.
class CanvasMapping {
  public:
    // The identity: a 1280 x 720 output with 1280 x 720 points (offscreen).
    CanvasMapping();
    CanvasMapping(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

    // Output pixels per canvas unit.
    float scale() const { return scale_; }
    // The canvas box in output pixels.
    float viewportX() const { return viewportX_; }
    float viewportY() const { return viewportY_; }
    float viewportWidth() const { return kWidth * scale_; }
    float viewportHeight() const { return kHeight * scale_; }
    int windowWidth() const { return windowWidth_; }
    int windowHeight() const { return windowHeight_; }
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }

    // A window point (as mouse events give it) in screen canvas units (top-left
    // origin, y down); points on the bars fall outside 0..1280 x 0..720.
    Vec2 windowToScreen(Vec2 point) const;
    // A position given as fractions of the window (as touch events give it).
    Vec2 normalizedToScreen(Vec2 fraction) const;
    // A window point in canvas coordinates (centre origin, y up), as Input wants it.
    Vec2 windowToCanvas(Vec2 point) const;

    // Screen canvas units to canvas coordinates (centre origin, y up).
    static Vec2 screenToCanvas(Vec2 screen);

  private:
    static constexpr float kWidth = GraphicsDevice::kCanvasWidth;
    static constexpr float kHeight = GraphicsDevice::kCanvasHeight;

    Vec2 pixelToScreen(Vec2 pixel) const;

    int windowWidth_;
    int windowHeight_;
    int pixelWidth_;
    int pixelHeight_;
    float scale_ = 1;
    float viewportX_ = 0;
    float viewportY_ = 0;
};
