#pragma once

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "SdfShape.h"

namespace sdfart {

// A colour with straight (not premultiplied) alpha, channels 0..1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};

Rgba hex(unsigned rgb, float alpha = 1);
Rgba mix(const Rgba& a, const Rgba& b, float t);
Rgba withAlpha(const Rgba& c, float alpha);
// factor above 1 lightens towards white, below 1 darkens towards black.
Rgba shade(const Rgba& c, float factor);
// Every colour channel times factor (above 1 they may pass 1, clamped when saved), the
// alpha replaced: the card-table art's darker and lighter tones.
Rgba multiplied(const Rgba& c, float factor, float alpha = 1);

// What a shape is filled with at a pixel; depth is how far inside the outline the pixel
// lies (pixels, negative just outside the anti-aliased edge).
using Paint = std::function<Rgba(float x, float y, float depth)>;

struct Stop {
    float at;
    Rgba color;
};
using Stops = std::vector<Stop>;

Paint solid(Rgba color);
Rgba sampleStops(const Stops& stops, float t);
// Along the segment from (x0, y0) to (x1, y1).
Paint linear(float x0, float y0, float x1, float y1, Stops stops);
Paint vertical(float top, float bottom, Stops stops);
Paint radial(float cx, float cy, float r, Stops stops);
// A rounded, lit rim: near the outline the base paint is lightened on the side facing the
// light (lx, ly point towards it) and darkened on the other, fading over width pixels.
Paint bevel(const SdfShape& shape, Paint base, float width, float strength, float lx = -0.5f,
            float ly = -0.85f);
// Darkens the base paint towards the outline, as a ball or a pillow.
Paint rim(Paint base, float width, float darkness);

}  // namespace sdfart
