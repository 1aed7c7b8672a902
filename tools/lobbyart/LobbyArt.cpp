/*
 * Paints the lobby's game tiles, its wide background and the wheel as separate layers. tile picks
 * a painter by name; each painter begins with tileBackdrop, which clips the canvas to the rounded
 * card, adds its motifs from back to front and ends with tileFinish, which lifts the clip and
 * draws the border. Those two calls must stay paired and in that order. The whole wheel tile and
 * wheelLayer share the same small helpers, so a change to the disc or pointer reaches both.
 * Scattered details take their places from hashUnit with fixed arguments, which keeps them the
 * same from run to run.
 */
#include "LobbyArt.h"

#include <cmath>
#include <numbers>

#include "ArtNoise.h"
#include "FruitSymbols.h"
#include "OceanSymbols.h"
#include "SdfPath.h"

namespace lobby {

namespace {

using namespace sdfart;
using namespace motifs;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kW = 600;
constexpr float kH = 400;

// Backdrop and finish both build the card here, so the clip, the fill and the border follow one
// edge. The inset of 8 leaves room outside it for the shadow and the outline.
SdfShape tileShape() {
    return shapes::box(8, 8, kW - 8, kH - 8, 40);
}

void tileBackdrop(SdfRaster& r, Rgba inner, Rgba outer, Rgba rayColor) {
    const SdfShape card = tileShape();
    // The dark halo is slightly larger than the card and has to be painted before the clip is set,
    // or its outer part would be cut away.
    r.fill(card.grown(2), hex(0x000000, 0.5f), 6);
    r.setClip(card);
    r.fill(card, radial(kW / 2, kH * 0.4f, kW * 0.65f, {{0, inner}, {1, outer}}));
    rays(r, kW / 2, kH * 0.42f, kW * 0.7f, 20, rayColor);
}

void tileFinish(SdfRaster& r) {
    const SdfShape card = tileShape();
    // A darker band at the bottom where the game writes the name.
    r.fill(card,
           vertical(
               kH - 120, kH - 8,
               {{0, hex(0x000000, 0)}, {0.45f, hex(0x000000, 0.55f)}, {1, hex(0x000000, 0.75f)}}));
    gloss(r, card, kW / 2, 40, 300, 50, 0.22f);
    // The border comes last and without the clip, so it can straddle the card's edge and cover the
    // places where motifs were cut off.
    r.clearClip();
    r.fill(card.outline(8), bevel(card.outline(8), gold(0, kH), 4, 0.6f));
    r.fill(card.grown(-6).outline(2), hex(0xffffff, 0.25f));
}

void felt(SdfRaster& r, float cx, float cy, float rx, float ry, Rgba color) {
    const SdfShape rail = shapes::ellipse(cx, cy, rx, ry);
    r.fill(rail, radial(cx, cy - ry * 0.5f, rx * 1.2f, {{0, hex(0x8a4a1c)}, {1, hex(0x3a1a06)}}));
    const SdfShape cloth = shapes::ellipse(cx, cy, rx - 18, ry - 14);
    // Dividing by rx and ry gives 0 at the centre and 1 at the rail's outer edge, so the shading
    // follows the ellipse. With rx 300 the cloth ends at 282 / 300 = 0.94, just short of the
    // darkest stop. The noise then varies the brightness a little, like a weave.
    r.fill(cloth, [=](float x, float y, float) {
        const float n = fractalNoise(x / 6, y / 6, 2, 3);
        return shade(sampleStops({{0, shade(color, 1.3f)}, {1, shade(color, 0.6f)}},
                                 std::hypot((x - cx) / rx, (y - cy) / ry)),
                     0.95f + 0.08f * n);
    });
    r.fill(shapes::ellipse(cx, cy, rx - 40, ry - 32).outline(3), hex(0xffe9a0, 0.35f));
}

void poker(SdfRaster& r, const Fonts& f) {
    tileBackdrop(r, hex(0x1f9a4a), hex(0x063a1a), hex(0xbfffd0, 0.12f));
    // This ellipse spans x 0 to 600 and reaches down to y 410, past the card on three sides, and
    // relies on the clip to trim it.
    felt(r, 300, 300, 300, 110, hex(0x1a8a3a));
    chipStack(r, 110, 220, 40, 5, hex(0xd0142a));
    chipStack(r, 480, 236, 36, 4, hex(0x1a4ad0));
    chipStack(r, 520, 200, 30, 6, hex(0x1a1a22));
    card(r, f, 250, 170, 130, -0.22f, "A", "♠", false);
    card(r, f, 350, 164, 130, 0.18f, "A", "♥", true);
    chip(r, 300, 262, 40, hex(0xf0a010));
    sparkle(r, 420, 70, 22);
    tileFinish(r);
}

void tournament(SdfRaster& r, const Fonts&) {
    tileBackdrop(r, hex(0x3a5ae0), hex(0x0a1248), hex(0xffe9a0, 0.2f));
    for (int i = 0; i < 40; ++i) {
        // The loop index picks the piece of confetti, and the second argument keeps its x, y and
        // angle independent of each other.
        const float x = 30 + hashUnit(static_cast<uint32_t>(i), 1, 5) * 540;
        const float y = 30 + hashUnit(static_cast<uint32_t>(i), 2, 5) * 260;
        const Rgba colors[] = {hex(0xff4a6a), hex(0xffd24a), hex(0x4ad0ff), hex(0x7aff6a)};
        r.fill(shapes::box(x - 6, y - 3, x + 6, y + 3, 1)
                   .rotated(hashUnit(static_cast<uint32_t>(i), 3, 5) * 3, x, y),
               colors[i % 4]);
    }
    // A laurel wreath around the cup: a curved stem each side with leaves along it.
    for (const float side : {-1.f, 1.f}) {
        std::vector<Point> stem;
        for (int k = 0; k <= 24; ++k) {
            // t goes from 0.58 to 1.2 pi in 25 points. The stem starts low near the middle, about
            // 37 out at y 292, is widest at t = pi with 150 out at y 168, and ends about 121 out
            // at y 93. side mirrors it.
            const float t = kPi * (0.58f + 0.62f * static_cast<float>(k) / 24);
            stem.push_back({300 + side * std::abs(std::cos(t)) * 150, 168 + std::sin(t) * 128});
        }
        const SdfShape branch = tube(stem, 5, 3);
        SdfShape leaves = branch;
        // k takes the values 2, 5, 8 and so on up to 20, giving seven pairs of leaves. k + 1 stays
        // within the 25 points, so there is a next point to take the direction from.
        for (int k = 2; k <= 22; k += 3) {
            const Point p = stem[static_cast<size_t>(k)];
            const Point q = stem[static_cast<size_t>(k + 1)];
            const float tangent = std::atan2(q.y - p.y, q.x - p.x);
            for (const float out : {-1.f, 1.f}) {
                // A leaf opens 0.7 radians, about 40 degrees, away from the stem's direction. Its
                // centre is 18 along that line and its half length is 20, so its near end just
                // overlaps the stem.
                const float a = tangent + out * 0.7f;
                const float lx = p.x + std::cos(a) * 18;
                const float ly = p.y + std::sin(a) * 18;
                leaves = leaves | shapes::ellipse(lx, ly, 20, 8).rotated(a, lx, ly);
            }
        }
        // Stem and leaves are joined into one shape first, so the dark outline runs around the
        // whole branch and not around each leaf.
        sticker(r, leaves, gold(40, 300), hex(0x3a1f02), 3, 6, 0.3f);
    }
    SdfPath cup;
    cup.moveTo(220, 70)
        .lineTo(380, 70)
        .cubicTo(380, 170, 340, 210, 300, 214)
        .cubicTo(260, 210, 220, 170, 220, 70)
        .close();
    const SdfShape handles = shapes::ring(214, 120, 36, 14) | shapes::ring(386, 120, 36, 14);
    const SdfShape stem = shapes::box(288, 210, 312, 260);
    const SdfShape base = shapes::box(244, 256, 356, 290, 8) | shapes::box(260, 246, 340, 262, 4);
    const SdfShape trophy = (cup.shape() | handles | stem | base) - shapes::box(222, 60, 378, 66);
    sticker(r, trophy,
            linear(220, 0, 380, 0,
                   {{0, hex(0xa8600a)},
                    {0.3f, hex(0xffe37a)},
                    {0.45f, hex(0xfff6c8)},
                    {0.7f, hex(0xf0b02a)},
                    {1, hex(0x8a4c04)}}),
            hex(0x3a1f02), 5, 12);
    const SdfShape star = shapes::star(300, 130, 5, 34, 15);
    // The larger star goes first: grown by 5 and then by 2, they leave a dark rim 3 wide and a
    // light one 2 wide around the red star.
    r.fill(star.grown(5), hex(0x5a2a02));
    r.fill(star.grown(2), hex(0xffe9a0));
    r.fill(star, bevel(star, vertical(96, 164, {{0, hex(0xff6a6a)}, {1, hex(0x9a0a1a)}}), 6, 0.5f));
    sparkle(r, 370, 80, 20);
    sparkle(r, 160, 60, 14);
    tileFinish(r);
}

void machineTile(SdfRaster& r, const Fonts& f, bool fruitMachine) {
    if (fruitMachine)
        tileBackdrop(r, hex(0xe0306a), hex(0x4a0624), hex(0xffe0a0, 0.2f));
    else
        tileBackdrop(r, hex(0x1aa0e0), hex(0x031a4a), hex(0xcff8ff, 0.2f));
    // The machine's own symbols float around the cabinet.
    const int decor[3] = {fruitMachine ? 11 : 12, fruitMachine ? 9 : 7, fruitMachine ? 8 : 10};
    // Each row holds left, top and width. The height follows as width * 260 / 300, so 126 wide
    // becomes 109.2 high, the same proportion as the 100 by 86.7 symbols on the reels.
    const float spots[3][3] = {{2, 22, 112}, {-2, 190, 126}, {486, 236, 110}};
    for (int i = 0; i < 3; ++i) {
        const SdfRaster symbol =
            fruitMachine ? fruit::symbol(decor[i], f) : ocean::symbol(decor[i], f);
        r.draw(symbol, spots[i][0], spots[i][1], spots[i][2], spots[i][2] * 260 / 300, 0.9f);
    }
    if (!fruitMachine) {
        for (int i = 0; i < 10; ++i) {
            const float x = 30 + hashUnit(static_cast<uint32_t>(i), 1, 2) * 540;
            const float y = 30 + hashUnit(static_cast<uint32_t>(i), 2, 2) * 250;
            r.fill(shapes::ring(x, y, 6 + static_cast<float>(i % 3) * 3, 2.5f),
                   hex(0xe0f8ff, 0.7f));
        }
    }
    // A small cabinet with three reels.
    const SdfShape cabinet = shapes::box(120, 36, 480, 290, 30);
    r.shadow(cabinet, 0, 10, 14, 0.5f);
    r.fill(cabinet.grown(4), hex(0x1a0c02));
    r.fill(cabinet, bevel(cabinet, gold(36, 290), 10, 0.6f));
    const SdfShape window = shapes::box(144, 84, 456, 252, 16);
    r.fill(window.grown(4), hex(0x2a1404));
    r.fill(window,
           vertical(84, 252, {{0, hex(0xd8dce8)}, {0.5f, hex(0xffffff)}, {1, hex(0xc8ccd8)}}));
    const int ids[3] = {fruitMachine ? 7 : 1, fruitMachine ? 5 : 3, fruitMachine ? 4 : 11};
    for (int i = 0; i < 3; ++i) {
        // The reels begin at 150, 252 and 354. A divider 3 wide stands just left of the second and
        // third; the test on i leaves it out before the first, where the window's own edge is.
        const float left = 150 + static_cast<float>(i) * 102;
        if (i > 0)
            r.fill(shapes::box(left - 4, 84, left - 1, 252), hex(0x8a8a9a));
        const SdfRaster symbol = fruitMachine ? fruit::symbol(ids[i], f) : ocean::symbol(ids[i], f);
        r.draw(symbol, left, 122, 100, 86.7f);
    }
    // This goes over the symbols: dark at the top and bottom and clear from y 126 to 210, it makes
    // the flat reels look like turning drums.
    r.fill(window, vertical(84, 252,
                            {{0, hex(0x000000, 0.35f)},
                             {0.25f, hex(0x000000, 0)},
                             {0.75f, hex(0x000000, 0)},
                             {1, hex(0x000000, 0.35f)}}));
    // The line's middle is y 168, halfway between the window's 84 and 252.
    r.glow(shapes::box(140, 167, 460, 169), hex(0xff2a4a, 0.5f), 6);
    r.fill(shapes::box(140, 167, 460, 169), hex(0xff4a5a, 0.9f));
    // The marquee on top and the lever at the side.
    const SdfShape marquee = shapes::box(170, 44, 430, 76, 14);
    r.fill(marquee, vertical(44, 76, {{0, hex(0xff4a6a)}, {1, hex(0x8a0a2a)}}));
    for (int i = 0; i < 9; ++i) {
        // Nine bulbs run from 186 to 414, each end 16 in from the marquee's sides at 170 and 430.
        // Changing the count means changing the step too.
        const float x = 186 + static_cast<float>(i) * 28.5f;
        r.glow(shapes::circle(x, 60, 5), hex(0xfff0a0, 0.8f), 8);
        r.fill(shapes::circle(x, 60, 5), hex(0xfffbe0));
    }
    sticker(r, shapes::capsule(500, 190, 520, 80, 8), vertical(80, 190, silverStops()),
            hex(0x1a1a22), 3, 4, 0.3f);
    // The knob is painted after the lever and hides its upper end at (520, 80); the grey socket
    // that follows hides the lower end.
    sticker(r, shapes::circle(520, 74, 20),
            radial(514, 66, 26, {{0, hex(0xff9a9a)}, {1, hex(0xc0102a)}}), hex(0x3a0208), 3, 8,
            0.3f);
    r.fill(shapes::box(480, 180, 504, 210, 6), hex(0x3a3a46));
    sparkle(r, 470, 40, 20);
    sparkle(r, 110, 260, 14);
    tileFinish(r);
}

void blackjack(SdfRaster& r, const Fonts& f) {
    tileBackdrop(r, hex(0x1a7ab0), hex(0x04203a), hex(0xcfefff, 0.14f));
    felt(r, 300, 310, 310, 120, hex(0x14607a));
    // An ace with a king makes 21 in two cards, a natural blackjack.
    card(r, f, 240, 160, 140, -0.16f, "A", "♠", false);
    card(r, f, 350, 170, 140, 0.14f, "K", "♦", true);
    chipStack(r, 120, 230, 38, 4, hex(0x2a2a34));
    chipStack(r, 490, 236, 38, 3, hex(0x1ab04a));
    chip(r, 470, 90, 34, hex(0xd0142a));
    sparkle(r, 150, 70, 20);
    tileFinish(r);
}

// The classic table: the blackjack tile's cards on green baize, with a gold badge for
// the natural's 3:2 so the two blackjack tiles tell apart at a glance.
void blackjackClassic(SdfRaster& r, const Fonts& f) {
    tileBackdrop(r, hex(0x1f8a4a), hex(0x042a12), hex(0xd8ffe0, 0.14f));
    felt(r, 300, 310, 310, 120, hex(0x0f5a2a));
    card(r, f, 250, 165, 140, -0.16f, "A", "♥", true);
    card(r, f, 360, 172, 140, 0.14f, "J", "♣", false);
    chipStack(r, 110, 232, 38, 4, hex(0xd0142a));
    const SdfShape badge = shapes::circle(480, 100, 62);
    r.shadow(badge, 0, 6, 10, 0.5f);
    r.fill(badge.grown(5), hex(0x3a2a04));
    // The gradient's ends are the badge's own top and bottom, 100 - 62 = 38 and 100 + 62 = 162, so
    // moving or resizing the badge means changing them as well.
    r.fill(badge, gold(38, 162));
    const SdfShape odds = f.bold.centred("3:2", 54, 480, 100);
    r.fill(odds.grown(3), hex(0xfff4c0));
    r.fill(odds, hex(0x3a1a04));
    sparkle(r, 150, 70, 20);
    tileFinish(r);
}

void baccarat(SdfRaster& r, const Fonts& f) {
    tileBackdrop(r, hex(0xc0203a), hex(0x3a040e), hex(0xffe0a0, 0.16f));
    felt(r, 300, 310, 310, 120, hex(0x8a1020));
    // In baccarat a nine counts nine and a queen nothing, so this hand totals nine, the highest
    // score.
    card(r, f, 250, 168, 130, -0.14f, "9", "♥", true);
    card(r, f, 350, 160, 130, 0.16f, "Q", "♣", false);
    chipStack(r, 110, 224, 36, 5, hex(0xf0a010));
    chipStack(r, 488, 236, 36, 3, hex(0x7a2ad0));
    for (const float x : {170.f, 430.f})
        coin(r, x, 290, 24);
    sparkle(r, 440, 70, 20);
    tileFinish(r);
}

void mini777(SdfRaster& r, const Fonts& f) {
    tileBackdrop(r, hex(0xff8a1a), hex(0x5a1a04), hex(0xfff0a0, 0.25f));
    for (int i = 0; i < 3; ++i) {
        // The centres are 160, 300 and 440 and each reel is 124 wide, which leaves 16 between
        // them. The gold rims take 6 from each side, so 4 of backdrop still shows.
        const float cx = 160 + static_cast<float>(i) * 140;
        const SdfShape reel = shapes::box(cx - 62, 70, cx + 62, 250, 20);
        r.shadow(reel, 0, 8, 12, 0.5f);
        r.fill(reel.grown(6), gold(64, 256));
        r.fill(reel,
               vertical(70, 250, {{0, hex(0xc8ccd8)}, {0.5f, hex(0xffffff)}, {1, hex(0xc8ccd8)}}));
        const SdfShape seven = f.bold.centred("7", 150, cx, 160);
        // The digit is built from the outside in: dark at 8, gold at 5, then the red face. In
        // another order the wider shapes would cover the narrower ones.
        r.fill(seven.grown(8), hex(0x3a0a04));
        r.fill(seven.grown(5), gold(90, 230));
        r.fill(seven,
               bevel(seven,
                     vertical(90, 230,
                              {{0, hex(0xff8a7a)}, {0.4f, hex(0xf01a22)}, {1, hex(0x8a0010)}}),
                     8, 0.6f));
        r.fill(reel, vertical(70, 250,
                              {{0, hex(0x000000, 0.3f)},
                               {0.2f, hex(0x000000, 0)},
                               {0.8f, hex(0x000000, 0)},
                               {1, hex(0x000000, 0.3f)}}));
    }
    for (int i = 0; i < 12; ++i) {
        const float x = 40 + static_cast<float>(i) * 47;
        r.glow(shapes::circle(x, 36, 6), hex(0xfff0a0, 0.8f), 10);
        r.fill(shapes::circle(x, 36, 6), hex(0xfffbe0));
    }
    sparkle(r, 520, 250, 18);
    sparkle(r, 80, 250, 14);
    tileFinish(r);
}

// Centre and radius of the wheel on the full tile; the radius also sizes the disc on its separate
// layer.
constexpr float kWheelX = 300;
constexpr float kWheelY = 180;
constexpr float kWheelRadius = 140;

// The centre is a parameter so the same disc can stand at (300, 180) on the tile or at (160, 160)
// on its own 320 by 320 canvas, where the radius of 140 leaves 20 around it.
void wheelDisc(SdfRaster& r, float cx, float cy) {
    prizeWheel(r, cx, cy, kWheelRadius, 8);
    sticker(r, shapes::circle(cx, cy, 30), gold(cy - 30, cy + 30), hex(0x3a1f02), 4, 8);
    r.fill(shapes::star(cx, cy, 5, 18, 8), hex(0xd0142a));
}

// The tip points down, 44 below `top`. On the tile that is y 62, while the wheel's upper edge is
// at 40, so the pointer must be painted after the disc it overlaps.
void wheelPointer(SdfRaster& r, float cx, float top) {
    const SdfShape pointer = shapes::triangle(cx - 22, top, cx + 22, top, cx, top + 44);
    sticker(r, pointer, vertical(top, top + 44, {{0, hex(0xff6a6a)}, {1, hex(0xa0081a)}}),
            hex(0x3a0208), 4, 6);
}

void wheelBackdrop(SdfRaster& r) {
    tileBackdrop(r, hex(0x8a3ae0), hex(0x1a0648), hex(0xffe9a0, 0.22f));
}

void wheelSparkles(SdfRaster& r) {
    sparkle(r, 470, 70, 20);
    sparkle(r, 130, 290, 14);
}

void wheel(SdfRaster& r, const Fonts&) {
    wheelBackdrop(r);
    wheelDisc(r, kWheelX, kWheelY);
    wheelPointer(r, kWheelX, 18);
    wheelSparkles(r);
    tileFinish(r);
}

void freeCoin(SdfRaster& r, const Fonts&) {
    tileBackdrop(r, hex(0x20c070), hex(0x043a20), hex(0xfff0a0, 0.3f));
    r.glow(shapes::circle(300, 140, 90), hex(0xfff0a0, 0.7f), 60);
    for (int i = 0; i < 9; ++i) {
        // Coin 4 flies straight up and the others fan out 0.3 radians apart, up to 1.2 on each
        // side. The factor 0.8 on the vertical distance flattens the arc.
        const float a = -kPi / 2 + (static_cast<float>(i) - 4) * 0.3f;
        const float d = 110 + hashUnit(static_cast<uint32_t>(i), 1, 8) * 40;
        coin(r, 300 + std::cos(a) * d, 170 + std::sin(a) * d * 0.8f,
             22 + static_cast<float>(i % 3) * 4);
    }
    // An open gift box with its lid tipped back.
    const SdfShape box = shapes::box(200, 170, 400, 290, 10);
    // The ribbon on the lid is turned further down by the same angle about the same point, (200,
    // 160); change both together or the ribbon slides off the lid.
    const SdfShape lid = shapes::box(186, 120, 414, 164, 10).rotated(-0.18f, 200, 160);
    sticker(r, box, vertical(170, 290, {{0, hex(0xff4a6a)}, {1, hex(0xa00a2a)}}), hex(0x3a0210), 5,
            12);
    r.fill(shapes::box(282, 170, 318, 290), gold(170, 290));
    sticker(r, lid, vertical(110, 170, {{0, hex(0xff6a8a)}, {1, hex(0xc0102a)}}), hex(0x3a0210), 5,
            10);
    r.fill(shapes::box(282, 112, 318, 166).rotated(-0.18f, 200, 160), gold(110, 170));
    // These coins follow the box and the lid, so they cover the opening and seem to spill out of
    // it.
    coin(r, 300, 160, 34);
    coin(r, 250, 150, 26);
    coin(r, 350, 146, 28);
    sparkle(r, 450, 80, 22);
    sparkle(r, 150, 90, 16);
    tileFinish(r);
}

}  // namespace

SdfRaster background() {
    SdfRaster r(2560, 1440);
    const float w = 2560;
    const float h = 1440;
    r.fill(shapes::everywhere(w, h),
           radial(w / 2, h * 0.45f, w * 0.65f,
                  {{0, hex(0x3a1a7a)}, {0.5f, hex(0x1a0a48)}, {1, hex(0x07021a)}}));
    rays(r, w / 2, -200, w, 28, hex(0xb08aff, 0.07f), 0, 24);
    // Art deco fans along the floor and bokeh lights in the air.
    for (int i = 0; i < 9; ++i) {
        // Nine centres stand 320 apart from 0 to 2560, 40 below the bottom edge, so only the upper
        // arcs are seen. The outer rings, of radius 300, cross those of their neighbours.
        const float cx = static_cast<float>(i) * 320;
        for (int k = 0; k < 4; ++k)
            r.fill(shapes::ring(cx, h + 40, 120 + static_cast<float>(k) * 60, 4),
                   hex(0xffd24a, 0.08f));
    }
    for (int i = 0; i < 70; ++i) {
        const float x = hashUnit(static_cast<uint32_t>(i), 1, 31) * w;
        const float y = hashUnit(static_cast<uint32_t>(i), 2, 31) * h;
        const float radius = 10 + hashUnit(static_cast<uint32_t>(i), 3, 31) * 50;
        const Rgba colors[] = {hex(0xffd24a), hex(0xff5ab0), hex(0x5ad0ff), hex(0xb08aff)};
        // Opacity varies from light to light, and the blur grows with the radius, so large lights
        // look further out of focus than small ones.
        r.fill(shapes::circle(x, y, radius),
               withAlpha(colors[i % 4], 0.08f + 0.1f * hashUnit(static_cast<uint32_t>(i), 4, 31)),
               radius * 0.4f);
    }
    r.fill(shapes::box(0, h - 300, w, h),
           vertical(h - 300, h, {{0, hex(0x000000, 0)}, {1, hex(0x000000, 0.5f)}}));
    // The darkening starts at 0.6 of 1920, which is 1152 from the centre. It therefore touches the
    // left and right sides and the corners but not the middle of the top edge, only 720 away.
    r.fill(shapes::everywhere(w, h),
           radial(w / 2, h / 2, w * 0.75f, {{0.6f, hex(0x000000, 0)}, {1, hex(0x000000, 0.5f)}}));
    return r;
}

// The circle and pointer layers set no clip and need no finish, while the base runs the full
// backdrop and finish without the disc. Base has the tile's size; the other two have canvases of
// their own.
SdfRaster wheelLayer(WheelLayer layer) {
    switch (layer) {
        case WheelLayer::Base: {
            SdfRaster r(static_cast<int>(kW), static_cast<int>(kH));
            wheelBackdrop(r);
            wheelSparkles(r);
            tileFinish(r);
            return r;
        }
        case WheelLayer::Circle: {
            SdfRaster r(320, 320);
            wheelDisc(r, 160, 160);
            return r;
        }
        case WheelLayer::Pointer: {
            SdfRaster r(64, 64);
            wheelPointer(r, 32, 8);
            return r;
        }
    }
    // Reached only by a value outside the three layers, which yields a blank 1 by 1 canvas.
    return SdfRaster(1, 1);
}

// Names must match exactly, including capitals. An unknown name raises no error: the 600 by 400
// canvas comes back with nothing painted on it.
SdfRaster tile(const std::string& name, const Fonts& fonts) {
    SdfRaster r(static_cast<int>(kW), static_cast<int>(kH));
    if (name == "Poker")
        poker(r, fonts);
    else if (name == "Tournament")
        tournament(r, fonts);
    else if (name == "SlotFruit")
        machineTile(r, fonts, true);
    else if (name == "SlotOcean")
        machineTile(r, fonts, false);
    else if (name == "BlackJack")
        blackjack(r, fonts);
    else if (name == "BlackJackClassic")
        blackjackClassic(r, fonts);
    else if (name == "Baccarat")
        baccarat(r, fonts);
    else if (name == "Mini777")
        mini777(r, fonts);
    else if (name == "Wheel")
        wheel(r, fonts);
    else if (name == "FreeCoin")
        freeCoin(r, fonts);
    return r;
}

}  // namespace lobby
