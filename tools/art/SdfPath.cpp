/*
 * Gathers points into contours and hands them to shapes::polygon() for a distance shape. The open_
 * flag decides whether lineTo() extends the last contour or begins another, and the curve calls go
 * through lineTo() so they follow the same rule.
 */
#include "SdfPath.h"

#include "Bezier.h"

namespace sdfart {

SdfPath& SdfPath::moveTo(float x, float y) {
    contours_.push_back({{x, y}});
    open_ = true;
    return *this;
}

SdfPath& SdfPath::lineTo(float x, float y) {
    // After close() the target point itself becomes the start of a new contour.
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
    open_ = false;
    return *this;
}

Point SdfPath::current() const {
    // With no open contour this is (0, 0), so a curve called straight after close() bends from
    // there unless moveTo comes first.
    return open_ && !contours_.empty() ? contours_.back().back() : Point{};
}

SdfShape SdfPath::shape() const {
    // The contours are copied, and polygon() joins last point to first, so one that was never
    // closed is filled as well.
    return shapes::polygon(contours_);
}

}  // namespace sdfart
