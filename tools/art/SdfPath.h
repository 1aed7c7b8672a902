#pragma once

#include <vector>

#include "SdfShape.h"

namespace sdfart {

// Outlines built from lines and Bézier curves, flattened into polygon contours.
class SdfPath {
  public:
    SdfPath& moveTo(float x, float y);
    SdfPath& lineTo(float x, float y);
    SdfPath& quadTo(float cx, float cy, float x, float y);
    SdfPath& cubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y);
    // Ends the current contour; the next moveTo starts another.
    SdfPath& close();

    const std::vector<std::vector<Point>>& contours() const { return contours_; }
    SdfShape shape() const;

  private:
    Point current() const;

    std::vector<std::vector<Point>> contours_;
    bool open_ = false;
};

}  // namespace sdfart
