/*
 * Builds shapes as distance functions paired with a bounding box, and derives new shapes by
 * wrapping the functions of old ones. Each derived shape copies what it wraps, so the originals
 * may go away, and each layer adds a call to every evaluation. Moving, turning, scaling and
 * mirroring send the query point back into the old shape's space, while the box goes forward to
 * the new place. Polygonal shapes all end in polygon(), which measures against a list of edges.
 */
#include "SdfShape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

namespace sdfart {

Bounds Bounds::joined(const Bounds& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

// Boxes that don't overlap give one with right below left or bottom above top, which empty()
// reports.
Bounds Bounds::met(const Bounds& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

SdfShape::SdfShape(Distance distance, Bounds bounds)
    : distance_(std::move(distance)), bounds_(bounds) {}

SdfShape SdfShape::grown(float r) const {
    auto d = distance_;
    // Lowering the distance by r moves the zero line outwards. For negative r the box keeps its
    // size, which is loose but still encloses the shape.
    return SdfShape([d, r](float x, float y) { return d(x, y) - r; },
                    bounds_.grown(std::max(r, 0.f)));
}

SdfShape SdfShape::outline(float width) const {
    auto d = distance_;
    const float half = width / 2;
    // Folding the distance makes both sides of the old outline alike. For width 4, a distance of
    // -1 becomes -1 and stays inside, while -3 becomes 1 and falls outside.
    return SdfShape([d, half](float x, float y) { return std::abs(d(x, y)) - half; },
                    bounds_.grown(half));
}

SdfShape SdfShape::moved(float dx, float dy) const {
    auto d = distance_;
    return SdfShape([d, dx, dy](float x, float y) { return d(x - dx, y - dy); },
                    {bounds_.left + dx, bounds_.top + dy, bounds_.right + dx, bounds_.bottom + dy});
}

SdfShape SdfShape::rotated(float radians, float cx, float cy) const {
    auto d = distance_;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // sign 1 turns a point with the shape and -1 turns it back. With y down, a positive angle is
    // clockwise: a quarter turn takes (1, 0) about the origin to (0, 1), which is below.
    const auto turn = [=](float x, float y, float sign) {
        const float dx = x - cx;
        const float dy = y - cy;
        return Point{cx + c * dx - sign * s * dy, cy + sign * s * dx + c * dy};
    };
    // Starts inside out so that the first joined corner replaces it. The result is the upright box
    // around the turned one, so repeated turns can make it larger than needed.
    Bounds b{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
             std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Point corner :
         {Point{bounds_.left, bounds_.top}, Point{bounds_.right, bounds_.top},
          Point{bounds_.left, bounds_.bottom}, Point{bounds_.right, bounds_.bottom}}) {
        const Point p = turn(corner.x, corner.y, 1);
        b = b.joined({p.x, p.y, p.x, p.y});
    }
    return SdfShape(
        [d, turn](float x, float y) {
            const Point p = turn(x, y, -1);
            return d(p.x, p.y);
        },
        b);
}

// The factor must be above zero, as it divides the query point and a negative one would turn the
// box inside out.
SdfShape SdfShape::scaled(float factor, float cx, float cy) const {
    auto d = distance_;
    return SdfShape(
        [d, factor, cx, cy](float x, float y) {
            // Multiplying by the factor keeps the distance in pixels: 3 in the old shape is 6 at
            // double size. Without it the edges would blur or harden with scale.
            return d(cx + (x - cx) / factor, cy + (y - cy) / factor) * factor;
        },
        {cx + (bounds_.left - cx) * factor, cy + (bounds_.top - cy) * factor,
         cx + (bounds_.right - cx) * factor, cy + (bounds_.bottom - cy) * factor});
}

// The old right side becomes the new left: about axis 10, a box from 2 to 8 becomes 12 to 18.
SdfShape SdfShape::mirrored(float axis) const {
    auto d = distance_;
    return SdfShape(
        [d, axis](float x, float y) { return d(2 * axis - x, y); },
        {2 * axis - bounds_.right, bounds_.top, 2 * axis - bounds_.left, bounds_.bottom});
}

SdfShape SdfShape::operator|(const SdfShape& other) const {
    auto a = distance_;
    auto b = other.distance_;
    // The nearer shape wins. Where the two overlap, the depth can come out smaller than the true
    // one.
    return SdfShape([a, b](float x, float y) { return std::min(a(x, y), b(x, y)); },
                    bounds_.joined(other.bounds_));
}

SdfShape SdfShape::operator&(const SdfShape& other) const {
    auto a = distance_;
    auto b = other.distance_;
    // A point must be inside both. Beyond a corner where the two outlines meet, the larger
    // distance falls short of the true one, so growing the result keeps that corner sharp.
    return SdfShape([a, b](float x, float y) { return std::max(a(x, y), b(x, y)); },
                    bounds_.met(other.bounds_));
}

SdfShape SdfShape::operator-(const SdfShape& other) const {
    auto a = distance_;
    auto b = other.distance_;
    // Negating the other distance turns it inside out. Taking away can't enlarge the shape, so its
    // own box still holds.
    return SdfShape([a, b](float x, float y) { return std::max(a(x, y), -b(x, y)); }, bounds_);
}

namespace shapes {

namespace {

struct Edge {
    Point a, b;
};

struct Contours {
    std::vector<Edge> edges;
};

// The squared distance lets polygon() compare edges and take one root at the end. From (0, 0) to
// (10, 0), the point (13, 4) has t = 1.3 clamped to 1, leaving 3 and 4, so 25. An edge without
// length counts as its start point.
float segmentDistance2(float x, float y, const Edge& e) {
    const float vx = e.b.x - e.a.x;
    const float vy = e.b.y - e.a.y;
    const float wx = x - e.a.x;
    const float wy = y - e.a.y;
    const float length2 = vx * vx + vy * vy;
    const float t = length2 > 0 ? std::clamp((wx * vx + wy * vy) / length2, 0.f, 1.f) : 0.f;
    const float dx = wx - t * vx;
    const float dy = wy - t * vy;
    return dx * dx + dy * dy;
}

}  // namespace

SdfShape circle(float cx, float cy, float r) {
    return SdfShape([=](float x, float y) { return std::hypot(x - cx, y - cy) - r; },
                    {cx - r, cy - r, cx + r, cy + r});
}

SdfShape ellipse(float cx, float cy, float rx, float ry) {
    // A close estimate of the true distance, exact on the axes.
    return SdfShape(
        [=](float x, float y) {
            const float px = (x - cx) / rx;
            const float py = (y - cy) / ry;
            const float k0 = std::hypot(px, py);
            const float k1 = std::hypot(px / rx, py / ry);
            // Only the centre gets here, where the formula would divide zero by zero; the nearest
            // outline point is one short radius away.
            if (k1 <= 0)
                return -std::min(rx, ry);
            // With rx 10, ry 5 and a point 15 to the right of the centre, k0 is 1.5 and k1 is
            // 0.15, which gives 5.
            return k0 * (k0 - 1) / k1;
        },
        {cx - rx, cy - ry, cx + rx, cy + ry});
}

SdfShape box(float left, float top, float right, float bottom, float radius) {
    const float cx = (left + right) / 2;
    const float cy = (top + bottom) / 2;
    // The half sizes of the box without its rounding, which is added back by subtracting radius
    // below. The radius should be at most half the shorter side.
    const float hx = (right - left) / 2 - radius;
    const float hy = (bottom - top) / 2 - radius;
    return SdfShape(
        [=](float x, float y) {
            const float qx = std::abs(x - cx) - hx;
            const float qy = std::abs(y - cy) - hy;
            const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
            // One of the two terms is always zero: the first inside the inner box, the second
            // outside it. In a 20 by 10 box with radius 2 the centre gives 0 - 3 - 2 = -5.
            return outside + std::min(std::max(qx, qy), 0.f) - radius;
        },
        {left, top, right, bottom});
}

SdfShape ring(float cx, float cy, float r, float width) {
    // r is the middle of the band: r = 10 and width 4 cover 8 to 12.
    return circle(cx, cy, r).outline(width);
}

SdfShape capsule(float x0, float y0, float x1, float y1, float r) {
    const Edge e{{x0, y0}, {x1, y1}};
    return SdfShape(
        [=](float x, float y) { return std::sqrt(segmentDistance2(x, y, e)) - r; },
        {std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r, std::max(y0, y1) + r});
}

SdfShape polygon(std::vector<std::vector<Point>> contours) {
    // Shared, so copies of the shape use one edge list instead of duplicating it.
    auto data = std::make_shared<Contours>();
    Bounds b{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
             std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const auto& contour : contours) {
        for (size_t i = 0; i < contour.size(); ++i) {
            data->edges.push_back({contour[i], contour[(i + 1) % contour.size()]});
            b = b.joined({contour[i].x, contour[i].y, contour[i].x, contour[i].y});
        }
    }
    // Without points the distance is a huge positive number everywhere, so nothing is painted; the
    // inside-out box is replaced by a zero one.
    if (data->edges.empty())
        b = {};
    return SdfShape(
        [data](float x, float y) {
            float best = std::numeric_limits<float>::max();
            int winding = 0;
            for (const Edge& e : data->edges) {
                best = std::min(best, segmentDistance2(x, y, e));
                // The sign tells on which side of the edge the point lies, so crossings to its
                // right are found without a division. The half-open y tests count a shared corner
                // once, and level edges never count.
                const float side = (e.b.x - e.a.x) * (y - e.a.y) - (x - e.a.x) * (e.b.y - e.a.y);
                if (e.a.y <= y) {
                    if (e.b.y > y && side > 0)
                        ++winding;
                } else if (e.b.y <= y && side < 0) {
                    --winding;
                }
            }
            const float d = std::sqrt(best);
            // A hole needs a contour running against the outer one, so that the turns cancel to 0.
            // One running the same way gives 2 and stays filled.
            return winding != 0 ? -d : d;
        },
        b);
}

SdfShape polygon(std::vector<Point> contour) {
    return polygon(std::vector<std::vector<Point>>{std::move(contour)});
}

SdfShape triangle(float x0, float y0, float x1, float y1, float x2, float y2) {
    return polygon({{x0, y0}, {x1, y1}, {x2, y2}});
}

SdfShape star(float cx, float cy, int points, float outer, float inner, float rotation) {
    std::vector<Point> contour;
    for (int i = 0; i < points * 2; ++i) {
        // The quarter turn back puts the first point at the top, as y is down. Five points make
        // ten corners 36 degrees apart, outer and inner by turns.
        const float angle = rotation - std::numbers::pi_v<float> / 2 +
                            i * std::numbers::pi_v<float> / static_cast<float>(points);
        const float r = i % 2 == 0 ? outer : inner;
        contour.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return polygon(std::move(contour));
}

SdfShape regular(float cx, float cy, int sides, float r, float rotation) {
    std::vector<Point> contour;
    for (int i = 0; i < sides; ++i) {
        const float angle = rotation - std::numbers::pi_v<float> / 2 +
                            i * 2 * std::numbers::pi_v<float> / static_cast<float>(sides);
        contour.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return polygon(std::move(contour));
}

SdfShape sector(float cx, float cy, float r, float a0, float a1) {
    std::vector<Point> contour{{cx, cy}};
    // About 24 steps per radian, so a quarter circle gets 37. The loop includes the last step to
    // end exactly on a1, and the closing edge leads back to the centre.
    const int steps = std::max(2, static_cast<int>(std::abs(a1 - a0) * 24));
    for (int i = 0; i <= steps; ++i) {
        const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps);
        contour.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return polygon(std::move(contour));
}

SdfShape everywhere(float width, float height) {
    // Deep inside at every point, so there is no edge to soften, outline or light. Only the box
    // limits it, and fill() widens that by at least a pixel.
    return SdfShape([](float, float) { return -1000.f; }, {0, 0, width, height});
}

}  // namespace shapes

}  // namespace sdfart
