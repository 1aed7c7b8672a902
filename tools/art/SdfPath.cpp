/*
 * Collects contours point by point and turns them into a distance shape or an inside test. Curves
 * become runs of lineTo calls, so every contour ends up as a plain list of points. The open flag
 * decides whether the next point extends the last contour or starts a new one.
 */
#include "SdfPath.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "Bezier.h"

namespace sdfart {

SdfPath& SdfPath::moveTo(float x, float y) {
    contours_.push_back({{x, y}});
    open_ = true;
    return *this;
}

SdfPath& SdfPath::lineTo(float x, float y) {
    if (!open_)
        return moveTo(x, y);
    contours_.back().push_back({x, y});
    return *this;
}

SdfPath& SdfPath::quadTo(float cx, float cy, float x, float y) {
    const Point p0 = current();
    for (const Bezier::Point step : Bezier::quad({p0.x, p0.y}, {cx, cy}, {x, y}))
        lineTo(step.x, step.y);
    return *this;
}

SdfPath& SdfPath::cubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y) {
    const Point p0 = current();
    for (const Bezier::Point step : Bezier::cubic({p0.x, p0.y}, {c1x, c1y}, {c2x, c2y}, {x, y}))
        lineTo(step.x, step.y);
    return *this;
}

SdfPath& SdfPath::close() {
    // No closing point is added: region() joins the last point to the first itself.
    open_ = false;
    return *this;
}

SdfPath& SdfPath::add(const SdfPath& other) {
    contours_.insert(contours_.end(), other.contours_.begin(), other.contours_.end());
    // Without this, a following lineTo would extend the last contour taken from the other path.
    open_ = false;
    return *this;
}

SdfPath SdfPath::transformed(float factor, float dx, float dy) const {
    SdfPath result = *this;
    for (auto& contour : result.contours_)
        for (auto& point : contour)
            point = {point.x * factor + dx, point.y * factor + dy};
    return result;
}

// Mirroring reverses the direction of every contour. Where a flipped path overlaps an unflipped
// one in the same path, their windings can cancel and leave a hole.
SdfPath SdfPath::flippedY(float cy) const {
    SdfPath result = *this;
    for (auto& contour : result.contours_)
        for (auto& point : contour)
            point.y = 2 * cy - point.y;
    return result;
}

Bounds SdfPath::bounds() const {
    constexpr float kMax = std::numeric_limits<float>::max();
    // Starts inside out so that the first point replaces it; still being inside out afterwards
    // means there were no points.
    Bounds b{kMax, kMax, -kMax, -kMax};
    for (const auto& contour : contours_)
        for (const auto& point : contour)
            b = b.joined({point.x, point.y, point.x, point.y});
    if (b.left > b.right)
        return {};
    return b;
}

Point SdfPath::current() const {
    return open_ && !contours_.empty() ? contours_.back().back() : Point{};
}

SdfShape SdfPath::shape() const {
    return shapes::polygon(contours_);
}

Region SdfPath::region() const {
    struct Edge {
        float x0, y0, x1, y1;
    };
    // Shared, so copies of the returned function use one edge list; later changes to the path do
    // not reach it.
    auto edges = std::make_shared<std::vector<Edge>>();
    for (const auto& contour : contours_) {
        for (size_t i = 0; i < contour.size(); ++i) {
            const Point a = contour[i];
            const Point b = contour[(i + 1) % contour.size()];
            // Horizontal edges never cross the horizontal test ray, and would divide by zero
            // below.
            if (a.y != b.y)
                edges->push_back({a.x, a.y, b.x, b.y});
        }
    }
    const Bounds box = bounds();
    return [edges, box](float x, float y) {
        if (x < box.left || x > box.right || y < box.top || y > box.bottom)
            return false;
        int winding = 0;
        for (const Edge& e : *edges) {
            // Each edge includes its smaller y and excludes its larger one, so a ray through a
            // corner where two edges meet in passing counts it once, not twice.
            const bool upward = e.y0 <= y && e.y1 > y;
            const bool downward = e.y1 <= y && e.y0 > y;
            if (!upward && !downward)
                continue;
            const float crossing = e.x0 + (y - e.y0) / (e.y1 - e.y0) * (e.x1 - e.x0);
            if (crossing > x)
                winding += upward ? 1 : -1;
        }
        return winding != 0;
    };
}

}  // namespace sdfart
