#pragma once

#include <optional>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/GraphicsDevice.h"
#include "platform/core/Sprite.h"
#include "platform/core/Vertex.h"

// A plain shape: rounded corners, a flat colour or a vertical gradient, a border.
struct RoundedRectStyle {
    Color fill;
    float radius = 0;
    // When both are set they replace fill, top to bottom.
    std::optional<Color> gradientTop;
    std::optional<Color> gradientBottom;
    float borderWidth = 0;
    Color borderColor{0, 0, 0, 255};
};

enum class FillMethod { None, Horizontal, Radial360 };
// Where the filled part starts: Left or Right for a horizontal fill; Bottom, Right,
// Top or Left for a radial one.
enum class FillOrigin { Left, Right, Bottom, Top };

// Shows only part of a shape or sprite, as a progress bar or a clock hand does.
struct FillMask {
    FillMethod method = FillMethod::None;
    float amount = 1;
    FillOrigin origin = FillOrigin::Left;
    bool clockwise = true;
};

// What a component draws with: the current view's transform and accumulated alpha,
// and helpers that turn local shapes (view-local units, centre origin, y up) into
// triangles for the graphics device (screen canvas units). Geometry is batched per
// texture; a clip change or flush() sends what is pending.
class DrawContext {
  public:
    explicit DrawContext(GraphicsDevice& device);
    ~DrawContext();
    DrawContext(const DrawContext&) = delete;
    DrawContext& operator=(const DrawContext&) = delete;

    GraphicsDevice& device() { return *device_; }
    // Starts over on the device for a new frame, keeping the room of the buffers.
    void startFrame(GraphicsDevice& device);

    // Local (view) space to canvas space, set by the renderer for each view.
    const Transform2D& transform() const { return transform_; }
    void setTransform(const Transform2D& transform) { transform_ = transform; }
    // Every colour drawn is multiplied by this (the view's alpha and its ancestors').
    float alpha() const { return alpha_; }
    void setAlpha(float alpha) { alpha_ = alpha; }

    void fillRoundedRect(const Rect& box, const RoundedRectStyle& style, const FillMask& mask = {});
    void drawSprite(const Sprite& sprite, const Rect& box, Color tint, const FillMask& mask = {});
    // A whole texture stretched over the box (text runs).
    void drawTexture(const Texture& texture, const Rect& box, Color tint);

    Vec2 toScreen(Vec2 local) const;
    // The screen box around a local box as drawn now (rotation included).
    ScreenRect screenBounds(const Rect& box) const;

    // Clips to the box within the current clip until the matching popClip.
    void pushClip(const ScreenRect& box);
    void popClip();

    // Sends the pending batch to the device.
    void flush();

  private:
    struct Corner;
    using Polygon = std::vector<Corner>;

    // The box as one polygon in the tint, the whole texture stretched over it.
    void texturedBox(const Rect& box, Color tint);
    // An empty polygon after those of the shape being made.
    Polygon& nextPolygon();

    // Sends the shape's polygons (polygons_, the first polygonCount_).
    void emitPolygons(const Texture* texture, const FillMask& mask, const Rect& box);
    void emitPolygon(const Polygon& polygon);
    void applyClip();

    GraphicsDevice* device_;
    Transform2D transform_;
    float alpha_ = 1;
    std::vector<ScreenRect> clips_;
    const Texture* batchTexture_ = nullptr;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    // The shape being made; kept between shapes and frames so that drawing does not
    // allocate once they have grown to the largest shape.
    std::vector<Polygon> polygons_;
    size_t polygonCount_ = 0;
    std::vector<Vec2> outer_;
    std::vector<Vec2> inner_;
};
