/*
 * Paints six fixed city pictures, each by handing scene() a palette, a seed, a sun and a callback
 * for the landmark. scene() stacks its layers from back to front on one raster, so a later layer
 * hides what it overlaps. One Dice object runs through the stars, both rows of towers and the
 * water, so a changed number of draws in one layer shifts the random details of the layers after
 * it. The landmarks take no dice and can be changed without moving anything else. cities() hands
 * out the functions for the caller to run.
 */
#include "CityArt.h"

#include <cmath>
#include <cstdint>
#include <functional>

namespace cityart {
namespace {

using sdfart::hex;
using sdfart::Rgba;
using sdfart::SdfRaster;
using sdfart::SdfShape;
namespace shapes = sdfart::shapes;

constexpr float W = kWidth;
constexpr float H = kHeight;
// Height of the waterline. y grows downward, so land lies at smaller values and building heights
// are subtracted from this one.
constexpr float kWater = 214;
// The clip in scene() and the border in frame() both round their corners with this radius. They
// must agree, or the border would no longer follow the edge of the picture.
constexpr float kCorner = 26;

// The cities fill this by position with ten numbers of one type, so swapping two fields recolours
// them all without a compile error.
struct Palette {
    unsigned skyTop, skyMid, skyLow;
    unsigned sun;
    unsigned far, nearTop, nearLow;
    unsigned window;
    unsigned waterTop, waterLow;
};

// A small deterministic generator, so every run draws the same skyline.
class Dice {
  public:
    explicit Dice(std::uint32_t seed) : state(seed * 2654435761u + 1) {}
    // The low eight bits are dropped because they are the weakest in a generator of this kind. The
    // remaining 24 fit a float exactly, so the result is at least 0 and below 1.
    float next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float between(float a, float b) { return a + (b - a) * next(); }

  private:
    std::uint32_t state;
};

// The gradient is tied to picture heights 60 to 214, not to the shape, so a landmark and the
// towers beside it match in shade at the same height.
sdfart::Paint nearPaint(const Palette& p) {
    return sdfart::vertical(60, kWater, {{0, hex(p.nearTop)}, {1, hex(p.nearLow)}});
}

void sky(SdfRaster& r, const Palette& p, float sunX, float sunY, float sunR) {
    r.fill(shapes::everywhere(W, H),
           sdfart::vertical(0, kWater,
                            {{0, hex(p.skyTop)}, {0.6f, hex(p.skyMid)}, {1, hex(p.skyLow)}}));
    r.glow(shapes::circle(sunX, sunY, sunR), hex(p.sun), sunR * 2.2f, 0.55f);
    r.fill(shapes::circle(sunX, sunY, sunR), hex(p.sun));
}

void stars(SdfRaster& r, Dice& dice, int count) {
    for (int i = 0; i < count; ++i) {
        const float x = dice.between(10, W - 10);
        const float y = dice.between(8, 110);
        r.fill(shapes::circle(x, y, dice.between(0.6f, 1.5f)), hex(0xffffff), 0,
               dice.between(0.35f, 0.9f));
    }
}

// A row of towers from left to right, heights drawn between low and high, each with a
// grid of windows of which some are lit.
void skyline(SdfRaster& r, Dice& dice, float low, float high, const sdfart::Paint& body,
             unsigned window, float litShare) {
    float x = -6;
    while (x < W + 6) {
        const float width = dice.between(22, 48);
        const float top = kWater - dice.between(low, high);
        // The tower is 3 narrower than its slot, which leaves the gap to the next one. Its foot
        // goes 2 below the waterline, where water() later hides the rounded corners.
        const SdfShape tower = shapes::box(x, top, x + width - 3, kWater + 2, 1.5f);
        r.fill(tower, body);
        // A tower of height 16 or less has no windows, since the first row would already be too
        // near the water. Width 22 gives two columns, at x + 5 and x + 12; width 48 gives five.
        for (float wy = top + 8; wy < kWater - 8; wy += 9) {
            for (float wx = x + 5; wx < x + width - 9; wx += 7) {
                // Each window costs one draw and a lit one a second, so changing litShare also
                // changes the towers and reflections that follow.
                if (dice.next() < litShare)
                    r.fill(shapes::box(wx, wy, wx + 3.2f, wy + 4.5f), hex(window), 0,
                           dice.between(0.55f, 1));
            }
        }
        x += width;
    }
}

// The reflections are random streaks, not a mirror image of the scene. This must run after the
// landmark and the near towers, because its fill cuts off whatever hangs below the waterline.
void water(SdfRaster& r, const Palette& p, Dice& dice) {
    r.fill(shapes::box(0, kWater, W, H),
           sdfart::vertical(kWater, H, {{0, hex(p.waterTop)}, {1, hex(p.waterLow)}}));
    for (int i = 0; i < 70; ++i) {
        const float y = dice.between(kWater + 4, H - 6);
        const float x = dice.between(0, W);
        const float length = dice.between(8, 34);
        // Every third streak takes the sun's colour, 24 of the 70. The last factor weakens streaks
        // further down: about 0.96 at y = 218 and 0.45 at y = 274.
        r.fill(shapes::capsule(x, y, x + length, y, 0.9f), hex(i % 3 == 0 ? p.sun : p.window), 0,
               dice.between(0.2f, 0.55f) * (1 - (y - kWater) / (H - kWater) * 0.6f));
    }
    r.fill(shapes::box(0, kWater - 1, W, kWater + 1.5f), hex(p.window), 0, 0.35f);
}

void frame(SdfRaster& r) {
    const SdfShape card = shapes::box(3, 3, W - 3, H - 3, kCorner);
    r.fill(card.outline(5),
           sdfart::vertical(0, H, {{0, hex(0xffe7a0)}, {0.5f, hex(0xd19a2c)}, {1, hex(0x8a5a12)}}));
    r.fill(card.grown(-4).outline(1.2f), hex(0x2a1606), 0, 0.6f);
}

// Sky, far skyline, the city's own landmark and near skyline, water, frame.
SdfRaster scene(const Palette& p, std::uint32_t seed, float sunX, float sunY, float sunR,
                const std::function<void(SdfRaster&, const Palette&)>& landmark, float nearLow,
                float nearHigh) {
    SdfRaster r(kWidth, kHeight);
    Dice dice(seed);
    // Holds all layers inside the rounded card. It has to be cleared before frame(), or any part
    // of the border outside the card would be lost.
    r.setClip(shapes::box(3, 3, W - 3, H - 3, kCorner));
    sky(r, p, sunX, sunY, sunR);
    stars(r, dice, 40);
    skyline(r, dice, 40, 95, sdfart::solid(hex(p.far)), p.window, 0.12f);
    landmark(r, p);
    skyline(r, dice, nearLow, nearHigh, nearPaint(p), p.window, 0.35f);
    water(r, p, dice);
    r.clearClip();
    frame(r);
    return r;
}

// The colour goes into the halo alone and the shape itself is white. The halo must come first, or
// it would tint the white.
void neonGlow(SdfRaster& r, const SdfShape& shape, unsigned color) {
    r.glow(shape, hex(color), 9, 0.8f);
    r.fill(shape, hex(0xffffff));
}

SdfRaster lasVegas() {
    const Palette p{0x1a0b3d, 0x7a2a78, 0xff8a4c, 0xffd27a, 0x2b1846,
                    0x341a52, 0x12081f, 0xffd86b, 0x2a0f3f, 0x0b0418};
    return scene(
        p, 11, 380, 150, 30,
        [](SdfRaster& r, const Palette& pal) {
            // The tall tower with its pod and spire.
            const float cx = 150;
            r.fill(
                shapes::polygon({{cx - 9, kWater}, {cx - 4, 70}, {cx + 4, 70}, {cx + 9, kWater}}),
                nearPaint(pal));
            // The pod covers the narrow top of the shaft at y = 70, and the spire drawn next runs
            // down into it to y = 60, so no gap shows.
            r.fill(shapes::ellipse(cx, 68, 20, 9) | shapes::box(cx - 14, 58, cx + 14, 66, 4),
                   nearPaint(pal));
            r.fill(shapes::box(cx - 1.5f, 22, cx + 1.5f, 60), hex(pal.nearTop));
            r.glow(shapes::circle(cx, 22, 2), hex(0xff3b3b), 6, 1);
            for (float x = cx - 14; x <= cx + 12; x += 6)
                r.fill(shapes::box(x, 64, x + 3, 67), hex(pal.window));
            // A neon star sign.
            neonGlow(r, shapes::star(300, 96, 5, 20, 8, -1.5708f).outline(2.2f), 0xff3fb4);
            neonGlow(r, shapes::ring(300, 96, 27, 2), 0x38e1ff);
        },
        30, 80);
}

SdfRaster macau() {
    const Palette p{0x081a33, 0x1f4f7a, 0xf0a35a, 0xfff0c0, 0x16304a,
                    0x1c2f45, 0x070e18, 0xffcf5a, 0x0d2238, 0x040a14};
    return scene(
        p, 23, 90, 120, 22,
        [](SdfRaster& r, const Palette& pal) {
            // The lotus tower: a golden bulb on a flared base.
            const float cx = 260;
            // The ellipse spans y = 34 to 150, and the box cuts it flat at 40, where the mast
            // drawn later ends.
            const SdfShape bulb =
                shapes::ellipse(cx, 92, 26, 58) & shapes::box(cx - 30, 40, cx + 30, 150);
            const SdfShape base = shapes::polygon(
                {{cx - 50, kWater}, {cx - 20, 140}, {cx + 20, 140}, {cx + 50, kWater}});
            r.glow(bulb, hex(0xffc14a), 14, 0.6f);
            r.fill(bulb, sdfart::linear(
                             cx - 26, 0, cx + 26, 0,
                             {{0, hex(0x8a5a10)}, {0.45f, hex(0xffe39a)}, {1, hex(0x9a6410)}}));
            // Nine ribs run from the ellipse's outline down to one point at (cx, 150): a = 0
            // starts at (260, 34), a = 1.2 near (284, 71). The limit is 1.21 because adding 0.3
            // repeatedly in floats may land slightly past 1.2.
            for (float a = -1.2f; a <= 1.21f; a += 0.3f)
                r.fill(shapes::capsule(cx + 26 * std::sin(a), 92 - 58 * std::cos(a), cx, 150, 0.8f),
                       hex(0x6b420a), 0, 0.7f);
            r.fill(base, sdfart::vertical(140, kWater, {{0, hex(0xffd36b)}, {1, hex(0x7a4c0c)}}));
            r.fill(shapes::box(cx - 3, 20, cx + 3, 40, 2), hex(0xffe39a));
            // The bridge across the bay.
            r.fill(shapes::ring(60, kWater + 80, 110, 3) & shapes::box(0, 0, W, kWater),
                   hex(pal.nearTop));
        },
        20, 60);
}

// The hills hide the whole far row: their ridge stays at y = 110 or higher up, while the tallest
// far tower reaches 119. That row's draws still decide how the near towers and the water turn out.
SdfRaster monteCarlo() {
    const Palette p{0x0e2a4d, 0x3f6fa0, 0xf7c27a, 0xfff4d0, 0x28456a,
                    0x23384f, 0x0b1522, 0xffe08a, 0x0f3556, 0x061527};
    return scene(
        p, 37, 110, 130, 26,
        [](SdfRaster& r, const Palette& pal) {
            // Hills behind the harbour and the domed casino in front of them.
            r.fill(shapes::polygon({{0, kWater},
                                    {0, 110},
                                    {90, 70},
                                    {190, 105},
                                    {300, 60},
                                    {420, 95},
                                    {480, 80},
                                    {480, kWater}}),
                   sdfart::vertical(60, kWater, {{0, hex(0x24453a)}, {1, hex(0x0d1a16)}}));
            const float cx = 240;
            const SdfShape hall = shapes::box(cx - 70, 150, cx + 70, kWater, 2);
            r.fill(hall, sdfart::vertical(150, kWater, {{0, hex(0xf3e2c0)}, {1, hex(0x9c8462)}}));
            for (float dx : {-58.f, 58.f}) {
                r.fill(shapes::box(cx + dx - 10, 122, cx + dx + 10, 152), hex(0xe8d4ae));
                // A circle cut at its own centre line leaves the upper half, a dome that sits
                // flush on the turret. The central dome works likewise.
                r.fill(shapes::circle(cx + dx, 122, 10) & shapes::box(0, 0, W, 122), hex(0x4f8a7a));
            }
            r.fill(shapes::circle(cx, 150, 26) & shapes::box(0, 0, W, 150), hex(0x5a9a88));
            for (float x = cx - 60; x <= cx + 52; x += 16)
                r.fill(shapes::box(x, 168, x + 8, 196, 3), hex(pal.window));
            // Yachts in the harbour.
            for (float x : {60.f, 130.f, 360.f, 420.f}) {
                // The hull reaches 4 below the waterline and water() cuts that off. The masts rise
                // 40 and the near towers at most 30, so the mastheads stay in view.
                r.fill(shapes::polygon({{x - 22, kWater - 4},
                                        {x + 22, kWater - 4},
                                        {x + 14, kWater + 4},
                                        {x - 16, kWater + 4}}),
                       hex(0xf4f4f4));
                r.fill(shapes::box(x - 1, kWater - 40, x + 1, kWater - 4), hex(0xdddddd));
                r.fill(shapes::triangle(x + 2, kWater - 38, x + 2, kWater - 8, x + 18, kWater - 8),
                       hex(0xffffff), 0, 0.9f);
            }
        },
        10, 30);
}

SdfRaster atlanticCity() {
    const Palette p{0x20123f, 0x8d3d6a, 0xffa35c, 0xffe0a0, 0x3a2450,
                    0x2e1d44, 0x100818, 0xffd070, 0x2c1840, 0x0c0616};
    // The sun's centre is 18 above the water and its radius is 40, so water() covers the lower
    // part and the sun appears to be setting.
    return scene(
        p, 41, 250, 196, 40,
        [](SdfRaster& r, const Palette& pal) {
            // The pier with its big wheel.
            const float cx = 360, cy = 120, radius = 62;
            r.fill(shapes::box(250, kWater - 16, W, kWater - 10), hex(pal.nearTop));
            for (float x = 256; x < W; x += 22)
                r.fill(shapes::box(x, kWater - 12, x + 3, kWater + 3), hex(pal.nearTop));
            r.fill(shapes::triangle(cx, cy, cx - 36, kWater - 14, cx + 36, kWater - 14).outline(4),
                   hex(pal.nearTop));
            for (int i = 0; i < 16; ++i) {
                const float a = static_cast<float>(i) * 3.14159265f / 8;
                r.fill(shapes::capsule(cx, cy, cx + radius * std::cos(a), cy + radius * std::sin(a),
                                       1),
                       hex(0xffd9f0), 0, 0.8f);
                r.glow(shapes::circle(cx + radius * std::cos(a), cy + radius * std::sin(a), 3.5f),
                       hex(i % 2 ? 0xff4fa8 : 0x5ad8ff), 6, 0.9f);
                r.fill(shapes::circle(cx + radius * std::cos(a), cy + radius * std::sin(a), 3.5f),
                       hex(0xffffff));
            }
            neonGlow(r, shapes::ring(cx, cy, radius, 1.6f), 0xff4fa8);
            r.fill(shapes::circle(cx, cy, 6), hex(0xffe0a0));
        },
        20, 70);
}

// The beams rise from the roof because a negative sine reduces y. At a length of 320 they end
// outside the card, where the clip cuts them.
SdfRaster singapore() {
    const Palette p{0x05142b, 0x144a6e, 0x3fa0a8, 0xe8fbff, 0x123150,
                    0x102a40, 0x050d16, 0xaef2ff, 0x0a2a44, 0x03101c};
    return scene(
        p, 53, 80, 60, 16,
        [](SdfRaster& r, const Palette& pal) {
            // Three towers joined by the ship-shaped garden on their roofs.
            for (float x : {200.f, 250.f, 300.f}) {
                r.fill(shapes::polygon(
                           {{x - 14, kWater}, {x - 10, 76}, {x + 10, 76}, {x + 16, kWater}}),
                       nearPaint(pal));
                for (float y = 84; y < kWater - 6; y += 7)
                    r.fill(shapes::box(x - 9, y, x + 9, y + 2), hex(pal.window), 0, 0.45f);
            }
            r.fill(shapes::polygon({{176, 72}, {340, 66}, {336, 76}, {180, 78}}), hex(0x1e3a52));
            r.glow(shapes::capsule(180, 72, 336, 70, 2), hex(0x7ee8ff), 8, 0.7f);
            // The lit wheel far behind.
            r.fill(shapes::ring(410, 120, 40, 2.5f), hex(0x7ee8ff), 0, 0.8f);
            // Laser beams from the roof garden.
            for (float a : {-1.1f, -1.5f, -1.9f})
                r.fill(
                    shapes::capsule(250, 70, 250 + 320 * std::cos(a), 70 + 320 * std::sin(a), 1.2f),
                    hex(0x7ee8ff), 2, 0.35f);
        },
        30, 85);
}

SdfRaster paris() {
    const Palette p{0x0d1030, 0x3c3a78, 0xd88a9a, 0xfff6e0, 0x272a52,
                    0x22244a, 0x0a0b1e, 0xffe3a0, 0x141a3e, 0x05060f};
    return scene(
        p, 67, 400, 70, 20,
        [](SdfRaster& r, const Palette& pal) {
            (void)pal;
            // The tower: tapering legs, an arch between them, two platforms and lattice.
            const float cx = 190;
            const SdfShape legs = shapes::polygon({{cx - 58, kWater},
                                                   {cx - 16, 120},
                                                   {cx - 6, 40},
                                                   {cx + 6, 40},
                                                   {cx + 16, 120},
                                                   {cx + 58, kWater}});
            // The centre lies 4 below the waterline, so the arch is open at the bottom and peaks
            // at y = 178.
            const SdfShape arch = shapes::ellipse(cx, kWater + 4, 34, 40);
            const SdfShape tower = legs - arch;
            r.glow(tower, hex(0xffc46a), 10, 0.5f);
            r.fill(tower, sdfart::vertical(40, kWater, {{0, hex(0xffd98a)}, {1, hex(0x8a5a1c)}}));
            // The bars are wider than the tower; the intersection trims them to its outline and
            // keeps the arch empty.
            for (float y = 60; y < kWater - 8; y += 10)
                r.fill(shapes::box(cx - 60, y, cx + 60, y + 1.2f) & tower, hex(0x5a3410), 0, 0.6f);
            r.fill(shapes::box(cx - 24, 120, cx + 24, 126, 1), hex(0xffe7a8));
            r.fill(shapes::box(cx - 14, 80, cx + 14, 85, 1), hex(0xffe7a8));
            r.fill(shapes::box(cx - 1.5f, 18, cx + 1.5f, 42), hex(0xffe7a8));
            r.glow(shapes::circle(cx, 18, 2), hex(0xffffff), 8, 1);
        },
        15, 45);
}

}  // namespace

// The functions are stored, not called, so no picture is painted until the caller uses draw. Each
// name becomes the name of a file.
std::vector<City> cities() {
    return {{"AtlanticCity", atlanticCity}, {"LasVegas", lasVegas},   {"Macau", macau},
            {"MonteCarlo", monteCarlo},     {"Singapore", singapore}, {"Paris", paris}};
}

}  // namespace cityart
