#pragma once

#include <vector>

#include "Canvas.h"

// An outline of straight and curved edges, filled by the non-zero winding rule: suit
// symbols, lettering, any free form. Curves are flattened into short lines as they are
// added.
class Path {
  public:
    struct Point {
        float x, y;
    };

    Path& moveTo(float x, float y);
    Path& lineTo(float x, float y);
    Path& quadTo(float cx, float cy, float x, float y);
    Path& cubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y);
    Path& close();
    // Adds every contour of the other path.
    Path& add(const Path& other);

    // The path scaled by `factor` about the origin and then moved by (dx, dy).
    Path transformed(float factor, float dx, float dy) const;
    // The path mirrored in the horizontal line y = cy.
    Path flippedY(float cy) const;

    bool empty() const { return contours_.empty(); }
    Rect bounds() const;
    Canvas::Shape shape() const;

  private:
    Point current() const;

    std::vector<std::vector<Point>> contours_;
};
