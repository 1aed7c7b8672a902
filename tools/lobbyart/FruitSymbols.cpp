/*
 * Draws the twelve fruit-machine symbols, ids 1 to 12, each on its own canvas. symbol() makes an
 * empty raster and hands it to one painter, which lays shapes down from back to front, so later
 * calls cover earlier ones. The painters share small helpers for rounded shading, leaves and
 * stems, and work in fixed pixel positions with y growing downwards. They keep no state of their
 * own, so symbols can be requested in any order, but the order of steps inside a painter matters.
 */
#include "FruitSymbols.h"

#include <cmath>
#include <numbers>

#include "SdfPath.h"

namespace fruit {

namespace {

using namespace sdfart;
using namespace motifs;
constexpr float kPi = std::numbers::pi_v<float>;
// Centre of the canvas. The painters mix it with absolute coordinates, so a new canvas size would
// move some parts and leave others behind.
constexpr float kCx = kWidth / 2.0f;
constexpr float kCy = kHeight / 2.0f;

// Puts the light centre up and to the left of the ball's middle. The lower-right rim is then about
// 1.53r away, so the 1.5r gradient reaches its dark stop just at that edge. For r = 52 the light
// sits 18 px left and 21 px up, with a radius of 78.
Paint ball(float cx, float cy, float r, Rgba light, Rgba base, Rgba dark) {
    return radial(cx - r * 0.35f, cy - r * 0.4f, r * 1.5f, {{0, light}, {0.45f, base}, {1, dark}});
}

SdfShape leafShape(float x0, float y0, float x1, float y1, float width) {
    // A pointed leaf from base (x0, y0) to tip (x1, y1).
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    const float length = std::hypot(dx, dy);
    // (nx, ny) is the leaf's direction turned a quarter and scaled to width, the sideways push for
    // the control points. Base and tip must differ, or length is 0 and the division breaks down.
    // The curve reaches only about 0.68 of the push, so a width of 22 gives a leaf roughly 30 px
    // across.
    const float nx = -dy / length * width;
    const float ny = dx / length * width;
    SdfPath p;
    // One edge runs out to the tip and the other comes back with the offsets negated, which keeps
    // the two halves symmetrical.
    p.moveTo(x0, y0)
        .cubicTo(x0 + dx * 0.3f + nx, y0 + dy * 0.3f + ny, x0 + dx * 0.7f + nx * 0.8f,
                 y0 + dy * 0.7f + ny * 0.8f, x1, y1)
        .cubicTo(x0 + dx * 0.7f - nx * 0.8f, y0 + dy * 0.7f - ny * 0.8f, x0 + dx * 0.3f - nx,
                 y0 + dy * 0.3f - ny, x0, y0)
        .close();
    return p.shape();
}

void leaf(SdfRaster& r, float x0, float y0, float x1, float y1, float width) {
    const SdfShape s = leafShape(x0, y0, x1, y1, width);
    sticker(r, s,
            linear(x0, y0, x1, y1, {{0, hex(0x2f8a1c)}, {0.6f, hex(0x5cc631)}, {1, hex(0x9be15a)}}),
            hex(0x123d08), 4, 10, 0.3f);
    // The midrib stops at 85% of the length so that its round end stays inside the narrowing tip.
    r.fill(shapes::capsule(x0, y0, x0 + (x1 - x0) * 0.85f, y0 + (y1 - y0) * 0.85f, 1.6f),
           hex(0x1f6410, 0.8f));
}

// Turns a quadratic curve into a chain of capsules, one for each pair of neighbouring points,
// joined into a single shape that can be outlined as a whole.
void stem(SdfRaster& r, float x0, float y0, float cx, float cy, float x1, float y1, float width) {
    SdfPath p;
    p.moveTo(x0, y0).quadTo(cx, cy, x1, y1);
    // A capsule of zero length, in effect a dot at the start, gives the union something to begin
    // with; the first real segment covers it.
    SdfShape line = shapes::capsule(x0, y0, x0, y0, width);
    const auto& points = p.contours().front();
    for (size_t i = 1; i < points.size(); ++i)
        line = line |
               shapes::capsule(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, width);
    // The dark copy goes first and is 3.5 px larger all round, so it shows as a rim beside the
    // coloured stem.
    r.fill(line.grown(3.5f), hex(0x2a1606));
    r.fill(line, linear(x0, y0, x1, y1, {{0, hex(0x6b8f23)}, {1, hex(0x8a5a1e)}}));
}

void cherries(SdfRaster& r) {
    // Both stems end at (178, 40), where the leaf begins, and start about 20 px from the centre of
    // their cherry, well within its radius of 52. Drawing the fruit last hides those lower ends.
    stem(r, 112, 158, 120, 70, 178, 40, 5);
    stem(r, 196, 150, 190, 80, 178, 40, 5);
    leaf(r, 178, 42, 248, 36, 22);
    for (const auto& [x, y] : {std::pair{108.f, 178.f}, std::pair{196.f, 170.f}}) {
        const SdfShape c = shapes::circle(x, y, 52);
        sticker(r, c, ball(x, y, 52, hex(0xff8c8c), hex(0xe0162b), hex(0x6a0010)), hex(0x3a0208), 5,
                18);
        gloss(r, c, x - 16, y - 24, 22, 13, 0.75f);
        r.fill(shapes::circle(x + 22, y + 22, 6), hex(0xffffff, 0.25f), 2);
    }
}

void watermelon(SdfRaster& r) {
    // A slice seen from the side: rind arc below, flesh above with seeds.
    const float cx = kCx;
    const float cy = 70;
    const float radius = 140;
    // With y pointing down, 0.18 pi to 0.82 pi is a wedge of about 115 degrees that opens
    // downwards from its tip at (cx, 70). The three sectors share that tip and have radii 140, 126
    // and 116, which leaves 14 px of green rind and 10 px of white.
    const SdfShape slice = shapes::sector(cx, cy, radius, 0.18f * kPi, 0.82f * kPi) &
                           shapes::box(0, 0, kWidth, kHeight);
    const SdfShape flesh = shapes::sector(cx, cy, radius - 24, 0.18f * kPi, 0.82f * kPi);
    const SdfShape white = shapes::sector(cx, cy, radius - 14, 0.18f * kPi, 0.82f * kPi);
    r.shadow(slice.grown(5), 0, 8, 9, 0.45f);
    r.fill(slice.grown(5), hex(0x0b2a08));
    r.fill(slice, bevel(slice, radial(cx, cy, radius, {{0.8f, hex(0x6fd14a)}, {1, hex(0x1f7a18)}}),
                        12, 0.5f));
    r.fill(white, hex(0xeaf7cf));
    r.fill(flesh, bevel(flesh,
                        radial(cx, cy - 20, radius,
                               {{0, hex(0xff7a8a)}, {0.6f, hex(0xf0243f)}, {1, hex(0xc8102e)}}),
                        14, 0.45f));
    // Nine seeds fan out from 0.3 pi to 0.7 pi, alternating between distances 70 and 95, so they
    // form two rows inside the flesh's radius of 116.
    for (int i = 0; i < 9; ++i) {
        const float a = (0.3f + 0.05f * static_cast<float>(i)) * kPi;
        const float d = (i % 2 == 0) ? 70.f : 95.f;
        const float sx = cx + d * std::cos(a);
        const float sy = cy + d * std::sin(a);
        // Turning by a - pi/2 points the seed's long axis at the tip of the slice. The middle
        // seed, i = 4, has a = pi/2 and stays upright.
        const SdfShape seed = shapes::ellipse(sx, sy, 5, 9).rotated(a - kPi / 2, sx, sy);
        r.fill(seed, vertical(sy - 9, sy + 9, {{0, hex(0x3b2a20)}, {1, hex(0x0b0503)}}));
        r.fill(shapes::circle(sx - 1.5f, sy - 3, 1.8f), hex(0xffffff, 0.6f));
    }
    gloss(r, flesh, cx - 30, cy + 40, 60, 16, 0.3f);
}

void grapes(SdfRaster& r) {
    stem(r, 150, 62, 150, 40, 168, 22, 5);
    leaf(r, 156, 48, 92, 26, 20);
    const float positions[][2] = {{104, 86},  {150, 84},  {196, 86},  {127, 124}, {173, 124},
                                  {82, 122},  {218, 122}, {104, 160}, {150, 162}, {196, 160},
                                  {127, 198}, {173, 198}, {150, 232}};
    // The first grape starts the union and is added again in the loop, which changes nothing. One
    // shape for the whole bunch gives one shadow and one outer outline instead of thirteen.
    SdfShape cluster = shapes::circle(positions[0][0], positions[0][1], 27);
    for (const auto& p : positions)
        cluster = cluster | shapes::circle(p[0], p[1], 27);
    r.shadow(cluster.grown(4), 0, 7, 9, 0.45f);
    r.fill(cluster.grown(4.5f), hex(0x1d0630));
    // List order is stacking order. Neighbours in a row are about 46 px apart but 52 wide, so a
    // later grape and its dark rim overlap the ones before it.
    for (const auto& p : positions) {
        const SdfShape g = shapes::circle(p[0], p[1], 26);
        r.fill(g.grown(1.5f), hex(0x2b0a45));
        r.fill(g, ball(p[0], p[1], 26, hex(0xd9a6ff), hex(0x8a2fd1), hex(0x3a0a66)));
        r.fill(shapes::ellipse(p[0] - 8, p[1] - 10, 7, 4.5f).rotated(-0.5f, p[0] - 8, p[1] - 10),
               hex(0xffffff, 0.7f), 1.5f);
    }
}

void orange(SdfRaster& r) {
    const SdfShape body = shapes::circle(kCx, 140, 100);
    // The peel's colour is worked out per pixel: the distance from a highlight at (115, 100) picks
    // the base, then a sine grid varies the brightness. dimple stays within 0 and 1, so the factor
    // runs from 0.96 to 1.02, repeating about every 11 px.
    sticker(
        r, body,
        [](float x, float y, float) {
            const Rgba base =
                sampleStops({{0, hex(0xffd27a)}, {0.45f, hex(0xff8c12)}, {1, hex(0xb34700)}},
                            std::hypot(x - 115, y - 100) / 165);
            // A dimpled peel.
            const float dimple = std::sin(x * 0.55f) * std::sin(y * 0.55f) * 0.5f + 0.5f;
            return shade(base, 0.96f + 0.06f * dimple);
        },
        hex(0x4a1a00), 5, 20);
    r.fill(shapes::star(kCx + 2, 46, 5, 13, 6), hex(0x5a7a18));
    leaf(r, kCx + 4, 44, 232, 30, 22);
    leaf(r, kCx - 2, 44, 90, 24, 16);
    gloss(r, body, kCx - 34, 92, 44, 26, 0.6f);
}

void lemon(SdfRaster& r) {
    SdfPath p;
    p.moveTo(34, 140)
        .cubicTo(50, 128, 60, 70, 150, 62)
        .cubicTo(240, 70, 250, 128, 266, 140)
        .cubicTo(250, 152, 240, 214, 150, 222)
        .cubicTo(60, 214, 50, 152, 34, 140)
        .close();
    // The outline is built level, with its tips at x = 34 and 266, and then tilted by 0.28 rad
    // around a point near its middle. The shading below uses canvas coordinates, so it doesn't
    // tilt with the body.
    const SdfShape body = p.shape().rotated(-0.28f, kCx, 142);
    sticker(
        r, body,
        [](float x, float y, float) {
            const Rgba base =
                sampleStops({{0, hex(0xfffbb0)}, {0.45f, hex(0xffdc1f)}, {1, hex(0xb58a00)}},
                            std::hypot(x - 110, y - 110) / 170);
            // The product of sines runs from -1 to 1, so brightness varies between 0.93 and 1.01.
            return shade(base, 0.97f + 0.04f * std::sin(x * 0.7f) * std::sin(y * 0.7f));
        },
        hex(0x4a3500), 5, 22);
    leaf(r, kCx + 50, 76, 226, 30, 20);
    gloss(r, body, kCx - 34, 104, 58, 20, 0.6f);
}

void apple(SdfRaster& r) {
    SdfPath p;
    // The two halves mirror each other about x = 150, so a control point moved on one side needs
    // its partner moved too: 258 pairs with 42, 214 with 86.
    p.moveTo(150, 80)
        .cubicTo(185, 52, 258, 60, 256, 138)
        .cubicTo(254, 200, 214, 246, 182, 240)
        .cubicTo(166, 238, 160, 232, 150, 232)
        .cubicTo(140, 232, 134, 238, 118, 240)
        .cubicTo(86, 246, 46, 200, 44, 138)
        .cubicTo(42, 60, 115, 52, 150, 80)
        .close();
    const SdfShape body = p.shape();
    sticker(r, body, ball(150, 150, 110, hex(0xff9a8a), hex(0xd9142a), hex(0x5e0010)),
            hex(0x3a0208), 5, 22);
    // The stem follows the body so that its foot at y = 84 shows in front of the dip at (150, 80).
    stem(r, 150, 84, 146, 50, 160, 26, 5.5f);
    leaf(r, 156, 56, 220, 24, 18);
    gloss(r, body, 100, 104, 30, 20, 0.7f);
}

void bell(SdfRaster& r) {
    SdfPath p;
    p.moveTo(150, 40)
        .cubicTo(92, 40, 84, 100, 80, 150)
        .cubicTo(78, 180, 60, 196, 42, 204)
        .lineTo(258, 204)
        .cubicTo(240, 196, 222, 180, 220, 150)
        .cubicTo(216, 100, 208, 40, 150, 40)
        .close();
    const SdfShape body = p.shape();
    const SdfShape lip = shapes::box(36, 194, 264, 222, 14);
    const SdfShape clapper = shapes::circle(150, 228, 18);
    const SdfShape knob = shapes::ring(150, 32, 12, 8);
    // Clapper and knob go down before the body, which then covers their inner parts. The clapper
    // spans y 210 to 246 and the lip ends at 222, so the lower 24 px hang out.
    sticker(r, clapper, ball(150, 228, 18, hex(0xfff2b0), hex(0xe0a41c), hex(0x7a4a04)),
            hex(0x3a1f02), 4, 8);
    sticker(r, knob, gold(20, 44), hex(0x3a1f02), 4, 6);
    // Body and lip are joined so that one outline runs round both; the thin dark strip at y 200 to
    // 205 then marks the lip off again.
    sticker(r, body | lip,
            linear(70, 0, 230, 0,
                   {{0, hex(0xb86e08)},
                    {0.3f, hex(0xffe37a)},
                    {0.45f, hex(0xfff6c8)},
                    {0.7f, hex(0xf0b02a)},
                    {1, hex(0x8a4c04)}}),
            hex(0x3a1f02), 5, 14);
    r.fill(shapes::box(42, 200, 258, 205), hex(0x7a4a04, 0.6f));
    r.fill(shapes::ellipse(124, 100, 12, 40).rotated(0.15f, 124, 100), hex(0xffffff, 0.45f), 3);
    sparkle(r, 210, 70, 20);
}

void seven(SdfRaster& r, const Fonts& fonts) {
    const SdfShape seven = fonts.bold.centred("7", 270, kCx + 4, kCy + 6);
    // The gradients take their ends from the glyph's own bounds, so they fit whatever height the
    // font gives the figure.
    const Bounds b = seven.bounds();
    r.shadow(seven.grown(14), 0, 9, 10, 0.5f);
    // Nested copies, painted from large to small, leave visible rings: 4 px dark, 7 px gold and 3
    // px deep red around the figure itself.
    r.fill(seven.grown(14), hex(0x3a0a04));
    r.fill(seven.grown(10), bevel(seven.grown(10), gold(b.top, b.bottom), 6, 0.6f));
    r.fill(seven.grown(3), hex(0x5a0208));
    r.fill(seven, bevel(seven,
                        vertical(b.top, b.bottom,
                                 {{0, hex(0xff8a7a)}, {0.35f, hex(0xf01a22)}, {1, hex(0x8a0010)}}),
                        12, 0.6f));
    gloss(r, seven, kCx - 10, b.top + 20, 90, 22, 0.55f);
    sparkle(r, 82, 52, 22);
    sparkle(r, 228, 204, 16, 0.8f);
}

void bar(SdfRaster& r, const Fonts& fonts) {
    const SdfShape plate = shapes::box(30, 66, 270, 194, 22);
    r.shadow(plate, 0, 8, 10, 0.5f);
    r.fill(plate.grown(5), hex(0x1a1004));
    r.fill(plate, bevel(plate, gold(66, 194), 10, 0.6f));
    // The panel is inset 14 px from the plate on every side. Its 2 px dark rim takes part of that,
    // leaving 12 px of gold frame.
    const SdfShape inner = shapes::box(44, 80, 256, 180, 14);
    r.fill(inner.grown(2), hex(0x3a2404));
    r.fill(inner,
           vertical(80, 180, {{0, hex(0x3a3a46)}, {0.5f, hex(0x121218)}, {1, hex(0x26262e)}}));
    word(r, fonts.bold, "BAR", 100, kCx, 131, 190, goldStops(), hex(0x000000), 4);
    gloss(r, inner, kCx, 86, 100, 14, 0.25f);
    sparkle(r, 252, 72, 16);
}

void wild(SdfRaster& r, const Fonts& fonts) {
    rays(r, kCx, kCy, 128, 14, hex(0xfff2a0, 0.5f));
    const SdfShape badge = shapes::box(22, 48, 278, 212, 40);
    r.shadow(badge, 0, 8, 10, 0.5f);
    r.fill(badge.grown(6), hex(0x2a0a3a));
    r.fill(badge.grown(3), gold(44, 216));
    r.fill(badge, [](float x, float y, float) {
        // (0.8, 0.6) is a unit vector, so t measures distance along a slanting line, and the
        // stops, 0.2 apart, fall every 66 px. The badge's middle, (150, 130), gives 198 / 330 =
        // 0.6, the green stop.
        const float t = (x * 0.8f + y * 0.6f) / 330.f;
        return sampleStops({{0, hex(0xff3b6b)},
                            {0.2f, hex(0xff9a1f)},
                            {0.4f, hex(0xffe12a)},
                            {0.6f, hex(0x3fd46a)},
                            {0.8f, hex(0x2f8cff)},
                            {1, hex(0x9b4dff)}},
                           t);
    });
    // A second pass over the same shape lightens the middle and darkens the rim. Both stops are
    // only a quarter opaque, so the rainbow shows through.
    r.fill(badge, radial(kCx, kCy, 160, {{0, hex(0xffffff, 0.25f)}, {1, hex(0x000000, 0.25f)}}));
    word(r, fonts.bold, "WILD", 110, kCx, kCy + 2, 220,
         {{0, hex(0xffffff)}, {0.6f, hex(0xfff4c2)}, {1, hex(0xffc93a)}}, hex(0x3a0a5a), 8);
    gloss(r, badge, kCx, 66, 110, 18, 0.35f);
    sparkle(r, 40, 56, 20);
    sparkle(r, 262, 200, 18);
}

void scatter(SdfRaster& r, const Fonts& fonts) {
    rays(r, kCx, 118, 124, 16, hex(0xffffff, 0.45f), 0.1f);
    const SdfShape star = shapes::star(kCx, 118, 5, 112, 52).grown(6);
    sticker(r, star,
            radial(kCx, 100, 120, {{0, hex(0xfffbe0)}, {0.5f, hex(0xffd83a)}, {1, hex(0xe08a08)}}),
            hex(0x4a2200), 5, 22);
    r.fill(shapes::star(kCx, 118, 5, 60, 28).grown(3), hex(0xffffff, 0.35f), 2);
    // The ribbon has to follow the star and the word has to follow the ribbon, since each is
    // painted over what came before.
    ribbon(r, kCx, 206, 290, 46, hex(0x1f6fe0));
    word(r, fonts.bold, "SCATTER", 40, kCx, 206, 196, {{0, hex(0xffffff)}, {1, hex(0xd8ecff)}},
         hex(0x0a2250), 4);
    sparkle(r, 60, 40, 18);
    sparkle(r, 244, 52, 14);
}

void jackpot(SdfRaster& r, const Fonts& fonts) {
    rays(r, kCx, 112, 124, 18, hex(0xffe27a, 0.55f));
    coin(r, kCx, 112, 92);
    // A crown on the coin's face.
    SdfPath crown;
    crown.moveTo(100, 138)
        .lineTo(92, 78)
        .lineTo(124, 104)
        .lineTo(150, 66)
        .lineTo(176, 104)
        .lineTo(208, 78)
        .lineTo(200, 138)
        .close();
    // The band overlaps the crown's foot from y 132 to 138, so the union has no gap and takes a
    // single outline.
    const SdfShape c = crown.shape() | shapes::box(100, 132, 200, 150, 4);
    sticker(r, c,
            vertical(66, 150, {{0, hex(0xff6a6a)}, {0.5f, hex(0xd0102a)}, {1, hex(0x7a0012)}}),
            hex(0x4a0a04), 4, 8, 0.3f);
    // The balls sit 2 px above the crown's three points: the middle peak is at y = 66 and the
    // outer two at 78. Comparing floats with == works here because x holds the same literal.
    for (const float x : {92.f, 150.f, 208.f})
        sticker(r, shapes::circle(x, x == 150.f ? 64 : 76, 8), gold(56, 84), hex(0x4a2a04), 3, 4,
                0);
    gem(r, 150, 120, 12, hex(0x3fd4ff));
    ribbon(r, kCx, 212, 296, 50, hex(0xd0142a));
    goldWord(r, fonts.bold, "JACKPOT", 44, kCx, 212, 200, hex(0x4a0204), 4);
    sparkle(r, 54, 52, 20);
    sparkle(r, 250, 44, 16);
}

}  // namespace

// Returns a fresh raster for any id. One outside 1 to 12 isn't an error: it falls to default and
// comes back with nothing drawn. The lobby's fruit tile asks for symbols by these numbers, 7, 5
// and 4 on its reels, so renumbering a case changes that tile too.
SdfRaster symbol(int id, const Fonts& fonts) {
    SdfRaster r(kWidth, kHeight);
    switch (id) {
        case 1:
            jackpot(r, fonts);
            break;
        case 2:
            scatter(r, fonts);
            break;
        case 3:
            wild(r, fonts);
            break;
        case 4:
            bar(r, fonts);
            break;
        case 5:
            seven(r, fonts);
            break;
        case 6:
            bell(r);
            break;
        case 7:
            cherries(r);
            break;
        case 8:
            watermelon(r);
            break;
        case 9:
            grapes(r);
            break;
        case 10:
            orange(r);
            break;
        case 11:
            lemon(r);
            break;
        case 12:
            apple(r);
            break;
        default:
            break;
    }
    return r;
}

}  // namespace fruit
