/*
 * Turns a path into a region and two colours into a two-stop paint, then hands them to the sdfart
 * canvas.
 */
#include "Ink.h"

using namespace sdfart;

namespace ink {

// The bounds gain 1 so pixels on the outline are visited.
void fill(SdfRaster& canvas, const SdfPath& path, Rgba color) {
    canvas.paint(path.region(), color, path.bounds().grown(1));
}

void fill(SdfRaster& canvas, const SdfPath& path, const Paint& paint) {
    canvas.paint(path.region(), paint, path.bounds().grown(1));
}

Paint vertical(Rgba top, Rgba bottom, float y0, float y1) {
    return sdfart::vertical(y0, y1, {{0, top}, {1, bottom}});
}

Paint radial(Rgba inner, Rgba outer, float cx, float cy, float r) {
    return sdfart::radial(cx, cy, r, {{0, inner}, {1, outer}});
}

}  // namespace ink
