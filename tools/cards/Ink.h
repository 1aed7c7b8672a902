#pragma once

#include "SdfPath.h"
#include "SdfRaster.h"

// Small painting helpers shared by the table art painters.
namespace ink {

// Paints the path, looking only at its bounds.
void fill(sdfart::SdfRaster& canvas, const sdfart::SdfPath& path, sdfart::Rgba color);
void fill(sdfart::SdfRaster& canvas, const sdfart::SdfPath& path, const sdfart::Paint& paint);
// A vertical gradient from `top` at y0 to `bottom` at y1.
sdfart::Paint vertical(sdfart::Rgba top, sdfart::Rgba bottom, float y0, float y1);
// A radial gradient from `inner` at the centre to `outer` at radius r (and beyond).
sdfart::Paint radial(sdfart::Rgba inner, sdfart::Rgba outer, float cx, float cy, float r);

}  // namespace ink
