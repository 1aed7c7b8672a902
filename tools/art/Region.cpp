/*
 * Builds regions as inside tests: each function returns a callable that says whether a point
 * belongs to the region. The lambdas capture their parameters and any inner regions by value, so a
 * region stays usable after its ingredients are gone. Combinations and transforms wrap other
 * regions and call them for each point, so the cost grows with nesting. A transform moves the
 * queried point the opposite way instead of changing the shape.
 */
#include "Region.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sdfart::regions {

Region circle(float cx, float cy, float r) {
    return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

// Scales each axis by its radius and tests against the unit circle, so neither radius may be 0.
Region ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        const float dx = (x - cx) / rx;
        const float dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1;
    };
}

Region box(float left, float top, float right, float bottom, float radius) {
    return [=](float x, float y) {
        if (x < left || x > right || y < top || y > bottom)
            return false;
        // Finds the nearest point of the box shrunk by the radius; only near a corner can that be
        // further away than the radius. In a box from 0 to 10 with radius 3, (1, 1) clamps to (3,
        // 3) at squared distance 8 and is inside, while (0, 0) gives 18 against 9 and is outside.
        // The radius must not exceed half the shorter side, or clamp gets its limits reversed.
        const float cx = std::clamp(x, left + radius, right - radius);
        const float cy = std::clamp(y, top + radius, bottom - radius);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
    };
}

Region capsule(float x0, float y0, float x1, float y1, float r) {
    return [=](float x, float y) {
        const float vx = x1 - x0;
        const float vy = y1 - y0;
        const float length2 = vx * vx + vy * vy;
        // Position of the closest point along the segment, 0 at the first end and 1 at the second.
        // The clamp below makes the round caps, and a segment of length 0 becomes a circle.
        float t = length2 > 0 ? ((x - x0) * vx + (y - y0) * vy) / length2 : 0;
        t = std::clamp(t, 0.0f, 1.0f);
        const float dx = x - (x0 + t * vx);
        const float dy = y - (y0 + t * vy);
        return dx * dx + dy * dy <= r * r;
    };
}

Region triangle(float x0, float y0, float x1, float y1, float x2, float y2) {
    return [=](float x, float y) {
        const auto side = [&](float ax, float ay, float bx, float by) {
            return (bx - ax) * (y - ay) - (by - ay) * (x - ax);
        };
        const float d0 = side(x0, y0, x1, y1);
        const float d1 = side(x1, y1, x2, y2);
        const float d2 = side(x2, y2, x0, y0);
        // Inside, the point lies on the same side of all three edges. Testing for mixed signs
        // accepts either corner order and counts points on an edge as inside.
        const bool negative = d0 < 0 || d1 < 0 || d2 < 0;
        const bool positive = d0 > 0 || d1 > 0 || d2 > 0;
        return !(negative && positive);
    };
}

Region both(Region a, Region b) {
    return [=](float x, float y) { return a(x, y) && b(x, y); };
}

Region either(Region a, Region b) {
    return [=](float x, float y) { return a(x, y) || b(x, y); };
}

Region without(Region a, Region b) {
    return [=](float x, float y) { return a(x, y) && !b(x, y); };
}

// y points down, so above means a smaller y. A point exactly on the line belongs to neither
// above() nor below().
Region above(float line) {
    return [=](float, float y) { return y < line; };
}

Region below(float line) {
    return [=](float, float y) { return y > line; };
}

Region ring(float cx, float cy, float outer, float inner) {
    return [=](float x, float y) {
        const float d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        return d2 <= outer * outer && d2 >= inner * inner;
    };
}

Region frame(float left, float top, float right, float bottom, float radius, float width) {
    // The inner radius shrinks by the width to keep the corners concentric: radius 8 and width 3
    // leave 5. If the width exceeds half a side, the inner box holds no point and the frame is
    // solid.
    return without(box(left, top, right, bottom, radius),
                   box(left + width, top + width, right - width, bottom - width,
                       std::max(0.0f, radius - width)));
}

Region sector(float cx, float cy, float r, float fromAngle, float toAngle) {
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    return [=](float x, float y) {
        const float dx = x - cx;
        const float dy = y - cy;
        if (dx * dx + dy * dy > r * r)
            return false;
        float angle = std::atan2(dy, dx) - fromAngle;
        // Wraps the angle into one turn from fromAngle, so sectors may cross the jump of atan2 at
        // half a turn. With y down, angles grow clockwise. From pi to 2 pi, straight up is -pi/2,
        // which becomes pi/2 after the wrap and lies within the span. toAngle must not be less
        // than fromAngle, or nothing is inside.
        angle -= kTurn * std::floor(angle / kTurn);
        return angle <= toAngle - fromAngle;
    };
}

Region star(float cx, float cy, float outer, float inner, int points) {
    const float step = std::numbers::pi_v<float> / points;
    return [=](float x, float y) {
        const float dx = x - cx;
        const float dy = y - cy;
        const float distance = std::sqrt(dx * dx + dy * dy);
        if (distance > outer)
            return false;
        if (distance <= inner * std::cos(step))
            return true;
        // Angle from the upward tip, folded into one half spike.
        float angle = std::atan2(dx, -dy);
        // The remainder takes the angle to the nearest tip and fabs mirrors it: with five points
        // the tips are 72 degrees apart, so 100 degrees becomes 28.
        angle = std::fabs(std::remainder(angle, 2 * step));
        // The edge from the tip (outer, 0) to the notch (inner, step).
        const float px = distance * std::cos(angle);
        const float py = distance * std::sin(angle);
        const float ex = inner * std::cos(step) - outer;
        const float ey = inner * std::sin(step);
        return ex * py - ey * (px - outer) <= 0;
    };
}

Region rotated(Region shape, float cx, float cy, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return [=](float x, float y) {
        const float dx = x - cx;
        const float dy = y - cy;
        // Turns the point back by the angle, so the shape appears turned clockwise on screen for a
        // positive angle, since y points down.
        return shape(cx + dx * c + dy * s, cy - dx * s + dy * c);
    };
}

Region moved(Region shape, float dx, float dy) {
    return [=](float x, float y) { return shape(x - dx, y - dy); };
}

Region scaled(Region shape, float cx, float cy, float factor) {
    // Dividing the offset enlarges the shape for factors above 1; the factor must not be 0.
    return [=](float x, float y) { return shape(cx + (x - cx) / factor, cy + (y - cy) / factor); };
}

Region flippedY(Region shape, float cy) {
    return [=](float x, float y) { return shape(x, 2 * cy - y); };
}

Region flippedX(Region shape, float cx) {
    return [=](float x, float y) { return shape(2 * cx - x, y); };
}

// Approximates growth by probing 16 directions at distance r and four at half of it. The nearer
// probes catch some parts too small for the outer ring to hit, but details that fall between
// probes are missed. One query can call the shape up to 21 times, which multiplies when grown
// regions are nested.
Region grown(Region shape, float r) {
    return [=](float x, float y) {
        if (shape(x, y))
            return true;
        constexpr int kDirections = 16;
        for (int i = 0; i < kDirections; ++i) {
            const float angle = i * 2 * std::numbers::pi_v<float> / kDirections;
            if (shape(x + r * std::cos(angle), y + r * std::sin(angle)))
                return true;
        }
        return shape(x + r * 0.5f, y) || shape(x - r * 0.5f, y) || shape(x, y + r * 0.5f) ||
               shape(x, y - r * 0.5f);
    };
}

}  // namespace sdfart::regions
