#include "SdfPath.h"

namespace sdfart {

namespace {
constexpr int kCurveSteps = 16;
}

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
    for (int i = 1; i <= kCurveSteps; ++i) {
        const float t = static_cast<float>(i) / kCurveSteps;
        const float u = 1 - t;
        lineTo(u * u * p0.x + 2 * u * t * cx + t * t * x,
               u * u * p0.y + 2 * u * t * cy + t * t * y);
    }
    return *this;
}

SdfPath& SdfPath::cubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y) {
    const Point p0 = current();
    for (int i = 1; i <= kCurveSteps; ++i) {
        const float t = static_cast<float>(i) / kCurveSteps;
        const float u = 1 - t;
        const float a = u * u * u;
        const float b = 3 * u * u * t;
        const float c = 3 * u * t * t;
        const float d = t * t * t;
        lineTo(a * p0.x + b * c1x + c * c2x + d * x, a * p0.y + b * c1y + c * c2y + d * y);
    }
    return *this;
}

SdfPath& SdfPath::close() {
    open_ = false;
    return *this;
}

Point SdfPath::current() const {
    return open_ && !contours_.empty() ? contours_.back().back() : Point{};
}

SdfShape SdfPath::shape() const {
    return shapes::polygon(contours_);
}

}  // namespace sdfart
