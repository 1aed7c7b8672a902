#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "Color.h"

// A pixel rectangle, edges in canvas coordinates (y down).
struct Rect {
    float left, top, right, bottom;
};

// A small RGBA canvas painted shape by shape, each shape given as an inside test and
// smoothed by 4 x 4 samples per pixel. Coordinates are pixels, y down. Painting is
// deterministic, so a generator rebuilds its pictures byte for byte.
class Canvas {
  public:
    using Color = ::Color;
    using Shape = std::function<bool(float x, float y)>;
    using Paint = std::function<Color(float x, float y)>;

    explicit Canvas(int size);
    Canvas(int width, int height);

    int size() const { return width_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Rect bounds() const;

    // Paints the shape, limited to the clip (when one is set).
    void paint(const Shape& shape, Color color);
    // The same with a colour that varies over the canvas (gradients).
    void paint(const Shape& shape, const Paint& color);
    // The same, looking only at the pixels within the bounds: much faster on large
    // canvases when the shape is small.
    void paint(const Shape& shape, Color color, Rect within);
    void paint(const Shape& shape, const Paint& color, Rect within);
    // Paints a soft copy of the shape, blurred by about `radius` pixels and moved by
    // (dx, dy): drop shadows and glows. `within` bounds the shape before the blur.
    void paintBlurred(const Shape& shape, Color color, float radius, Rect within, float dx = 0,
                      float dy = 0);
    // Lays another canvas over this one with its top left corner at (x, y).
    void draw(const Canvas& other, int x, int y, float alpha = 1);
    void setClip(Shape clip) { clip_ = std::move(clip); }
    // Samples per pixel along each axis (4 unless set): large smooth pictures can do
    // with fewer.
    void setSamples(int perAxis) { samples_ = perAxis < 1 ? 1 : perAxis; }
    void clearClip() { clip_ = nullptr; }

    // The pixel as straight RGBA (for checks and contact sheets).
    Color pixel(int x, int y) const;

    // Compression 0 (none, fastest) .. 9 (smallest file, slow on large noisy pictures).
    bool savePng(const std::filesystem::path& file, int compression = 9) const;

  private:
    void paintRows(const Shape& shape, const Paint& color, int x0, int x1, int y0, int y1);
    void blend(int x, int y, Color color, float coverage);

    int width_;
    int height_;
    std::vector<float> pixels_;  // premultiplied RGBA
    Shape clip_;
    int samples_ = 4;
};
