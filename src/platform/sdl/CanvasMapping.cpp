/*
 * Turns window points, pixels and touch fractions into canvas positions. The constructor fixes the
 * scale and the bar offsets; each conversion then goes to pixels first, removes the bar, divides
 * by the scale and, for canvas coordinates, flips y about the centre.
 */
#include "platform/sdl/CanvasMapping.h"

#include <algorithm>

CanvasMapping::CanvasMapping()
    : CanvasMapping(GraphicsDevice::kCanvasWidth, GraphicsDevice::kCanvasHeight,
                    GraphicsDevice::kCanvasWidth, GraphicsDevice::kCanvasHeight) {}

// Sizes below 1 become 1, so no later division is by zero.
CanvasMapping::CanvasMapping(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight)
    : windowWidth_(std::max(windowWidth, 1)),
      windowHeight_(std::max(windowHeight, 1)),
      pixelWidth_(std::max(pixelWidth, 1)),
      pixelHeight_(std::max(pixelHeight, 1)) {
    // The tighter side decides: 1920 x 1200 pixels give min(1.5, 1.67) = 1.5, a 1920 x 1080 box
    // and bars of 60 above and below.
    scale_ = std::min(pixelWidth_ / kWidth, pixelHeight_ / kHeight);
    viewportX_ = (pixelWidth_ - kWidth * scale_) / 2;
    viewportY_ = (pixelHeight_ - kHeight * scale_) / 2;
}

Vec2 CanvasMapping::pixelToScreen(Vec2 pixel) const {
    return {(pixel.x - viewportX_) / scale_, (pixel.y - viewportY_) / scale_};
}

Vec2 CanvasMapping::windowToScreen(Vec2 point) const {
    float density = static_cast<float>(pixelWidth_) / windowWidth_;
    float densityY = static_cast<float>(pixelHeight_) / windowHeight_;
    return pixelToScreen({point.x * density, point.y * densityY});
}

Vec2 CanvasMapping::normalizedToScreen(Vec2 fraction) const {
    return pixelToScreen({fraction.x * pixelWidth_, fraction.y * pixelHeight_});
}

Vec2 CanvasMapping::windowToCanvas(Vec2 point) const {
    return screenToCanvas(windowToScreen(point));
}

Vec2 CanvasMapping::screenToCanvas(Vec2 screen) {
    return {screen.x - kWidth / 2, kHeight / 2 - screen.y};
}
