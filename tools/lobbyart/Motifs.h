#pragma once

#include <string_view>
#include <vector>

#include "GlyphOutlines.h"
#include "SdfPaint.h"
#include "SdfRaster.h"
#include "SdfShape.h"

// The house look shared by every picture: outlined, lit "sticker" shapes, polished gold,
// lettering with a dark rim, sparkles and light rays.
namespace motifs {

using namespace sdfart;

struct Fonts {
    const GlyphOutlines& bold;
    const GlyphOutlines& regular;
};

// Palette of the polished gold used for rims, coins and lettering.
Stops goldStops();
Stops silverStops();
Paint gold(float top, float bottom);

// A drop shadow, a dark outline, then the shape lit with a rounded rim.
void sticker(SdfRaster& r, const SdfShape& shape, const Paint& paint, Rgba outline = hex(0x2a1206),
             float outlineWidth = 5, float bevelWidth = 16, float shadowOpacity = 0.45f);
// A soft white shine over the top of the shape (an ellipse clipped to it).
void gloss(SdfRaster& r, const SdfShape& within, float cx, float cy, float rx, float ry,
           float opacity = 0.55f);
// A word in polished gold with a dark rim and a drop shadow, its ink centred on (cx, cy).
void goldWord(SdfRaster& r, const GlyphOutlines& font, std::string_view text, float size, float cx,
              float cy, float maxWidth, Rgba rimColor = hex(0x3a1a04), float rimWidth = 6);
// A word in the given colours (top to bottom) with a rim.
void word(SdfRaster& r, const GlyphOutlines& font, std::string_view text, float size, float cx,
          float cy, float maxWidth, const Stops& fill, Rgba rimColor, float rimWidth);
// A four-pointed twinkle with a halo.
void sparkle(SdfRaster& r, float cx, float cy, float size, float opacity = 1);
// Light rays from a centre, alternating bright and clear.
void rays(SdfRaster& r, float cx, float cy, float radius, int count, Rgba color, float rotation = 0,
          float softness = 0);
// A gold coin with a star on its face, lit from the top left.
void coin(SdfRaster& r, float cx, float cy, float radius);
// A casino chip seen from above, edge stripes in white.
void chip(SdfRaster& r, float cx, float cy, float radius, Rgba color);
// A short stack of chips seen from the side, count high, top at (cx, top).
void chipStack(SdfRaster& r, float cx, float top, float radius, int count, Rgba color);
// A playing card turned by angle about its centre, its rank and suit in the corner and a
// large suit in the middle.
void card(SdfRaster& r, const Fonts& fonts, float cx, float cy, float width, float angle,
          std::string_view rank, std::string_view suit, bool red);
// A prize wheel of coloured segments with a gold rim, studs and hub (no pointer).
void prizeWheel(SdfRaster& r, float cx, float cy, float radius, int segments);
// A faceted jewel.
void gem(SdfRaster& r, float cx, float cy, float radius, Rgba color);
// A rounded tube along the points, its radius going from r0 at the first to r1 at the last.
SdfShape tube(const std::vector<Point>& spine, float r0, float r1);
// Points along a quadratic curve, for tubes.
std::vector<Point> curve(Point from, Point control, Point to, int steps = 24);
// A ribbon banner across (cx, cy) with folded tails.
void ribbon(SdfRaster& r, float cx, float cy, float width, float height, Rgba color);

}  // namespace motifs
