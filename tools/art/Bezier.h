#pragma once

#include <array>

// Bézier curves as the short straight steps every outline of the art kit is made of.
class Bezier {
  public:
    static constexpr int kSteps = 16;

    struct Point {
        float x, y;
    };
    using Steps = std::array<Point, kSteps>;

    // The points after `from` along the curve, evenly spaced in t, the last one `to`.
    static Steps quad(Point from, Point control, Point to);
    static Steps cubic(Point from, Point control1, Point control2, Point to);
};
