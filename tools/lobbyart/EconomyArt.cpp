/*
 * Paints the coins, gift boxes, calendar cells, shop packs and badges of the game's economy. Each
 * public function creates a raster of fixed size, paints on it from back to front and returns it.
 * The helpers paint into the raster they are given, so the order of calls decides what hides what.
 * Irregularity comes from hashUnit() keyed by loop indexes and seeds, not from a running
 * generator, so a picture does not depend on which ones were drawn before it.
 */
#include "EconomyArt.h"

#include <cmath>
#include <numbers>

#include "ArtNoise.h"
#include "FruitSymbols.h"

namespace economy {

namespace {

using namespace sdfart;
using namespace motifs;
constexpr float kPi = std::numbers::pi_v<float>;

// Coins stacked flat, seen a little from above.
void coinStack(SdfRaster& r, float cx, float bottom, float radius, int count) {
    // With radius 34 each coin adds 7.48 to the stack, so six coins from bottom 160 put the top
    // face at about y = 115. Faces are flattened to 0.4 of their width.
    const float thickness = radius * 0.22f;
    const float squash = 0.4f;
    r.shadow(shapes::ellipse(cx, bottom, radius, radius * squash), 0, 3, 8, 0.5f);
    for (int i = 0; i < count; ++i) {
        const float y = bottom - static_cast<float>(i) * thickness;
        // Shifts a coin sideways by up to 0.06 of the radius. cx is part of the key so that stacks
        // at different places lean differently; it must not be negative, because it is converted
        // to an unsigned number.
        const float wobble =
            (hashUnit(static_cast<uint32_t>(i), static_cast<uint32_t>(cx), 4) - 0.5f) * radius *
            0.12f;
        const SdfShape side =
            shapes::box(cx + wobble - radius, y - thickness, cx + wobble + radius, y) |
            shapes::ellipse(cx + wobble, y, radius, radius * squash);
        r.fill(side.grown(1.2f), hex(0x6b3a05));
        // The gradient runs from 0 at the coin's left edge to 1 at its right. The sine adds
        // stripes about 4.8 apart and leaves wobble out, so the stripes of all coins in a stack
        // line up.
        r.fill(side, [=](float x, float, float) {
            const float reed = 0.9f + 0.1f * std::sin((x - cx) * 1.3f);
            return shade(sampleStops({{0, hex(0xb86b08)},
                                      {0.35f, hex(0xffd24a)},
                                      {0.6f, hex(0xf0a81f)},
                                      {1, hex(0x8a4c04)}},
                                     (x - cx - wobble + radius) / (2 * radius)),
                         reed);
        });
        if (i == count - 1) {
            const SdfShape top =
                shapes::ellipse(cx + wobble, y - thickness, radius, radius * squash);
            r.fill(top.grown(1.2f), hex(0x6b3a05));
            r.fill(top, linear(cx - radius, y - thickness - radius * squash, cx + radius, y,
                               {{0, hex(0xfff1a8)}, {0.5f, hex(0xf7b928)}, {1, hex(0xc97c0c)}}));
            r.fill(
                shapes::ellipse(cx + wobble, y - thickness, radius * 0.7f, radius * 0.7f * squash)
                    .outline(2.5f),
                hex(0xa35e06, 0.8f));
        }
    }
}

void heap(SdfRaster& r, float cx, float bottom, float width, float height, float coinRadius,
          uint32_t seed) {
    // Loose coins piled in a mound, back rows first.
    const int rows = std::max(2, static_cast<int>(height / (coinRadius * 0.7f)));
    for (int row = 0; row < rows; ++row) {
        // rows is at least 2, which keeps this division defined. Height 80 with coin radius 22
        // gives 80 / 15.4, so 5 rows, the last at the bottom and in front.
        const float t = static_cast<float>(row) / static_cast<float>(rows - 1);
        const float y = bottom - height + t * height;
        // The square root rounds the mound's outline, and the floor of 0.05 keeps some width for
        // the top row. With width 150 and coin radius 22, five rows hold 1, 2, 3, 4 and 5 coins.
        const float half = width * 0.5f * std::sqrt(std::max(0.05f, t));
        const int count = std::max(1, static_cast<int>(half * 2 / (coinRadius * 1.3f)));
        for (int k = 0; k < count; ++k) {
            const float x =
                cx - half + (static_cast<float>(k) + 0.5f) * half * 2 / static_cast<float>(count) +
                (hashUnit(static_cast<uint32_t>(row), static_cast<uint32_t>(k), seed) - 0.5f) *
                    coinRadius * 0.6f;
            // The indexes are swapped and the seed is raised by one, so a coin's size is not tied
            // to its sideways shift.
            const float rr =
                coinRadius * (0.85f + 0.3f * hashUnit(static_cast<uint32_t>(k),
                                                      static_cast<uint32_t>(row), seed + 1));
            motifs::coin(r, x, y, rr);
        }
    }
}

// The layers go from large to small and leave a dark edge 2 wide and a gold rim around the body.
// The caller must keep rim + 2, and room for the shadow, free on all sides.
void panel(SdfRaster& r, const SdfShape& body, Rgba top, Rgba bottom, float rim) {
    r.shadow(body, 0, 6, 10, 0.5f);
    r.fill(body.grown(rim + 2), hex(0x1a0c02));
    r.fill(body.grown(rim),
           bevel(body.grown(rim), gold(body.bounds().top, body.bounds().bottom), rim * 0.8f, 0.6f));
    const Bounds b = body.bounds();
    r.fill(body, vertical(b.top, b.bottom, {{0, top}, {1, bottom}}));
    r.fill(body, radial((b.left + b.right) / 2, b.top, (b.right - b.left),
                        {{0, hex(0xffffff, 0.2f)}, {0.7f, hex(0xffffff, 0)}}));
}

// Both states share one drawing order; opening lifts the lid by 0.28 of the width and tilts it by
// 0.22 radians. At width 200 the box is 144 high.
void giftBox(SdfRaster& r, float cx, float bottom, float width, bool open) {
    const float height = width * 0.72f;
    const float top = bottom - height;
    const SdfShape body = shapes::box(cx - width / 2, top, cx + width / 2, bottom, width * 0.06f);
    const Paint red = vertical(top, bottom, {{0, hex(0xff4a6a)}, {1, hex(0x9a0a2a)}});
    const float lidH = width * 0.22f;
    const float lift = open ? width * 0.28f : 0;
    const float tilt = open ? -0.22f : 0;
    // The lid, its band and the bow turn by the same angle about the same point, near the lid's
    // lower left corner. Changing one without the others would pull them apart.
    const SdfShape lid = shapes::box(cx - width * 0.56f, top - lidH - lift, cx + width * 0.56f,
                                     top - lift + 4, width * 0.06f)
                             .rotated(tilt, cx - width * 0.5f, top - lift);
    const SdfShape band = shapes::box(cx - width * 0.09f, top, cx + width * 0.09f, bottom);
    const SdfShape lidBand =
        shapes::box(cx - width * 0.09f, top - lidH - lift, cx + width * 0.09f, top - lift + 4)
            .rotated(tilt, cx - width * 0.5f, top - lift);
    // The light is painted before the body, so it seems to rise from behind the front wall.
    if (open) {
        r.glow(shapes::ellipse(cx, top, width * 0.4f, width * 0.2f), hex(0xfff0a0, 0.9f),
               width * 0.3f);
        rays(r, cx, top, width * 0.7f, 14, hex(0xfff0a0, 0.5f), -0.1f);
    }
    sticker(r, body, red, hex(0x3a0210), width * 0.02f + 2, width * 0.06f);
    r.fill(band, bevel(band, gold(top, bottom), 4, 0.5f));
    if (open)
        r.fill(shapes::ellipse(cx, top + 2, width * 0.46f, width * 0.05f), hex(0x5a0a1a, 0.9f));
    // The bow: two loops and a knot.
    const float bowY = top - lidH - lift;
    // Each loop is an ellipse with a smaller one cut out at the same angle. The knot is added
    // after the cuts so that they cannot eat into it, and the lid's tilt is applied last, to the
    // whole bow.
    const auto bowShape = [&] {
        SdfShape loops =
            shapes::ellipse(cx - width * 0.16f, bowY - width * 0.08f, width * 0.16f, width * 0.1f)
                .rotated(-0.4f, cx - width * 0.16f, bowY - width * 0.08f) |
            shapes::ellipse(cx + width * 0.16f, bowY - width * 0.08f, width * 0.16f, width * 0.1f)
                .rotated(0.4f, cx + width * 0.16f, bowY - width * 0.08f);
        loops = loops - shapes::ellipse(cx - width * 0.16f, bowY - width * 0.08f, width * 0.07f,
                                        width * 0.035f)
                            .rotated(-0.4f, cx - width * 0.16f, bowY - width * 0.08f);
        loops = loops - shapes::ellipse(cx + width * 0.16f, bowY - width * 0.08f, width * 0.07f,
                                        width * 0.035f)
                            .rotated(0.4f, cx + width * 0.16f, bowY - width * 0.08f);
        return (loops | shapes::circle(cx, bowY - width * 0.04f, width * 0.06f))
            .rotated(tilt, cx - width * 0.5f, top - lift);
    };
    sticker(r, lid,
            vertical(top - lidH - lift, top - lift, {{0, hex(0xff6a8a)}, {1, hex(0xc0102a)}}),
            hex(0x3a0210), width * 0.02f + 2, width * 0.05f);
    r.fill(lidBand, bevel(lidBand, gold(top - lidH - lift, top - lift), 4, 0.5f));
    sticker(r, bowShape(), gold(bowY - width * 0.2f, bowY + width * 0.02f), hex(0x3a1f02), 3,
            width * 0.04f, 0.3f);
    gloss(r, body, cx - width * 0.22f, top + height * 0.22f, width * 0.16f, height * 0.12f, 0.4f);
    if (open) {
        // Coins leaping out of the box, in front of the lid.
        for (int i = 0; i < 6; ++i) {
            // Six directions fan out from -2.07 to -0.57 radians. Straight up is -1.57, so the
            // extra 0.25 leans the fan to the right, away from the point the lid turns about.
            const float a = -kPi / 2 + 0.25f + (static_cast<float>(i) - 2.5f) * 0.3f;
            const float d = width * (0.22f + 0.14f * hashUnit(static_cast<uint32_t>(i), 9, 9));
            motifs::coin(r, cx + std::cos(a) * d * 1.3f, top - 6 + std::sin(a) * d,
                         width * (0.08f + 0.02f * static_cast<float>(i % 3)));
        }
    }
}

}  // namespace

SdfRaster coin() {
    SdfRaster r(96, 96);
    motifs::coin(r, 48, 46, 42);
    return r;
}

SdfRaster coinsPile() {
    SdfRaster r(240, 180);
    coinStack(r, 60, 160, 34, 6);
    coinStack(r, 182, 162, 32, 4);
    heap(r, 120, 168, 150, 80, 22, 3);
    sparkle(r, 190, 40, 14);
    return r;
}

SdfRaster gift(bool open) {
    SdfRaster r(320, 320);
    if (!open)
        r.glow(shapes::circle(160, 190, 100), hex(0xfff0a0, 0.35f), 30);
    // The open box is smaller and stands lower to make room for the raised lid and bow. At width
    // 170 the lid's top is at y = 92.6 before tilting.
    giftBox(r, 160, open ? 300 : 284, open ? 170 : 200, open);
    sparkle(r, 262, open ? 60 : 90, 18);
    sparkle(r, 60, open ? 110 : 140, 12);
    return r;
}

// Paints just the background: the band, the well and the lower box are places for content that is
// not drawn here. A state other than Today or Done takes the last branch.
SdfRaster calendarCell(Cell cell) {
    SdfRaster r(260, 300);
    const SdfShape body = shapes::box(14, 14, 246, 284, 28);
    if (cell == Cell::Today) {
        r.glow(body, hex(0xffd24a, 0.85f), 14);
        panel(r, body, hex(0xffb020), hex(0xc0400a), 6);
    } else if (cell == Cell::Done) {
        panel(r, body, hex(0x3a6a52), hex(0x123a26), 4);
    } else {
        panel(r, body, hex(0x4a3ac0), hex(0x1a1050), 4);
    }
    // A band for the day's name and a lighter well behind the coins.
    const SdfShape band = shapes::box(26, 26, 234, 78, 18);
    r.fill(band, hex(0x000000, 0.28f));
    const SdfShape well = shapes::ellipse(130, 164, 86, 62);
    r.fill(well, radial(130, 164, 86,
                        {{0, hex(0xffffff, cell == Cell::Today ? 0.35f : 0.18f)},
                         {1, hex(0xffffff, 0)}}));
    const SdfShape amount = shapes::box(26, 226, 234, 272, 16);
    r.fill(amount, hex(0x000000, 0.35f));
    gloss(r, body, 130, 30, 100, 14, 0.3f);
    // Dims the body after everything else, gloss included, but leaves the gold rim bright.
    if (cell == Cell::Done)
        r.fill(body, hex(0x000000, 0.25f));
    return r;
}

// Sizes 1 to 5 have their own layout and any other number draws the chest. The glow grows with
// size, from 75 by 43 at size 1 to 100 by 58 at size 6.
SdfRaster shopPack(int size) {
    SdfRaster r(280, 220);
    r.glow(shapes::ellipse(140, 124, 70 + static_cast<float>(size) * 5,
                           40 + static_cast<float>(size) * 3),
           hex(0xfff0a0, 0.25f + 0.05f * static_cast<float>(size)), 24);
    switch (size) {
        case 1:
            coinStack(r, 140, 170, 40, 3);
            motifs::coin(r, 100, 150, 26);
            break;
        case 2:
            coinStack(r, 110, 176, 38, 5);
            coinStack(r, 178, 182, 36, 3);
            break;
        case 3:
            coinStack(r, 80, 180, 34, 4);
            coinStack(r, 140, 170, 38, 7);
            coinStack(r, 200, 184, 34, 5);
            break;
        case 4:
            coinStack(r, 70, 180, 32, 6);
            coinStack(r, 210, 182, 32, 5);
            heap(r, 140, 186, 170, 86, 22, 4);
            break;
        case 5: {
            // A bulging sack of coins.
            const SdfShape sack =
                shapes::ellipse(140, 140, 82, 70) | shapes::box(108, 52, 172, 100, 10);
            sticker(r, sack, radial(118, 110, 120, {{0, hex(0xe8c890)}, {1, hex(0x8a5a2a)}}),
                    hex(0x2a1606), 4, 16);
            r.fill(shapes::box(100, 80, 180, 94, 6), hex(0xb0142a));
            const SdfShape mark = shapes::circle(140, 148, 34);
            r.fill(mark, hex(0xb0142a, 0.9f));
            r.fill(shapes::star(140, 148, 5, 24, 10), gold(124, 172));
            heap(r, 140, 190, 220, 46, 20, 5);
            break;
        }
        default: {
            // A chest brimming with gold.
            rays(r, 140, 100, 100, 16, hex(0xfff0a0, 0.45f));
            const SdfShape lid = shapes::polygon({{52, 100}, {228, 100}, {214, 38}, {66, 38}});
            sticker(r, lid, vertical(38, 100, {{0, hex(0x8a4a1c)}, {1, hex(0x4a2208)}}),
                    hex(0x200c02), 4, 8);
            // The coins go between the lid and the front of the chest. The front starts at y = 110
            // and covers the lower part of the last row, whose centres lie at 116, so the coins
            // seem to sit inside.
            heap(r, 140, 116, 180, 40, 18, 6);
            gem(r, 104, 94, 11, hex(0xe0203a));
            gem(r, 178, 96, 10, hex(0x2aa0ff));
            const SdfShape body = shapes::box(44, 110, 236, 196, 10);
            sticker(r, body, vertical(110, 196, {{0, hex(0xa45a24)}, {1, hex(0x5a2a0a)}}),
                    hex(0x200c02), 5, 10);
            for (const float x : {64.f, 216.f})
                r.fill(shapes::box(x - 9, 110, x + 9, 196, 3), gold(110, 196));
            r.fill(shapes::box(44, 110, 236, 124, 3), gold(110, 124));
            sticker(r, shapes::box(124, 122, 156, 158, 6), gold(122, 158), hex(0x3a1f02), 3, 5,
                    0.3f);
            break;
        }
    }
    sparkle(r, 236, 50, 14 + static_cast<float>(size) * 2);
    if (size >= 3)
        sparkle(r, 44, 70, 12);
    return r;
}

SdfRaster badgeBest() {
    SdfRaster r(160, 160);
    const SdfShape burst = shapes::star(80, 76, 16, 70, 58);
    // side mirrors the ribbon about x = 80. The tails start at y = 100, where the burst drawn next
    // hides their upper ends.
    for (const float side : {-1.f, 1.f}) {
        const SdfShape tail = shapes::polygon({{80 + side * 10, 100},
                                               {80 + side * 40, 100},
                                               {80 + side * 34, 156},
                                               {80 + side * 22, 144},
                                               {80 + side * 8, 152}});
        sticker(r, tail, vertical(100, 156, {{0, hex(0x2a6ae0)}, {1, hex(0x0a2a7a)}}),
                hex(0x0a1430), 3, 6, 0.3f);
    }
    sticker(r, burst,
            radial(70, 60, 90, {{0, hex(0xff6a6a)}, {0.6f, hex(0xd0142a)}, {1, hex(0x7a0414)}}),
            hex(0x3a0208), 3, 10);
    r.fill(shapes::circle(80, 76, 48).outline(5), gold(28, 124));
    SdfShape crown =
        shapes::polygon({{54, 92}, {48, 56}, {66, 72}, {80, 48}, {94, 72}, {112, 56}, {106, 92}});
    sticker(r, crown, gold(48, 92), hex(0x3a1f02), 3, 6, 0.2f);
    gloss(r, burst, 70, 44, 40, 16, 0.35f);
    return r;
}

SdfRaster noAds(const Fonts& fonts) {
    SdfRaster r(128, 128);
    const SdfShape disc = shapes::circle(64, 62, 56);
    sticker(r, disc, radial(50, 44, 90, {{0, hex(0xffffff)}, {1, hex(0xdde2ea)}}), hex(0x3a0208), 3,
            8, 0.4f);
    r.fill(fonts.bold.centred("AD", 46, 64, 62), hex(0x2a2a34));
    // The bar's ends lie 48 from the centre, the same as the ring's radius, so the two join. They
    // come after the text because the bar has to cross the letters.
    const SdfShape ring =
        shapes::ring(64, 62, 48, 12) | shapes::capsule(30, 28, 98, 96, 6).grown(0);
    r.fill(ring & shapes::circle(64, 62, 54),
           vertical(10, 114, {{0, hex(0xff4a4a)}, {1, hex(0xb0081a)}}));
    return r;
}

SdfRaster glowRays() {
    SdfRaster r(400, 400);
    rays(r, 200, 200, 196, 18, hex(0xffe27a, 0.8f));
    // The alpha falls to 0 at radius 196, the circle's own edge, so the glow ends without a
    // visible rim.
    r.fill(
        shapes::circle(200, 200, 196),
        radial(200, 200, 196,
               {{0, hex(0xfff6c8, 0.9f)}, {0.35f, hex(0xffd24a, 0.35f)}, {1, hex(0xffd24a, 0)}}));
    return r;
}

SdfRaster checkDone() {
    SdfRaster r(128, 128);
    const SdfShape disc = shapes::circle(64, 62, 54);
    sticker(r, disc,
            radial(50, 44, 90, {{0, hex(0x8af06a)}, {0.6f, hex(0x28b040)}, {1, hex(0x0a6a20)}}),
            hex(0x063a12), 4, 12, 0.4f);
    const SdfShape tick = tube({{36, 64}, {56, 84}}, 9, 9) | tube({{56, 84}, {94, 42}}, 9, 9);
    r.fill(tick.grown(3), hex(0x0a4a18, 0.6f));
    r.fill(tick, hex(0xffffff));
    gloss(r, disc, 54, 30, 32, 14, 0.45f);
    return r;
}

// A game other than poker or slot gets the violet disc and the prize wheel. Colour and figure are
// chosen in two separate places, so a new game needs a branch in both.
SdfRaster missionBadge(const std::string& game, const Fonts& fonts) {
    SdfRaster r(176, 176);
    const SdfShape disc = shapes::circle(88, 86, 76);
    r.shadow(disc, 0, 5, 8, 0.5f);
    r.fill(disc.grown(10), hex(0x1a0c02));
    r.fill(disc.grown(8), bevel(disc.grown(8), gold(2, 172), 7, 0.6f));
    const Rgba inner = game == "poker"  ? hex(0x1a8a3a)
                       : game == "slot" ? hex(0xc0205a)
                                        : hex(0x6a2ad0);
    r.fill(disc, radial(70, 60, 110, {{0, shade(inner, 1.4f)}, {1, shade(inner, 0.5f)}}));
    // The rays reach 90 but the disc ends at 76, so the clip holds them in. It is cleared before
    // the figure, which is not cut to the disc.
    r.setClip(disc);
    rays(r, 88, 86, 90, 12, hex(0xffffff, 0.14f));
    r.clearClip();
    if (game == "poker") {
        card(r, fonts, 70, 80, 56, -0.25f, "A", "♠", false);
        card(r, fonts, 102, 78, 56, 0.2f, "A", "♥", true);
        chip(r, 88, 124, 24, hex(0xd0142a));
    } else if (game == "slot") {
        const SdfRaster seven = fruit::symbol(5, fonts);
        r.draw(seven, 22, 28, 132, 114);
    } else {
        prizeWheel(r, 88, 90, 52, 8);
        sticker(r, shapes::circle(88, 90, 12), gold(78, 102), hex(0x3a1f02), 2, 4, 0);
        sticker(r, shapes::triangle(76, 20, 100, 20, 88, 44),
                vertical(20, 44, {{0, hex(0xff6a6a)}, {1, hex(0xa0081a)}}), hex(0x3a0208), 2, 4);
    }
    gloss(r, disc, 88, 34, 50, 16, 0.3f);
    return r;
}

SdfRaster buyinChips() {
    SdfRaster r(440, 300);
    r.glow(shapes::ellipse(220, 170, 180, 100), hex(0xfff0a0, 0.25f), 40);
    chipStack(r, 110, 110, 56, 8, hex(0x1a4ad0));
    chipStack(r, 220, 80, 60, 10, hex(0xd0142a));
    chipStack(r, 330, 120, 56, 7, hex(0x1a1a22));
    // The two lower stacks stand in front, so they come after the three at the back, and the coins
    // follow last.
    chipStack(r, 165, 180, 52, 4, hex(0x1ab04a));
    chipStack(r, 285, 186, 52, 4, hex(0xf0a010));
    motifs::coin(r, 110, 262, 28);
    motifs::coin(r, 220, 270, 32);
    motifs::coin(r, 330, 262, 28);
    sparkle(r, 390, 60, 18);
    sparkle(r, 60, 90, 12);
    return r;
}

}  // namespace economy
