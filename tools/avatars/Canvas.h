#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

// A small RGBA canvas painted shape by shape, each shape given as an inside test and
// smoothed by 4 x 4 samples per pixel. Coordinates are pixels, y down.
class Canvas {
  public:
    struct Color {
        float r, g, b, a = 1;
    };
    using Shape = std::function<bool(float x, float y)>;

    explicit Canvas(int size);

    int size() const { return size_; }
    // Paints the shape, limited to the clip (when one is set).
    void paint(const Shape& shape, Color color);
    // The same with a colour that varies over the canvas (gradients).
    void paint(const Shape& shape, const std::function<Color(float x, float y)>& color);
    void setClip(Shape clip) { clip_ = std::move(clip); }

    bool savePng(const std::filesystem::path& file) const;

  private:
    void blend(int x, int y, Color color, float coverage);

    int size_;
    std::vector<float> pixels_;  // premultiplied RGBA
    Shape clip_;
};

// Inside tests of the basic shapes.
namespace shapes {
Canvas::Shape circle(float cx, float cy, float r);
Canvas::Shape ellipse(float cx, float cy, float rx, float ry);
Canvas::Shape box(float left, float top, float right, float bottom, float radius = 0);
// A stroke of width 2r along the segment.
Canvas::Shape capsule(float x0, float y0, float x1, float y1, float r);
Canvas::Shape triangle(float x0, float y0, float x1, float y1, float x2, float y2);
Canvas::Shape both(Canvas::Shape a, Canvas::Shape b);
Canvas::Shape either(Canvas::Shape a, Canvas::Shape b);
Canvas::Shape without(Canvas::Shape a, Canvas::Shape b);
Canvas::Shape above(float y);  // y less than the line
Canvas::Shape below(float y);
}  // namespace shapes
