/*
 * Collects contours of points and turns them into a test for whether a point lies inside them. The
 * drawing calls append to the last contour and return the path for chaining; curves go in as a run
 * of lineTo steps. transformed() and flippedY() change a copy and leave the path as it was.
 * shape() takes a snapshot of the edges, so later changes to the path don't reach a shape already
 * made.
 */
#include "Path.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "Bezier.h"

Path& Path::moveTo(float x, float y) {
    contours_.push_back({{x, y}});
    return *this;
}

Path& Path::lineTo(float x, float y) {
    if (contours_.empty())
        return moveTo(x, y);
    contours_.back().push_back({x, y});
    return *this;
}

Path& Path::quadTo(float cx, float cy, float x, float y) {
    // Read before any step is added, since lineTo moves the current point. On an empty path the
    // curve runs from (0, 0).
    const Point from = current();
    for (const Bezier::Point step : Bezier::quad({from.x, from.y}, {cx, cy}, {x, y}))
        lineTo(step.x, step.y);
    return *this;
}

Path& Path::cubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y) {
    const Point from = current();
    for (const Bezier::Point step : Bezier::cubic({from.x, from.y}, {c1x, c1y}, {c2x, c2y}, {x, y}))
        lineTo(step.x, step.y);
    return *this;
}

Path& Path::close() {
    // Contours are always treated as closed; a new contour starts at the next move.
    return *this;
}

Path& Path::add(const Path& other) {
    // If the other path had contours, its last one is now the current one, and a following lineTo
    // extends it.
    contours_.insert(contours_.end(), other.contours_.begin(), other.contours_.end());
    return *this;
}

Path Path::transformed(float factor, float dx, float dy) const {
    Path result = *this;
    for (auto& contour : result.contours_)
        for (auto& point : contour)
            point = {point.x * factor + dx, point.y * factor + dy};
    return result;
}

Path Path::flippedY(float cy) const {
    Path result = *this;
    for (auto& contour : result.contours_)
        for (auto& point : contour)
            point.y = 2 * cy - point.y;
    return result;
}

Rect Path::bounds() const {
    constexpr float kMax = std::numeric_limits<float>::max();
    Rect r{kMax, kMax, -kMax, -kMax};
    for (const auto& contour : contours_) {
        for (const auto& point : contour) {
            r.left = std::min(r.left, point.x);
            r.top = std::min(r.top, point.y);
            r.right = std::max(r.right, point.x);
            r.bottom = std::max(r.bottom, point.y);
        }
    }
    // No point was met, so the box is still inside out from its starting values.
    if (r.left > r.right)
        return {0, 0, 0, 0};
    return r;
}

Path::Point Path::current() const {
    if (contours_.empty() || contours_.back().empty())
        return {0, 0};
    return contours_.back().back();
}

Canvas::Shape Path::shape() const {
    struct Edge {
        float x0, y0, x1, y1;
    };
    auto edges = std::make_shared<std::vector<Edge>>();
    for (const auto& contour : contours_) {
        for (size_t i = 0; i < contour.size(); ++i) {
            const Point a = contour[i];
            const Point b = contour[(i + 1) % contour.size()];
            // Level edges can't cross a level ray and would divide by zero below.
            if (a.y != b.y)
                edges->push_back({a.x, a.y, b.x, b.y});
        }
    }
    const Rect box = bounds();
    return [edges, box](float x, float y) {
        if (x < box.left || x > box.right || y < box.top || y > box.bottom)
            return false;
        int winding = 0;
        for (const Edge& e : *edges) {
            // The half-open ranges count a corner shared by two edges once. For an edge from (0,
            // 0) to (10, 10) and y = 5 the crossing is x = 5, so x = 3 gains a turn and x = 7
            // doesn't.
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
