#include "Ink.h"

#include <algorithm>
#include <cmath>

using namespace sdfart;

namespace ink {

void fill(SdfRaster& canvas, const SdfPath& path, Rgba color) {
    canvas.paint(path.region(), color, path.bounds().grown(1));
}

void fill(SdfRaster& canvas, const SdfPath& path, const Paint& paint) {
    canvas.paint(path.region(), paint, path.bounds().grown(1));
}

Paint vertical(Rgba top, Rgba bottom, float y0, float y1) {
    return [=](float, float y, float) {
        return mix(top, bottom, std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f));
    };
}

Paint radial(Rgba inner, Rgba outer, float cx, float cy, float r) {
    return elliptic(inner, outer, cx, cy, r, r);
}

Paint elliptic(Rgba inner, Rgba outer, float cx, float cy, float rx, float ry) {
    return [=](float x, float y, float) {
        const float dx = (x - cx) / rx;
        const float dy = (y - cy) / ry;
        return mix(inner, outer, std::min(1.0f, std::sqrt(dx * dx + dy * dy)));
    };
}

}  // namespace ink
