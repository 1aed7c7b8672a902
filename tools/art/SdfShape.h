#pragma once

#include <functional>
#include <vector>

namespace sdfart {

struct Point {
    float x = 0, y = 0;
};

// An axis-aligned rectangle in pixels, y down.
struct Bounds {
    float left = 0, top = 0, right = 0, bottom = 0;

    Bounds grown(float by) const { return {left - by, top - by, right + by, bottom + by}; }
    Bounds joined(const Bounds& other) const;
    Bounds met(const Bounds& other) const;
    bool empty() const { return right <= left || bottom <= top; }
};

// A shape as a signed distance in pixels (negative inside) and the box outside of which
// it is certainly empty. Painting evaluates the distance once per pixel of the box and
// turns it into an anti-aliased coverage, so strokes, glows and soft shadows come from
// the same shape for free.
class SdfShape {
  public:
    using Distance = std::function<float(float x, float y)>;

    SdfShape(Distance distance, Bounds bounds);

    float distance(float x, float y) const { return distance_(x, y); }
    const Bounds& bounds() const { return bounds_; }

    // Larger by r on every side (smaller for negative r), corners rounded.
    SdfShape grown(float r) const;
    // A band of the given width centred on the outline.
    SdfShape outline(float width) const;
    SdfShape moved(float dx, float dy) const;
    SdfShape rotated(float radians, float cx, float cy) const;
    SdfShape scaled(float factor, float cx, float cy) const;
    // Mirrored in the vertical line x = axis.
    SdfShape mirrored(float axis) const;

    SdfShape operator|(const SdfShape& other) const;  // union
    SdfShape operator&(const SdfShape& other) const;  // intersection
    SdfShape operator-(const SdfShape& other) const;  // this without other

  private:
    Distance distance_;
    Bounds bounds_;
};

namespace shapes {
SdfShape circle(float cx, float cy, float r);
SdfShape ellipse(float cx, float cy, float rx, float ry);
SdfShape box(float left, float top, float right, float bottom, float radius = 0);
SdfShape ring(float cx, float cy, float r, float width);
// A stroke of width 2r along the segment.
SdfShape capsule(float x0, float y0, float x1, float y1, float r);
// Closed polygons filled by the non-zero rule; several contours make holes or islands.
SdfShape polygon(std::vector<std::vector<Point>> contours);
SdfShape polygon(std::vector<Point> contour);
SdfShape triangle(float x0, float y0, float x1, float y1, float x2, float y2);
SdfShape star(float cx, float cy, int points, float outer, float inner, float rotation = 0);
SdfShape regular(float cx, float cy, int sides, float r, float rotation = 0);
// A circle sector from angle a0 to a1 (radians, clockwise from the x axis since y is down).
SdfShape sector(float cx, float cy, float r, float a0, float a1);
SdfShape everywhere(float width, float height);
}  // namespace shapes

}  // namespace sdfart
