#pragma once

#include <vector>

#include "SdfShape.h"

namespace sdfart {

// Outlines built from lines and Bézier curves, flattened into polygon contours.
class Path {
  public:
    Path& moveTo(float x, float y);
    Path& lineTo(float x, float y);
    Path& quadTo(float cx, float cy, float x, float y);
    Path& cubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y);
    // Ends the current contour; the next moveTo starts another.
    Path& close();

    const std::vector<std::vector<Point>>& contours() const { return contours_; }
    Shape shape() const;

  private:
    Point current() const;

    std::vector<std::vector<Point>> contours_;
    bool open_ = false;
};

}  // namespace sdfart
