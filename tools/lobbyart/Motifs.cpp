/*
 * Paints the shared decorative elements onto a raster the caller owns, and builds tube shapes for
 * callers to paint themselves. Each painter works from back to front: shadow, a grown dark
 * silhouette, the lit face, then highlights, so swapping fills hides parts. Sizes mostly scale
 * with the radius, width or height passed in, with pixel minimums that keep thin lines visible on
 * small pictures. The larger motifs lean on the smaller ones, such as gloss on coins and chips,
 * sparkle on gems and gold on the wheel's rim. Nothing is kept between calls except what is on the
 * raster.
 */
#include "Motifs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace motifs {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

// Light, dark, light again, then dark: the second bright band at 0.75 is what makes the gradient
// read as polished metal instead of a plain fade.
Stops goldStops() {
    return {{0.0f, hex(0xfff6c2)},
            {0.28f, hex(0xffd54a)},
            {0.55f, hex(0xe09a12)},
            {0.75f, hex(0xffce3a)},
            {1.0f, hex(0xa8600a)}};
}

Stops silverStops() {
    return {{0.0f, hex(0xffffff)},
            {0.35f, hex(0xd9e2ea)},
            {0.6f, hex(0x8f9dab)},
            {0.8f, hex(0xd0d9e2)},
            {1.0f, hex(0x6b7886)}};
}

// top and bottom are picture coordinates, not sizes, so pass the edges of the shape to be gilded
// to get the whole run of bands on it.
Paint gold(float top, float bottom) {
    return vertical(top, bottom, goldStops());
}

// The shadow is cast by the outlined silhouette and dropped by outlineWidth + 3, so the default
// outline of 5 moves it 8 px down. An opacity or outline width of zero skips that layer, which
// suits parts lying flat on another sticker.
void sticker(SdfRaster& r, const SdfShape& shape, const Paint& paint, Rgba outline,
             float outlineWidth, float bevelWidth, float shadowOpacity) {
    if (shadowOpacity > 0)
        r.shadow(shape.grown(outlineWidth), 0, outlineWidth + 3, 9, shadowOpacity);
    if (outlineWidth > 0)
        r.fill(shape.grown(outlineWidth), outline);
    r.fill(shape, bevel(shape, paint, bevelWidth, 0.55f));
}

void gloss(SdfRaster& r, const SdfShape& within, float cx, float cy, float rx, float ry,
           float opacity) {
    // Shrinking the clip by 2 px keeps the shine off the shape's edge, so the rim stays visible.
    // The white fades to nothing at the ellipse's lower end.
    const SdfShape shine = shapes::ellipse(cx, cy, rx, ry) & within.grown(-2);
    r.fill(shine,
           vertical(cy - ry, cy + ry,
                    {{0, hex(0xffffff, opacity)},
                     {0.6f, hex(0xffffff, opacity * 0.35f)},
                     {1, hex(0xffffff, 0)}}),
           1.5f);
}

void word(SdfRaster& r, const GlyphOutlines& font, std::string_view text, float size, float cx,
          float cy, float maxWidth, const Stops& fill, Rgba rimColor, float rimWidth) {
    // The size is fitted to maxWidth first, and the rim is added outside the letters afterwards,
    // so leave room for rimWidth on both sides.
    const float fitted = font.fittingSize(text, size, maxWidth);
    const SdfShape letters = font.centred(text, fitted, cx, cy);
    // Taken from the fitted letters, so the colours run from the top of the ink to its bottom
    // whatever the size.
    const Bounds b = letters.bounds();
    r.shadow(letters.grown(rimWidth), 0, rimWidth * 0.6f + 2, 5, 0.5f);
    r.fill(letters.grown(rimWidth), rimColor);
    r.fill(letters, bevel(letters, vertical(b.top, b.bottom, fill), 4, 0.5f));
}

void goldWord(SdfRaster& r, const GlyphOutlines& font, std::string_view text, float size, float cx,
              float cy, float maxWidth, Rgba rimColor, float rimWidth) {
    word(r, font, text, size, cx, cy, maxWidth, goldStops(), rimColor, rimWidth);
}

void sparkle(SdfRaster& r, float cx, float cy, float size, float opacity) {
    r.glow(shapes::circle(cx, cy, size * 0.25f), hex(0xfff5c0, 0.7f), size * 0.7f, opacity);
    // The inner corners lie close to the centre, which makes the points thin: a size of 20 reaches
    // 20 px out, but its corners are only 3.2 px off each axis.
    const float t = size * 0.16f;
    const SdfShape star = shapes::polygon({{cx, cy - size},
                                           {cx + t, cy - t},
                                           {cx + size, cy},
                                           {cx + t, cy + t},
                                           {cx, cy + size},
                                           {cx - t, cy + t},
                                           {cx - size, cy},
                                           {cx - t, cy - t}});
    r.fill(star, hex(0xffffff), 0, opacity);
}

void rays(SdfRaster& r, float cx, float cy, float radius, int count, Rgba color, float rotation,
          float softness) {
    // Each ray spans half of its share of the circle: with a count of 12, 15 degrees of light in
    // every 30. The first ray starts the union, so count must be at least 1. Joining the rays into
    // one shape lets a single fill colour them, so translucent rays do not build up where they
    // meet at the centre.
    SdfShape all = shapes::sector(cx, cy, radius, rotation, rotation + kPi / count);
    for (int i = 1; i < count; ++i) {
        const float a = rotation + static_cast<float>(i) * 2 * kPi / static_cast<float>(count);
        all = all | shapes::sector(cx, cy, radius, a, a + kPi / static_cast<float>(count));
    }
    const Rgba clear = withAlpha(color, 0);
    r.fill(
        all,
        radial(cx, cy, radius, {{0, color}, {0.55f, withAlpha(color, color.a * 0.5f)}, {1, clear}}),
        softness);
}

void coin(SdfRaster& r, float cx, float cy, float radius) {
    const SdfShape face = shapes::circle(cx, cy, radius);
    r.shadow(face, 0, radius * 0.08f + 1, radius * 0.12f + 1, 0.45f);
    // The minimum of 1 px matters for small coins: at radius 17 the scaled edge would be just 0.68
    // px.
    r.fill(face.grown(std::max(1.f, radius * 0.04f)), hex(0x6b3a05));
    r.fill(face, linear(cx - radius, cy - radius, cx + radius, cy + radius,
                        {{0, hex(0xfff1a8)}, {0.45f, hex(0xf7b928)}, {1, hex(0xb86b08)}}));
    const SdfShape inner = shapes::circle(cx, cy, radius * 0.78f);
    r.fill(inner.outline(std::max(1.f, radius * 0.06f)), hex(0xa35e06, 0.8f));
    // This gradient runs the opposite way to the face's, dark at the top left, so the middle looks
    // sunk below the raised edge.
    r.fill(inner, linear(cx + radius, cy + radius, cx - radius, cy - radius,
                         {{0, hex(0xffe27a)}, {0.5f, hex(0xf0a91f)}, {1, hex(0xc97c0c)}}));
    const SdfShape mark = shapes::star(cx, cy, 5, radius * 0.5f, radius * 0.22f);
    // A dark copy slightly lower, left showing under the star, makes the star look raised.
    r.fill(mark.moved(0, radius * 0.04f), hex(0x8a4b04, 0.7f));
    r.fill(mark, vertical(cy - radius * 0.5f, cy + radius * 0.5f,
                          {{0, hex(0xfffbe0)}, {1, hex(0xffc83a)}}));
    gloss(r, face, cx - radius * 0.25f, cy - radius * 0.45f, radius * 0.6f, radius * 0.35f, 0.5f);
}

void gem(SdfRaster& r, float cx, float cy, float radius, Rgba color) {
    // Turned by half of the octagon's 45 degree corner spacing; the table below uses the same turn
    // so that the facets line up.
    const SdfShape outer = shapes::regular(cx, cy, 8, radius, kPi / 8);
    r.shadow(outer, 0, radius * 0.1f, radius * 0.2f, 0.4f);
    r.fill(outer.grown(std::max(1.5f, radius * 0.08f)), shade(color, 0.35f));
    r.fill(outer, radial(cx - radius * 0.3f, cy - radius * 0.3f, radius * 1.6f,
                         {{0, shade(color, 1.6f)}, {0.5f, color}, {1, shade(color, 0.45f)}}));
    const SdfShape table = shapes::regular(cx, cy, 8, radius * 0.55f, kPi / 8);
    r.fill(table, radial(cx - radius * 0.2f, cy - radius * 0.25f, radius,
                         {{0, shade(color, 1.8f)}, {1, shade(color, 1.1f)}}));
    sparkle(r, cx - radius * 0.3f, cy - radius * 0.35f, radius * 0.45f, 0.9f);
}

void ribbon(SdfRaster& r, float cx, float cy, float width, float height, Rgba color) {
    // width covers the folded tails too, so the ribbon stays inside its picture.
    const float tail = height * 0.62f;
    // Half the flat band's width. For a width of 296 and a height of 50 the tails are 31 px, the
    // band is 234 px wide and the tail tips end exactly 148 px from cx. The width must exceed 1.24
    // times the height, or no band is left.
    const float hw = width / 2 - tail;
    const float hh = height / 2;
    const float drop = height * 0.28f;
    const Rgba dark = shade(color, 0.5f);
    const float x0 = cx - hw - tail;
    const float x1 = cx - hw + tail * 0.7f;
    const SdfShape leftTail = shapes::polygon({{x0, cy - hh + drop},
                                               {x1, cy - hh + drop},
                                               {x1, cy + hh + drop},
                                               {x0, cy + hh + drop},
                                               {x0 + tail * 0.45f, cy + drop}});
    const SdfShape band = shapes::box(cx - hw, cy - hh, cx + hw, cy + hh, height * 0.12f);
    // Tails go down before the band, which then covers their inner ends. They hang lower by drop,
    // so the ribbon reaches 0.78 of its height below cy.
    for (const SdfShape& t : {leftTail, leftTail.mirrored(cx)}) {
        r.shadow(t, 0, 3, 5, 0.35f);
        r.fill(t.grown(2.5f), hex(0x2a0a04));
        r.fill(t, vertical(cy - hh + drop, cy + hh + drop, {{0, dark}, {1, shade(dark, 0.75f)}}));
    }
    r.shadow(band, 0, 4, 6, 0.5f);
    r.fill(band.grown(3), hex(0x2a0a04));
    r.fill(band, bevel(band,
                       vertical(cy - hh, cy + hh,
                                {{0, shade(color, 1.35f)}, {0.5f, color}, {1, shade(color, 0.7f)}}),
                       6, 0.5f));
    r.fill(shapes::box(cx - hw + 6, cy - hh + 4, cx + hw - 6, cy - hh + 7, 1.5f),
           hex(0xffffff, 0.35f));
}

void chip(SdfRaster& r, float cx, float cy, float radius, Rgba color) {
    const SdfShape face = shapes::circle(cx, cy, radius);
    r.shadow(face, 0, radius * 0.08f, radius * 0.15f, 0.5f);
    r.fill(face.grown(std::max(1.5f, radius * 0.05f)), shade(color, 0.3f));
    r.fill(face, radial(cx - radius * 0.3f, cy - radius * 0.3f, radius * 1.6f,
                        {{0, shade(color, 1.3f)}, {0.6f, color}, {1, shade(color, 0.6f)}}));
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * kPi / 3;
        // Cutting out the smaller circle leaves a block between 0.74 and 0.98 of the radius, about
        // 19 degrees wide, repeated every 60 degrees.
        const SdfShape stripe = shapes::sector(cx, cy, radius * 0.98f, a - 0.17f, a + 0.17f) -
                                shapes::circle(cx, cy, radius * 0.74f);
        r.fill(stripe, hex(0xf4f4f4));
    }
    const SdfShape inner = shapes::circle(cx, cy, radius * 0.6f);
    r.fill(inner.outline(std::max(1.f, radius * 0.05f)), hex(0xffffff, 0.85f));
    r.fill(inner, radial(cx, cy - radius * 0.2f, radius,
                         {{0, shade(color, 1.25f)}, {1, shade(color, 0.8f)}}));
    gloss(r, face, cx - radius * 0.2f, cy - radius * 0.5f, radius * 0.55f, radius * 0.3f, 0.35f);
}

void chipStack(SdfRaster& r, float cx, float top, float radius, int count, Rgba color) {
    const float thickness = radius * 0.2f;
    const float squash = 0.42f;
    r.shadow(
        shapes::ellipse(cx, top + thickness * static_cast<float>(count), radius, radius * squash),
        0, 4, 8, 0.5f);
    // From the lowest chip up, so each chip covers the top of the one below. A radius of 40 makes
    // chips 8 px thick, and five of them end 40 px below top.
    for (int i = count - 1; i >= 0; --i) {
        const float y = top + static_cast<float>(i) * thickness;
        const SdfShape side = shapes::box(cx - radius, y, cx + radius, y + thickness) |
                              shapes::ellipse(cx, y + thickness, radius, radius * squash);
        r.fill(side.grown(1.5f), shade(color, 0.3f));
        // Stripes start every half radius and are 0.16 of the radius wide. Adding four radii keeps
        // the value positive across the chip, and as that is eight whole periods a stripe still
        // starts at cx.
        r.fill(side, [=](float x, float, float) {
            const float stripe =
                std::fmod(std::abs(x - cx + radius * 4), radius * 0.5f) < radius * 0.16f ? 1.f
                                                                                         : 0.f;
            return mix(shade(color, 0.8f), hex(0xf0f0f0), stripe);
        });
    }
    const SdfShape topFace = shapes::ellipse(cx, top, radius, radius * squash);
    r.fill(topFace.grown(1.5f), shade(color, 0.3f));
    r.fill(topFace, radial(cx - radius * 0.3f, top - radius * 0.2f, radius * 1.5f,
                           {{0, shade(color, 1.35f)}, {1, shade(color, 0.85f)}}));
    r.fill(shapes::ellipse(cx, top, radius * 0.6f, radius * 0.6f * squash).outline(2),
           hex(0xffffff, 0.8f));
}

void card(SdfRaster& r, const Fonts& fonts, float cx, float cy, float width, float angle,
          std::string_view rank, std::string_view suit, bool red) {
    const float height = width * 1.4f;
    const Rgba ink = red ? hex(0xd0142a) : hex(0x14141c);
    const SdfShape body = shapes::box(cx - width / 2, cy - height / 2, cx + width / 2,
                                      cy + height / 2, width * 0.08f);
    // Parts are laid out upright and then turned about the card's centre, so they stay in place
    // relative to each other. The paints are not turned: the shading still runs down the picture.
    const auto turn = [&](const SdfShape& s) { return s.rotated(angle, cx, cy); };
    r.shadow(turn(body), 4, 8, 10, 0.45f);
    r.fill(turn(body.grown(1.5f)), hex(0x5a5a66));
    r.fill(turn(body),
           vertical(cy - height / 2, cy + height / 2, {{0, hex(0xffffff)}, {1, hex(0xe8e8ee)}}));
    // For a card 100 wide and 140 high the rank is centred 33 px left of the middle and 50 px
    // above it, with the small suit 26 px below the rank.
    const float cornerX = cx - width / 2 + width * 0.17f;
    const float cornerY = cy - height / 2 + width * 0.2f;
    r.fill(turn(fonts.bold.centred(rank, width * 0.3f, cornerX, cornerY)), ink);
    r.fill(turn(fonts.regular.centred(suit, width * 0.22f, cornerX, cornerY + width * 0.26f)), ink);
    r.fill(turn(fonts.regular.centred(suit, width * 0.7f, cx + width * 0.06f, cy + width * 0.12f)),
           ink);
}

void prizeWheel(SdfRaster& r, float cx, float cy, float radius, int segments) {
    const float rimWidth = radius * 0.11f;
    // radius is that of the coloured disc; the rim lies outside it. At 440 the rim adds 48.4 px
    // and its dark edge 8.8, so the wheel needs about 497 px around its centre, plus room for the
    // shadow.
    const SdfShape rim = shapes::circle(cx, cy, radius + rimWidth);
    r.shadow(rim, 0, radius * 0.06f, radius * 0.1f, 0.55f);
    r.fill(rim.grown(std::max(1.5f, radius * 0.02f)), hex(0x1a0c02));
    r.fill(rim, bevel(rim, gold(cy - radius, cy + radius), rimWidth * 0.7f, 0.6f));
    const Rgba colors[] = {hex(0xe0203a), hex(0xffc21a), hex(0x2a7aff), hex(0x2fc45a),
                           hex(0xff7a1a), hex(0x8b3dff), hex(0x14b8c8), hex(0xff3aa0)};
    const float step = 2 * kPi / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
        // Half a step back puts the middle of segment 0 straight up: with eight segments it runs
        // from -112.5 to -67.5 degrees.
        const float a0 = static_cast<float>(i) * step - kPi / 2 - step / 2;
        // The palette repeats after eight, so a count of nine would put two segments of the same
        // colour side by side at the top.
        const Rgba c = colors[i % 8];
        const SdfShape segment = shapes::sector(cx, cy, radius, a0, a0 + step);
        r.fill(segment,
               radial(cx, cy, radius, {{0, shade(c, 1.45f)}, {0.55f, c}, {1, shade(c, 0.7f)}}));
        const float ex = cx + std::cos(a0) * radius;
        const float ey = cy + std::sin(a0) * radius;
        r.fill(shapes::capsule(cx, cy, ex, ey, std::max(1.5f, radius * 0.018f)), hex(0xffe9a0));
    }
    r.fill(shapes::ring(cx, cy, radius, std::max(2.f, radius * 0.025f)), hex(0xffe9a0));
    for (int i = 0; i < segments * 2; ++i) {
        // Two studs per segment: even ones sit over a segment's middle and glow, odd ones sit at
        // the dividers and stay dimmer.
        const float a = static_cast<float>(i) * step / 2 - kPi / 2;
        const float x = cx + std::cos(a) * (radius + rimWidth * 0.5f);
        const float y = cy + std::sin(a) * (radius + rimWidth * 0.5f);
        const float s = std::max(2.f, rimWidth * 0.28f);
        if (i % 2 == 0)
            r.glow(shapes::circle(x, y, s), hex(0xfff4c0, 0.7f), s * 2);
        r.fill(shapes::circle(x, y, s),
               radial(x - s * 0.3f, y - s * 0.3f, s * 1.5f,
                      {{0, hex(0xffffff)}, {1, i % 2 == 0 ? hex(0xffe27a) : hex(0xd0a040)}}));
    }
    // Clear up to 70 percent of the radius, then darker towards the edge, so the disc seems to dip
    // below the rim.
    r.fill(shapes::circle(cx, cy, radius),
           radial(cx, cy, radius, {{0.7f, hex(0x000000, 0)}, {1, hex(0x000000, 0.25f)}}));
}

// Places a disc on each point with an evenly changing radius, then measures the distance to the
// nearest tapered segment between neighbours. The radius follows the point's index, not the length
// along the spine, so unevenly spaced points taper unevenly. The discs are copied into the shape,
// which therefore does not depend on the caller's spine.
SdfShape tube(const std::vector<Point>& spine, float r0, float r1) {
    struct Disc {
        float x, y, r;
    };
    std::vector<Disc> discs;
    // Starts inside out, so joining the first disc's box replaces it.
    Bounds b{1e9f, 1e9f, -1e9f, -1e9f};
    const size_t n = spine.size();
    for (size_t i = 0; i < n; ++i) {
        const float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0;
        const float radius = r0 + (r1 - r0) * t;
        discs.push_back({spine[i].x, spine[i].y, radius});
        b = b.joined(
            {spine[i].x - radius, spine[i].y - radius, spine[i].x + radius, spine[i].y + radius});
    }
    // Segments between the discs, so the tube has no beads.
    return SdfShape(
        [discs](float x, float y) {
            // Stays this large for an empty spine, which places every point far outside the shape.
            float best = 1e9f;
            for (size_t i = 0; i + 1 < discs.size(); ++i) {
                const Disc& a = discs[i];
                const Disc& c = discs[i + 1];
                const float vx = c.x - a.x;
                const float vy = c.y - a.y;
                const float length2 = vx * vx + vy * vy;
                // The position of the nearest point along the segment, held between its ends. Two
                // equal points have no direction, so they count as a disc at the first one.
                const float t =
                    length2 > 0 ? std::clamp(((x - a.x) * vx + (y - a.y) * vy) / length2, 0.f, 1.f)
                                : 0.f;
                // Distance to the axis less the radius there. From (0, 0) with radius 4 to (10, 0)
                // with radius 2, the point (5, 5) is 5 from the axis where the radius is 3, giving
                // 2, outside the tube.
                const float d =
                    std::hypot(x - a.x - t * vx, y - a.y - t * vy) - (a.r + (c.r - a.r) * t);
                best = std::min(best, d);
            }
            // A single point has no segments, so the loop above never ran.
            if (discs.size() == 1)
                best = std::hypot(x - discs[0].x, y - discs[0].y) - discs[0].r;
            return best;
        },
        b);
}

// Returns steps + 1 points, both ends included, so steps must be at least 1. The curve does not
// reach control: its midpoint is half of control plus a quarter of each end.
std::vector<Point> curve(Point from, Point control, Point to, int steps) {
    std::vector<Point> out;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float u = 1 - t;
        out.push_back({u * u * from.x + 2 * u * t * control.x + t * t * to.x,
                       u * u * from.y + 2 * u * t * control.y + t * t * to.y});
    }
    return out;
}

}  // namespace motifs
