#pragma once

#include <vector>

#include "Region.h"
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
    // Adds every contour of the other path.
    SdfPath& add(const SdfPath& other);

    // The path scaled by `factor` about the origin and then moved by (dx, dy).
    SdfPath transformed(float factor, float dx, float dy) const;
    // The path mirrored in the horizontal line y = cy.
    SdfPath flippedY(float cy) const;

    const std::vector<std::vector<Point>>& contours() const { return contours_; }
    // The box around every point (all zero when empty).
    Bounds bounds() const;
    SdfShape shape() const;
    // The same outline as an inside test by the non-zero winding rule, for sampled painting.
    Region region() const;

  private:
    Point current() const;

    std::vector<std::vector<Point>> contours_;
    bool open_ = false;
};

}  // namespace sdfart
