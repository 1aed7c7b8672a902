#pragma once

#include "Canvas.h"
#include "Path.h"

// Small painting helpers shared by the table art painters.
namespace ink {

// The rectangle widened by `by` on every side.
Rect grow(Rect r, float by);
// Paints the path, looking only at its bounds.
void fill(Canvas& canvas, const Path& path, Color color);
void fill(Canvas& canvas, const Path& path, const Canvas::Paint& paint);
// A vertical gradient from `top` at y0 to `bottom` at y1.
Canvas::Paint vertical(Color top, Color bottom, float y0, float y1);
// A radial gradient from `inner` at the centre to `outer` at radius r (and beyond).
Canvas::Paint radial(Color inner, Color outer, float cx, float cy, float r);
// A radial gradient stretched into an ellipse.
Canvas::Paint elliptic(Color inner, Color outer, float cx, float cy, float rx, float ry);
// Smooth value noise in 0..1, the same for the same arguments on every run.
float noise(float x, float y, float cell, unsigned seed);

}  // namespace ink
