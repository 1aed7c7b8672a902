/*
 * Draws the fixed-size pictures for the mini games, each function making its own raster, painting
 * it from back to front and returning it. The functions share no state, so they can be called in
 * any order. Within one picture the order matters: shadows and dark edges go down first, then the
 * lit faces, then gloss and small details, because later fills cover earlier ones.
 */
#include "MiniGameArt.h"

#include <cmath>
#include <numbers>
#include <string>

#include "SdfPath.h"

namespace minigames {

namespace {
using namespace sdfart;
using namespace motifs;
constexpr float kPi = std::numbers::pi_v<float>;
}  // namespace

SdfRaster reelWindow777() {
    SdfRaster r(880, 360);
    const SdfShape body = shapes::box(10, 10, 870, 350, 44);
    r.shadow(body, 0, 8, 12, 0.55f);
    r.fill(body.grown(4), hex(0x1a0c02));
    r.fill(body, bevel(body, gold(10, 350), 14, 0.7f));
    r.fill(shapes::box(24, 24, 856, 336, 34).outline(4), hex(0x8a4c04, 0.7f));
    for (int i = 0; i < 3; ++i) {
        // Each cell sits under one 240 x 280 digit.
        const float left = 44 + static_cast<float>(i) * 272;
        // Cells are 248 wide on a pitch of 272, so they start at 44, 316 and 588 and the last ends
        // at 836, 34 px from the body's edge on both sides. A 240 px digit has 4 px to spare left
        // and right.
        const SdfShape cell = shapes::box(left, 40, left + 248, 320, 22);
        r.fill(cell.grown(5), hex(0x3a1f02));
        r.fill(cell,
               vertical(40, 320, {{0, hex(0xb8bcc8)}, {0.5f, hex(0xffffff)}, {1, hex(0xb8bcc8)}}));
        // A second, translucent pass darkens the top and bottom 22 percent, so the flat cell looks
        // curved like a reel.
        r.fill(cell, vertical(40, 320,
                              {{0, hex(0x000000, 0.4f)},
                               {0.22f, hex(0x000000, 0)},
                               {0.78f, hex(0x000000, 0)},
                               {1, hex(0x000000, 0.4f)}}));
    }
    // A win line across the middle.
    for (const float x : {22.f, 858.f}) {
        // s points the arrow inwards: the left tip lands at x 42, the right one at 838.
        const float s = x < 440 ? 1.f : -1.f;
        const SdfShape arrow = shapes::triangle(x, 160, x, 200, x + s * 20, 180);
        r.fill(arrow.grown(2), hex(0x3a0208));
        r.fill(arrow, hex(0xff3a4a));
    }
    gloss(r, body, 440, 20, 380, 10, 0.35f);
    for (const float x : {30.f, 850.f})
        gem(r, x, 30, 12, hex(0xe0203a));
    return r;
}

SdfRaster digit777(int digit, const Fonts& fonts) {
    SdfRaster r(240, 280);
    const std::string text = std::to_string(digit);
    const SdfShape glyph = fonts.bold.centred(text, 230, 120, 142);
    // The gradients span the glyph's own bounds, so each digit shows the full run of colours.
    const Bounds b = glyph.bounds();
    const bool seven = digit == 7;
    const Stops face = seven
                           ? Stops{{0, hex(0xff8a7a)}, {0.4f, hex(0xf01a22)}, {1, hex(0x8a0010)}}
                           : Stops{{0, hex(0x8ad0ff)}, {0.45f, hex(0x1a6ae0)}, {1, hex(0x0a1e6a)}};
    // Widest layer first: each smaller one leaves a ring of the last in view, here 4 px of dark
    // edge, 6 px of gold and 2 px of deep colour around the digit.
    r.shadow(glyph.grown(12), 0, 7, 8, 0.45f);
    r.fill(glyph.grown(12), hex(0x2a0a04));
    r.fill(glyph.grown(8), bevel(glyph.grown(8), gold(b.top, b.bottom), 5, 0.6f));
    r.fill(glyph.grown(2), seven ? hex(0x5a0208) : hex(0x06123a));
    r.fill(glyph, bevel(glyph, vertical(b.top, b.bottom, face), 10, 0.6f));
    gloss(r, glyph, 120, b.top + 18, 70, 20, 0.5f);
    return r;
}

SdfRaster wheelFace() {
    SdfRaster r(1040, 1040);
    prizeWheel(r, 520, 520, 440, 8);
    // Fine rings so the segments read as lacquered, leaving room for the captions.
    r.fill(shapes::ring(520, 520, 150, 4), hex(0xffe9a0, 0.55f));
    r.fill(shapes::circle(520, 520, 150),
           radial(520, 520, 150, {{0, hex(0x000000, 0.18f)}, {1, hex(0x000000, 0)}}));
    for (int i = 0; i < 8; ++i) {
        // The same angles as the middles of prizeWheel's eight segments, starting at the top, so
        // each sparkle sits inside a segment and off the dividers.
        const float a = static_cast<float>(i) * kPi / 4 - kPi / 2;
        const float x = 520 + std::cos(a) * 400;
        const float y = 520 + std::sin(a) * 400;
        sparkle(r, x, y, 12, 0.7f);
    }
    return r;
}

SdfRaster wheelPointer() {
    SdfRaster r(160, 200);
    SdfPath p;
    p.moveTo(80, 190)
        .cubicTo(60, 150, 20, 110, 20, 70)
        .cubicTo(20, 30, 50, 12, 80, 12)
        .cubicTo(110, 12, 140, 30, 140, 70)
        .cubicTo(140, 110, 100, 150, 80, 190)
        .close();
    const SdfShape pin = p.shape();
    sticker(r, pin,
            vertical(12, 190, {{0, hex(0xff7a7a)}, {0.5f, hex(0xe0142a)}, {1, hex(0x7a0414)}}),
            hex(0x3a0208), 5, 14);
    r.fill(pin.grown(-10).outline(4), gold(12, 190));
    gem(r, 80, 70, 22, hex(0xfff0a0));
    return r;
}

SdfRaster wheelHub() {
    SdfRaster r(240, 240);
    const SdfShape outer = shapes::circle(120, 118, 108);
    r.shadow(outer, 0, 6, 10, 0.55f);
    r.fill(outer.grown(3), hex(0x1a0c02));
    r.fill(outer, bevel(outer, gold(10, 226), 16, 0.7f));
    const SdfShape inner = shapes::circle(120, 118, 82);
    r.fill(inner.grown(4), hex(0x8a4c04));
    r.fill(inner,
           radial(100, 94, 130, {{0, hex(0xff7a7a)}, {0.55f, hex(0xd0142a)}, {1, hex(0x6a0412)}}));
    // Twelve studs, 30 degrees apart, at radius 95, midway between the inner disc's 82 and the
    // outer edge's 108.
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * kPi / 6;
        const float x = 120 + std::cos(a) * 95;
        const float y = 118 + std::sin(a) * 95;
        r.fill(shapes::circle(x, y, 5),
               radial(x - 1.5f, y - 1.5f, 7, {{0, hex(0xffffff)}, {1, hex(0xd09a2a)}}));
    }
    gloss(r, inner, 110, 74, 56, 26, 0.45f);
    return r;
}

}  // namespace minigames
