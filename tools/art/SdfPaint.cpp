/*
 * Makes colours and the paint functions that fill shapes. The factories capture their settings by
 * value, so a paint outlives the arguments it was made from and can wrap another paint, as bevel
 * and rim do. Gradients reduce a position to one number and look its colour up with sampleStops.
 */
#include "SdfPaint.h"

#include <algorithm>
#include <cmath>

namespace sdfart {

Rgba hex(unsigned rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.f,
            static_cast<float>((rgb >> 8) & 0xff) / 255.f, static_cast<float>(rgb & 0xff) / 255.f,
            alpha};
}

Rgba mix(const Rgba& a, const Rgba& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

Rgba withAlpha(const Rgba& c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}

Rgba shade(const Rgba& c, float factor) {
    // Factor 1.25 goes a quarter of the way to white, and 2 or more gives plain white.
    if (factor >= 1)
        return mix(c, Rgba{1, 1, 1, c.a}, std::min(factor - 1, 1.f));
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

Rgba multiplied(const Rgba& c, float factor, float alpha) {
    return {c.r * factor, c.g * factor, c.b * factor, alpha};
}

Paint solid(Rgba color) {
    return [color](float, float, float) { return color; };
}

// Stops must be in ascending order. With stops at 0.2 and 0.6, t = 0.3 lies a quarter of the way
// between them; outside the range the nearest end colour holds.
Rgba sampleStops(const Stops& stops, float t) {
    if (stops.empty())
        return {};
    if (t <= stops.front().at)
        return stops.front().color;
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].at) {
            const float span = stops[i].at - stops[i - 1].at;
            const float local = span > 0 ? (t - stops[i - 1].at) / span : 1;
            return mix(stops[i - 1].color, stops[i].color, local);
        }
    }
    return stops.back().color;
}

Paint linear(float x0, float y0, float x1, float y1, Stops stops) {
    const float vx = x1 - x0;
    const float vy = y1 - y0;
    // The floor keeps coinciding end points from dividing by zero; every pixel then gets t = 0.
    const float length2 = std::max(vx * vx + vy * vy, 1e-6f);
    return [=](float x, float y, float) {
        return sampleStops(stops, ((x - x0) * vx + (y - y0) * vy) / length2);
    };
}

Paint vertical(float top, float bottom, Stops stops) {
    return linear(0, top, 0, bottom, std::move(stops));
}

Paint radial(float cx, float cy, float r, Stops stops) {
    return
        [=](float x, float y, float) { return sampleStops(stops, std::hypot(x - cx, y - cy) / r); };
}

Paint bevel(const SdfShape& shape, Paint base, float width, float strength, float lx, float ly) {
    // Normalised so that only strength, not the length of (lx, ly), sets the effect.
    const float length = std::hypot(lx, ly);
    lx /= length;
    ly /= length;
    return [=](float x, float y, float depth) {
        const Rgba c = base(x, y, depth);
        if (depth >= width)
            return c;
        // The outward normal is the distance's gradient.
        const float gx = shape.distance(x + 0.5f, y) - shape.distance(x - 0.5f, y);
        const float gy = shape.distance(x, y + 0.5f) - shape.distance(x, y - 0.5f);
        const float g = std::hypot(gx, gy);
        if (g <= 0)
            return c;
        const float facing = (gx * lx + gy * ly) / g;
        const float t = 1 - std::clamp(depth / width, 0.f, 1.f);
        // The square makes the effect fade fast: halfway into the rim a quarter of it is left.
        const float amount = facing * t * t * strength;
        return shade(c, 1 + amount);
    };
}

// With darkness 0.4 the outline keeps 0.6 of its brightness and half the width in keeps 0.9.
Paint rim(Paint base, float width, float darkness) {
    return [=](float x, float y, float depth) {
        const float t = 1 - std::clamp(depth / width, 0.f, 1.f);
        return shade(base(x, y, depth), 1 - darkness * t * t);
    };
}

}  // namespace sdfart
