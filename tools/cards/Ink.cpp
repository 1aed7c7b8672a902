/*
 * Supplies the gradients, noise and path filling that the painters share. The gradient functions
 * return closures that hold their arguments by value and are evaluated later for each point
 * painted.
 */
#include "Ink.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ink {

Rect grow(Rect r, float by) {
    return {r.left - by, r.top - by, r.right + by, r.bottom + by};
}

void fill(Canvas& canvas, const Path& path, Color color) {
    // The extra pixel keeps partly covered edge pixels inside the painted area.
    canvas.paint(path.shape(), color, grow(path.bounds(), 1));
}

void fill(Canvas& canvas, const Path& path, const Canvas::Paint& paint) {
    canvas.paint(path.shape(), paint, grow(path.bounds(), 1));
}

Canvas::Paint vertical(Color top, Color bottom, float y0, float y1) {
    return [=](float, float y) {
        // y0 and y1 must differ, since their difference is the divisor. With 3 and 61, y = 32
        // gives 29 / 58, an even mix.
        return Color::mix(top, bottom, std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f));
    };
}

Canvas::Paint radial(Color inner, Color outer, float cx, float cy, float r) {
    return elliptic(inner, outer, cx, cy, r, r);
}

Canvas::Paint elliptic(Color inner, Color outer, float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        const float dx = (x - cx) / rx;
        const float dy = (y - cy) / ry;
        return Color::mix(inner, outer, std::min(1.0f, std::sqrt(dx * dx + dy * dy)));
    };
}

namespace {

float lattice(int x, int y, unsigned seed) {
    // Unsigned arithmetic wraps by definition, so negative cells hash without overflow. The low 24
    // bits fit a float exactly and are scaled to 0..1.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffff) / 0xffffff;
}

float smooth(float t) {
    // The slope is 0 at both ends, so neighbouring noise cells join without a visible crease.
    return t * t * (3 - 2 * t);
}

}  // namespace

float noise(float x, float y, float cell, unsigned seed) {
    const float gx = x / cell;
    const float gy = y / cell;
    // floor, not a plain cast, which would round negative positions toward zero and leave the
    // fraction outside 0..1. At x = 11 with cell 5, gx is 2.2, ix is 2 and tx is smooth(0.2) =
    // 0.104.
    const int ix = static_cast<int>(std::floor(gx));
    const int iy = static_cast<int>(std::floor(gy));
    const float tx = smooth(gx - ix);
    const float ty = smooth(gy - iy);
    const float top =
        lattice(ix, iy, seed) + (lattice(ix + 1, iy, seed) - lattice(ix, iy, seed)) * tx;
    const float bottom = lattice(ix, iy + 1, seed) +
                         (lattice(ix + 1, iy + 1, seed) - lattice(ix, iy + 1, seed)) * tx;
    return top + (bottom - top) * ty;
}

}  // namespace ink
