/*
 * Paints the still artwork around the reels of two slot machines, one fruit and one ocean:
 * backdrops, reel frame, the panel behind the reels, win plates and a paytable board. Each public
 * function makes its own raster, paints it and returns it by value, and no mutable state is shared
 * between calls. Within a picture the order of the calls is the stacking order, since later fills
 * cover earlier ones, so shadows and glows come first and highlights and vignettes last. The frame
 * and the reel panel take their size and window outline from the same constants, so the two images
 * line up.
 */
#include "SlotCabinets.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ArtNoise.h"
#include "SdfPath.h"

namespace cabinets {

namespace {

using namespace sdfart;
using namespace motifs;
constexpr float kPi = std::numbers::pi_v<float>;

// Colours for the frame and the reel panel. The backgrounds, plates and paytable carry their own
// literals, so a change here does not reach them.
struct Theme {
    Rgba deep, mid, light, accent;
};

// Any machine other than Fruit gets the ocean colours, the same fallback that background() uses.
Theme themeOf(Machine machine) {
    if (machine == Machine::Fruit)
        return {hex(0x2a0630), hex(0x7a1450), hex(0xff5a8a), hex(0xffc83a)};
    return {hex(0x021a3a), hex(0x0a4a8a), hex(0x3fd8ff), hex(0x7affe0)};
}

// Covers the full canvas, for base gradients, textures and vignettes that have no edge of their
// own.
SdfShape whole(const SdfRaster& r) {
    return shapes::everywhere(static_cast<float>(r.width()), static_cast<float>(r.height()));
}

// Bulbs at even indices are lit and the others are dimmed to 0.55 of the colour, so the order of
// the points decides the pattern.
void bulbs(SdfRaster& r, const std::vector<Point>& points, float radius, Rgba color) {
    for (size_t i = 0; i < points.size(); ++i) {
        const Point p = points[i];
        const bool lit = i % 2 == 0;
        const Rgba c = lit ? color : shade(color, 0.55f);
        // The halo goes down before the socket and the glass, so both stay crisp on top of it. The
        // highlight is set 0.3 of a radius up and to the left, which makes the bulb look round.
        if (lit)
            r.glow(shapes::circle(p.x, p.y, radius), withAlpha(color, 0.55f), radius * 2.2f);
        r.fill(shapes::circle(p.x, p.y, radius + 2), hex(0x2a1404));
        r.fill(shapes::circle(p.x, p.y, radius),
               radial(p.x - radius * 0.3f, p.y - radius * 0.3f, radius * 1.4f,
                      {{0, hex(0xffffff)}, {0.4f, c}, {1, shade(c, 0.6f)}}));
    }
}

// The sizes here repeat those of the raster made in background(), so both places must change
// together.
void fruitBackground(SdfRaster& r) {
    const float w = 2560;
    const float h = 1440;
    r.fill(whole(r), radial(w / 2, h * 0.42f, w * 0.62f,
                            {{0, hex(0x9a1a5a)}, {0.45f, hex(0x5a0a3a)}, {1, hex(0x1a0420)}}));
    rays(r, w / 2, h * 0.42f, w * 0.7f, 24, hex(0xff7ab0, 0.12f));
    // A diamond lattice like upholstered cabinet walls.
    r.fill(whole(r), [](float x, float y, float) {
        // The sums x + y and x - y run along the two diagonals, and each repeats every 160 units.
        // The nearest cell edge in either direction gives the seam distance: x + y = 163 leaves u
        // = 3 / 160, about 0.019, which is below 0.03 and so is darkened.
        const float u = std::fmod(std::abs(x + y), 160.f) / 160.f;
        // The difference x - y can fall to about -1440. Adding 4000 keeps it positive, so abs()
        // does not mirror the pattern along a diagonal, and as 4000 is 25 times 160 the seams stay
        // where they were.
        const float v = std::fmod(std::abs(x - y + 4000), 160.f) / 160.f;
        const float seam = std::min(std::min(u, 1 - u), std::min(v, 1 - v));
        return hex(0x000000, seam < 0.03f ? 0.22f : 0.0f);
    });
    // The curtains are centred at x = 100 and x = 2460, each 180 wide. The top band and the floor
    // are painted later and overlap their ends.
    for (const float side : {-1.f, 1.f}) {
        // Curtains of light at the sides and a marquee arc of bulbs.
        const float x = w / 2 + side * 1180;
        r.fill(shapes::box(x - 90, 0, x + 90, h), linear(x - 90, 0, x + 90, 0,
                                                         {{0, hex(0x3a0420, 0.9f)},
                                                          {0.5f, hex(0xc02060, 0.9f)},
                                                          {1, hex(0x3a0420, 0.9f)}}));
        std::vector<Point> column;
        for (int i = 0; i < 14; ++i)
            column.push_back({x, 70 + static_cast<float>(i) * 100});
        bulbs(r, column, 16, hex(0xffd24a));
    }
    std::vector<Point> arc;
    // Gives 27 bulbs from x = 180 to x = 2380. As y grows downwards, the row hangs lowest in the
    // middle: i = 13 gives t = 0.5 and the point (1280, 100). With radius 18 and a 2 pixel socket
    // it ends at 120, just clear of the gold strip at 124.
    for (int i = 0; i <= 26; ++i) {
        const float t = static_cast<float>(i) / 26;
        arc.push_back({180 + t * 2200, 60 + 40 * std::sin(t * kPi)});
    }
    r.fill(shapes::box(0, 0, w, 130), vertical(0, 130, {{0, hex(0x1a0210)}, {1, hex(0x4a0a2a)}}));
    r.fill(shapes::box(0, 124, w, 134), gold(124, 134));
    bulbs(r, arc, 18, hex(0xffe27a));
    // Floor of the cabinet, where the controls sit.
    r.fill(shapes::box(0, h - 250, w, h),
           vertical(h - 250, h, {{0, hex(0x3a0622)}, {1, hex(0x12020a)}}));
    // Painted after the floor and straddling its top edge by a few pixels, so the trim hides the
    // join.
    r.fill(shapes::box(0, h - 256, w, h - 246), gold(h - 256, h - 246));
    // Scattered fruit glints in the distance.
    for (int i = 0; i < 40; ++i) {
        // The second argument differs for position, size and strength, so these do not follow one
        // another. A hash of 1 would put a glint at y = 1160, still above the floor, which starts
        // at 1190.
        const float x = hashUnit(static_cast<uint32_t>(i), 1, 7) * w;
        const float y = 160 + hashUnit(static_cast<uint32_t>(i), 2, 7) * (h - 440);
        sparkle(r, x, y, 8 + hashUnit(static_cast<uint32_t>(i), 3, 7) * 18,
                0.25f + 0.4f * hashUnit(static_cast<uint32_t>(i), 4, 7));
    }
    // The vignette comes last so that it darkens the whole scene. It is clear out to 0.55 of its
    // radius, 1056 pixels from the centre.
    r.fill(whole(r),
           radial(w / 2, h / 2, w * 0.75f, {{0.55f, hex(0x000000, 0)}, {1, hex(0x000000, 0.55f)}}));
}

// Builds the blade from 31 points running upwards from the root. The seed is used as a phase in
// radians, so neighbouring plants bend differently.
void seaweed(SdfRaster& r, float x, float bottom, float height, float sway, uint32_t seed) {
    std::vector<Point> spine;
    for (int i = 0; i <= 30; ++i) {
        const float t = static_cast<float>(i) / 30;
        // The sideways swing is multiplied by t, so the root stays fixed at x and the tip moves
        // furthest.
        spine.push_back(
            {x + std::sin(t * 5 + static_cast<float>(seed)) * sway * t, bottom - t * height});
    }
    const SdfShape blade = tube(spine, 26, 6);
    r.fill(blade.grown(4), hex(0x02200e, 0.9f));
    r.fill(blade, linear(x - 30, 0, x + 30, 0,
                         {{0, hex(0x1a6a2a)}, {0.5f, hex(0x3fb84a)}, {1, hex(0x135a20)}}));
}

// Layers run from far to near: water, light, sand, weeds, coral, bubbles. Like the fruit scene, it
// assumes a canvas of 2560 x 1440.
void oceanBackground(SdfRaster& r) {
    const float w = 2560;
    const float h = 1440;
    r.fill(whole(r),
           vertical(0, h, {{0, hex(0x1aa0d8)}, {0.35f, hex(0x0a5a9a)}, {1, hex(0x021a3a)}}));
    // Shafts of sunlight from the surface.
    for (int i = 0; i < 9; ++i) {
        const float x =
            200 + static_cast<float>(i) * 280 + hashUnit(static_cast<uint32_t>(i), 1, 3) * 120;
        // Each shaft leans to the right and widens from 100 pixels at the top to 280 at the
        // bottom. It starts above the canvas so that its top edge is out of sight.
        const SdfShape shaft =
            shapes::polygon({{x - 40, -10}, {x + 60, -10}, {x + 360, h}, {x + 80, h}});
        r.fill(shaft, vertical(0, h, {{0, hex(0xcff8ff, 0.22f)}, {1, hex(0xcff8ff, 0)}}), 30);
    }
    // Caustic ripples near the surface.
    r.fill(shapes::box(0, 0, w, 360), [](float x, float y, float) {
        // Thin lines appear where the noise passes close to 0.5, like contours on a map. Dividing
        // x by more than y stretches them sideways. The alpha falls to zero at y = 360, so the
        // lower edge of the box does not show; at y = 180 a line has 0.07.
        const float n = fractalNoise(x / 140, y / 60, 3, 11);
        const float line = std::abs(n - 0.5f) < 0.03f ? 1.f : 0.f;
        return hex(0xe8fdff, line * 0.14f * (1 - y / 360));
    });
    // Sand and rocks.
    SdfPath sand;
    sand.moveTo(0, h - 210);
    // Nine curves of 320 pixels carry the surface to x = 2880, past the right edge. Their control
    // points alternate between y = 1190 and y = 1250, while each curve ends at 1240, which gives a
    // rise followed by a dip.
    for (int i = 0; i <= 8; ++i)
        sand.quadTo(static_cast<float>(i) * 320 + 160, h - 250 + (i % 2) * 60,
                    static_cast<float>(i + 1) * 320, h - 200);
    sand.lineTo(w, h).lineTo(0, h).close();
    r.fill(sand.shape(), [](float x, float y, float) {
        const float n = fractalNoise(x / 40, y / 40, 3, 5);
        // The gradient runs from y = 1200 to the bottom at 1440, and the noise then varies the
        // brightness around it as grain.
        return shade(sampleStops({{0, hex(0xe8c88a)}, {1, hex(0x8a6a3a)}}, (y - 1200) / 240),
                     0.9f + 0.2f * n);
    });
    for (int i = 0; i < 12; ++i) {
        const float x = hashUnit(static_cast<uint32_t>(i), 5, 9) * w;
        const bool left = i % 2 == 0;
        // Even indices stand on the left and odd ones on the right, stepping inwards: 0 is at x =
        // 60, 1 at x = 2476 and 10 at x = 300. This leaves the middle of the picture open.
        seaweed(r, left ? 60 + static_cast<float>(i) * 24 : w - 60 - static_cast<float>(i) * 24,
                h - 150, 380 + hashUnit(static_cast<uint32_t>(i), 6, 9) * 420, 70,
                static_cast<uint32_t>(i));
        (void)x;
    }
    for (const auto& [x, y, radius, color] : {std::tuple{360.f, 1230.f, 150.f, hex(0xff6a7a)},
                                              std::tuple{2200.f, 1230.f, 170.f, hex(0xff9a3a)},
                                              std::tuple{2420.f, 1210.f, 120.f, hex(0xc05ad8)},
                                              std::tuple{150.f, 1220.f, 110.f, hex(0xffd24a)}}) {
        // Disc, branches and twigs are joined into one shape before painting, so the outline
        // follows the whole coral and does not cut across it where the parts meet.
        SdfShape coral = shapes::circle(x, y, radius * 0.3f);
        for (int k = 0; k < 5; ++k) {
            // An angle of -pi/2 points up, because y grows downwards. The five branches fan out in
            // steps of 0.42 radians: k = 2 is upright, and k = 0 and k = 4 lean 0.84 to either
            // side.
            const float a = -kPi / 2 + (static_cast<float>(k) - 2) * 0.42f;
            const Point tip{x + std::cos(a) * radius, y + std::sin(a) * radius};
            const Point mid{x + std::cos(a) * radius * 0.55f, y + std::sin(a) * radius * 0.55f};
            coral = coral | tube({{x, y}, mid, tip}, 16, 8);
            // One twig leaves each branch at 0.55 of its length, turned by 0.6 radians to
            // alternating sides.
            const float b = a + (k % 2 == 0 ? 0.6f : -0.6f);
            coral =
                coral |
                tube({mid,
                      {mid.x + std::cos(b) * radius * 0.4f, mid.y + std::sin(b) * radius * 0.4f}},
                     9, 6);
        }
        sticker(r, coral,
                radial(x, y - radius * 0.6f, radius * 1.4f,
                       {{0, shade(color, 1.4f)}, {1, shade(color, 0.6f)}}),
                hex(0x1a0a14), 4, 10, 0.3f);
    }
    for (int i = 0; i < 60; ++i) {
        const float x = hashUnit(static_cast<uint32_t>(i), 1, 21) * w;
        const float y = 200 + hashUnit(static_cast<uint32_t>(i), 2, 21) * (h - 450);
        const float radius = 4 + hashUnit(static_cast<uint32_t>(i), 3, 21) * 14;
        r.fill(shapes::ring(x, y, radius, 2.5f), hex(0xdff8ff, 0.45f));
        r.fill(shapes::circle(x - radius * 0.35f, y - radius * 0.35f, radius * 0.25f),
               hex(0xffffff, 0.6f));
    }
    // A translucent dark band over the bottom 256 pixels. It comes after the scene, so sand, coral
    // and weeds are dimmed but still show through.
    r.fill(shapes::box(0, h - 256, w, h),
           vertical(h - 256, h, {{0, hex(0x02152e, 0.55f)}, {1, hex(0x010a18, 0.95f)}}));
    r.fill(whole(r),
           radial(w / 2, h / 2, w * 0.75f, {{0.55f, hex(0x000000, 0)}, {1, hex(0x000420, 0.5f)}}));
}

// Shared by frame() and reelWindow(). The opening runs from (44, 40) to (1596, 820), so it
// measures 1552 x 780.
constexpr float kFrameW = 1640;
constexpr float kFrameH = 860;
constexpr float kWindowLeft = 44;
constexpr float kWindowTop = 40;

SdfShape windowShape() {
    return shapes::box(kWindowLeft, kWindowTop, kFrameW - kWindowLeft, kFrameH - kWindowTop, 18);
}

}  // namespace

SdfRaster background(Machine machine) {
    SdfRaster r(2560, 1440);
    if (machine == Machine::Fruit)
        fruitBackground(r);
    else
        oceanBackground(r);
    return r;
}

// The border is the outer plate minus the window, which keeps the gold out of the opening where
// the reels show.
SdfRaster frame(Machine machine) {
    const Theme theme = themeOf(machine);
    SdfRaster r(static_cast<int>(kFrameW), static_cast<int>(kFrameH));
    const SdfShape outer = shapes::box(6, 4, kFrameW - 6, kFrameH - 8, 44);
    const SdfShape border = outer - windowShape();
    r.shadow(border, 0, 8, 12, 0.6f);
    r.fill(border.grown(3), hex(0x1a0c02));
    r.fill(border, bevel(border, gold(0, kFrameH), 14, 0.7f));
    // Intersecting with the border keeps the groove from running into the window.
    const SdfShape groove = shapes::box(22, 20, kFrameW - 22, kFrameH - 22, 32).outline(6) & border;
    r.fill(groove, withAlpha(shade(theme.deep, 0.8f), 0.45f));
    // Inner lip in the machine's colour.
    const SdfShape lip = windowShape().grown(7) - windowShape();
    // The lip is a ring 7 pixels wide just outside the opening, so it takes no room from the
    // reels.
    r.fill(lip, vertical(kWindowTop, kFrameH - kWindowTop, {{0, theme.light}, {1, theme.mid}}));
    // Rivets and corner jewels.
    for (int i = 0; i < 16; ++i) {
        // The last rivet lands at 120 + 15 * 93.3 = 1519.5, which matches the 120 pixel margin on
        // the left to within half a pixel.
        const float x = 120 + static_cast<float>(i) * 93.3f;
        for (const float y : {20.f, kFrameH - 22}) {
            r.fill(shapes::circle(x, y, 6),
                   radial(x - 2, y - 2, 8, {{0, hex(0xffffff)}, {1, hex(0xb8801a)}}));
        }
    }
    for (const auto& [x, y] :
         {std::pair{34.f, 32.f}, std::pair{kFrameW - 34, 32.f}, std::pair{34.f, kFrameH - 34},
          std::pair{kFrameW - 34, kFrameH - 34}})
        gem(r, x, y, 22, machine == Machine::Fruit ? hex(0xe0203a) : hex(0x2ad0ff));
    // A soft inner shadow over the reels' edges.
    const SdfShape window = windowShape();
    r.fill(window, [window](float x, float y, float) {
        // The distance is negative inside a shape, so it is negated to give the depth. Squaring t
        // makes the shadow drop quickly: alpha is 0.55 at the edge, about 0.14 at 17 pixels and
        // zero from 34 onwards.
        const float depth = -window.distance(x, y);
        const float t = 1 - std::clamp(depth / 34.f, 0.f, 1.f);
        return hex(0x000000, 0.55f * t * t);
    });
    return r;
}

// Painted on the same canvas as the frame. The closing gradient darkens the top and bottom 18
// percent, about 140 pixels each, and comes after the columns and dividers so that they fade with
// it.
SdfRaster reelWindow(Machine machine) {
    const Theme theme = themeOf(machine);
    SdfRaster r(static_cast<int>(kFrameW), static_cast<int>(kFrameH));
    // Four pixels larger than the opening, so with the frame laid over it the edge hides under the
    // 7 pixel lip and no gap shows.
    const SdfShape window = windowShape().grown(4);
    r.fill(window, vertical(kWindowTop, kFrameH - kWindowTop,
                            {{0, shade(theme.deep, 0.7f)},
                             {0.5f, shade(theme.mid, 0.55f)},
                             {1, shade(theme.deep, 0.7f)}}));
    // Five equal columns of 310.4 pixels. Column 2, for example, starts at 44 + 620.8 = 664.8.
    const float columnWidth = (kFrameW - 2 * kWindowLeft) / 5;
    for (int c = 0; c < 5; ++c) {
        const float left = kWindowLeft + static_cast<float>(c) * columnWidth;
        const SdfShape column = shapes::box(left + 6, kWindowTop + 6, left + columnWidth - 6,
                                            kFrameH - kWindowTop - 6, 12);
        r.fill(column, linear(left, 0, left + columnWidth, 0,
                              {{0, hex(0xffffff, 0.02f)},
                               {0.5f, hex(0xffffff, 0.16f)},
                               {1, hex(0xffffff, 0.02f)}}));
        // Column 0 is skipped because its left side is the edge of the window, so dividers appear
        // only between columns.
        if (c > 0)
            r.fill(shapes::box(left - 3, kWindowTop, left + 3, kFrameH - kWindowTop),
                   vertical(kWindowTop, kFrameH - kWindowTop,
                            {{0, withAlpha(theme.accent, 0)},
                             {0.5f, withAlpha(theme.accent, 0.7f)},
                             {1, withAlpha(theme.accent, 0)}}));
    }
    // The reels curve away at top and bottom.
    r.fill(window, vertical(kWindowTop, kFrameH - kWindowTop,
                            {{0, hex(0x000000, 0.55f)},
                             {0.18f, hex(0x000000, 0)},
                             {0.82f, hex(0x000000, 0)},
                             {1, hex(0x000000, 0.55f)}}));
    return r;
}

SdfRaster plate(Plate kind) {
    SdfRaster r(1200, 720);
    struct Look {
        Rgba top, bottom, glow;
        int rays;
    };
    // The lambda lets the look be const although a switch picks it. A value outside the listed
    // kinds falls through to a zeroed Look, which also has no rays.
    const Look look = [&] {
        switch (kind) {
            case Plate::Win:
                return Look{hex(0x1e5ad0), hex(0x0a1e5a), hex(0x7ac8ff), 0};
            case Plate::BigWin:
                return Look{hex(0x8a2ad8), hex(0x2a0a5a), hex(0xd8a0ff), 16};
            case Plate::MegaWin:
                return Look{hex(0xe0203a), hex(0x5a0412), hex(0xffb060), 24};
            case Plate::Jackpot:
                return Look{hex(0xe09a12), hex(0x6a3a04), hex(0xfff0a0), 28};
            case Plate::FreeSpin:
                return Look{hex(0x10b89a), hex(0x034a4a), hex(0x9affea), 20};
        }
        return Look{};
    }();
    // Rays and glow are painted before the body, which covers their centre and leaves just the
    // part outside the plate.
    if (look.rays > 0)
        rays(r, 600, 380, 360, look.rays, withAlpha(look.glow, 0.4f));
    r.glow(shapes::box(120, 130, 1080, 620, 80), withAlpha(look.glow, 0.5f), 50);
    // The rim comes from stacking ever smaller copies of the body: grown by 18 for the dark
    // outline, 14 for the gold, 2 for a thin dark line, then the face itself. Painting them in
    // another order would bury the inner ones.
    const SdfShape body = shapes::box(96, 130, 1104, 640, 64);
    r.shadow(body.grown(14), 0, 14, 24, 0.6f);
    r.fill(body.grown(18), hex(0x1a0c02));
    r.fill(body.grown(14), bevel(body.grown(14), gold(110, 660), 12, 0.7f));
    r.fill(body.grown(2), hex(0x3a1f02));
    r.fill(body, vertical(130, 640, {{0, look.top}, {1, look.bottom}}));
    r.fill(body, radial(600, 220, 700, {{0, hex(0xffffff, 0.22f)}, {0.6f, hex(0xffffff, 0)}}));
    r.fill(body.grown(-14).outline(3), hex(0xffffff, 0.22f));
    // Title band at the top and a well for the amount.
    const SdfShape band = shapes::box(200, 170, 1000, 290, 40);
    r.fill(band.grown(4), hex(0x000000, 0.3f));
    r.fill(band,
           vertical(170, 290, {{0, shade(look.bottom, 0.7f)}, {1, shade(look.bottom, 0.45f)}}));
    r.fill(band.grown(-6).outline(2), withAlpha(look.glow, 0.35f));
    const SdfShape well = shapes::box(170, 350, 1030, 540, 50);
    r.fill(well.grown(8), hex(0x1a0c02));
    r.fill(well.grown(6), bevel(well.grown(6), gold(340, 550), 5, 0.6f));
    r.fill(well,
           vertical(350, 540, {{0, shade(look.bottom, 0.22f)}, {1, shade(look.bottom, 0.4f)}}));
    r.fill(shapes::box(190, 360, 1010, 400, 20), hex(0xffffff, 0.06f));
    gloss(r, body, 600, 150, 440, 30, 0.35f);
    // A crest over the top edge.
    const SdfShape crest = shapes::ellipse(600, 126, 120, 46) | shapes::circle(470, 130, 22) |
                           shapes::circle(730, 130, 22);
    r.shadow(crest, 0, 6, 10, 0.5f);
    r.fill(crest.grown(4), hex(0x1a0c02));
    r.fill(crest, bevel(crest, gold(70, 172), 8, 0.6f));
    if (kind == Plate::Jackpot) {
        // The crown is symmetrical about x = 600 and takes the place of the gem that the other
        // plates carry on the crest.
        SdfPath crown;
        crown.moveTo(548, 146)
            .lineTo(540, 92)
            .lineTo(568, 116)
            .lineTo(600, 78)
            .lineTo(632, 116)
            .lineTo(660, 92)
            .lineTo(652, 146)
            .close();
        sticker(r, crown.shape(), vertical(78, 146, {{0, hex(0xff6a6a)}, {1, hex(0x8a0a1a)}}),
                hex(0x3a0208), 3, 6, 0.3f);
    } else {
        gem(r, 600, 124, 26, look.glow);
    }
    for (const float x : {150.f, 1050.f})
        gem(r, x, 375, 26, look.glow);
    if (kind == Plate::Jackpot || kind == Plate::MegaWin) {
        for (int i = 0; i < 6; ++i) {
            const float x = 150 + static_cast<float>(i) * 180;
            // Odd coins move 30 right and 14 down to break up the row. The lowest reach 674 + 42 =
            // 716, just inside the 720 pixel canvas.
            coin(r, x + (i % 2) * 30, 660 + (i % 2) * 14, 42);
        }
    }
    if (kind == Plate::FreeSpin) {
        for (const auto& [x, y, s] :
             {std::tuple{120.f, 130.f, 60.f}, std::tuple{1080.f, 130.f, 60.f}}) {
            const SdfShape star = shapes::star(x, y, 5, s, s * 0.45f);
            sticker(r, star, gold(y - s, y + s), hex(0x3a1f02), 4, 10);
        }
    }
    for (const auto& [x, y, s] : {std::tuple{220.f, 120.f, 30.f}, std::tuple{990.f, 640.f, 26.f},
                                  std::tuple{1000.f, 120.f, 22.f}})
        sparkle(r, x, y, s);
    return r;
}

// Paints only the empty board, with no text or symbols. The header ends at y = 170 and the content
// area starts at 200.
SdfRaster paytablePanel() {
    SdfRaster r(2000, 1200);
    const SdfShape body = shapes::box(20, 20, 1980, 1180, 60);
    r.shadow(body, 0, 10, 18, 0.6f);
    r.fill(body.grown(6), hex(0x1a0c02));
    r.fill(body.grown(2), bevel(body.grown(2), gold(20, 1180), 10, 0.7f));
    r.fill(body, vertical(20, 1180, {{0, hex(0x2a1a4a)}, {1, hex(0x0c0818)}}));
    // A faint noise veil, with its alpha scaled by 0.04, breaks up the flat gradient. It precedes
    // the header and content area, so it lies beneath them.
    r.fill(body, [](float x, float y, float) {
        const float n = fractalNoise(x / 90, y / 90, 3, 17);
        return hex(0xffffff, 0.04f * n);
    });
    const SdfShape header = shapes::box(60, 50, 1940, 170, 36);
    r.fill(header, vertical(50, 170, {{0, hex(0x5a2aa0)}, {1, hex(0x2a0a5a)}}));
    r.fill(header.outline(4), gold(50, 170));
    gloss(r, header, 1000, 70, 860, 24, 0.3f);
    const SdfShape content = shapes::box(60, 200, 1940, 1140, 30);
    r.fill(content, hex(0x000000, 0.3f));
    r.fill(content.outline(3), hex(0xffd24a, 0.5f));
    return r;
}

}  // namespace cabinets
