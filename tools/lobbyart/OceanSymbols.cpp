/*
 * Draws the slot's ocean symbols. symbol() makes an empty raster of the common size, picks one
 * drawing function by id and returns the result; the functions paint straight onto the raster
 * passed to them. Most animals are built the same way: limbs and fins first, the body over their
 * roots, then eyes, mouth and gloss. Parts that should share one outline are joined into one shape
 * before they are painted, while separate stickers get an outline each. Paints use picture
 * coordinates, so one paint used on several parts lights them as a single object.
 */
#include "OceanSymbols.h"

#include <cmath>
#include <numbers>
#include <tuple>

#include "SdfPath.h"

namespace ocean {

namespace {

using namespace sdfart;
using namespace motifs;
constexpr float kPi = std::numbers::pi_v<float>;
// Many shapes below use a literal 150 as their middle, which matches this only at a width of 300,
// so a new width means moving them too.
constexpr float kCx = kWidth / 2.0f;

// The bright spot sits up and to the left of the centre, and the gradient reaches 1.6 r so that
// the far side turns dark. lit(150, 90, 110, ...) is brightest at (111.5, 46) and fully dark 176
// px away.
Paint lit(float cx, float cy, float r, Rgba light, Rgba base, Rgba dark) {
    return radial(cx - r * 0.35f, cy - r * 0.4f, r * 1.6f, {{0, light}, {0.45f, base}, {1, dark}});
}

// size is the radius of the white; the dark edge adds 2.5 px. The pupil is shifted right and down
// yet stays inside the white, and the highlight comes last because it overlaps the pupil's edge.
void eye(SdfRaster& r, float x, float y, float size) {
    r.fill(shapes::circle(x, y, size + 2.5f), hex(0x101418));
    r.fill(shapes::circle(x, y, size), hex(0xffffff));
    r.fill(shapes::circle(x + size * 0.2f, y + size * 0.1f, size * 0.6f), hex(0x15181c));
    r.fill(shapes::circle(x - size * 0.1f, y - size * 0.25f, size * 0.25f), hex(0xffffff));
}

// Three bubbles rising from (x, y), 22 px apart and shrinking from 7 to 5.4 to 3.8 px at scale 1,
// the middle one set to the right so that they seem to wobble.
void bubbles(SdfRaster& r, float x, float y, float scale) {
    for (int i = 0; i < 3; ++i) {
        const float by = y - static_cast<float>(i) * 22 * scale;
        const float br = (7 - static_cast<float>(i) * 1.6f) * scale;
        const float bx = x + (i % 2 == 0 ? 0 : 8 * scale);
        r.fill(shapes::ring(bx, by, br, 2.2f), hex(0xdff6ff, 0.8f));
        r.fill(shapes::circle(bx - br * 0.35f, by - br * 0.35f, br * 0.3f), hex(0xffffff, 0.8f));
    }
}

void chest(SdfRaster& r, const Fonts& fonts) {
    rays(r, kCx, 100, 126, 18, hex(0xffe27a, 0.5f));
    const SdfShape lid = shapes::polygon({{66, 112}, {234, 112}, {220, 40}, {80, 40}});
    sticker(r, lid, vertical(40, 112, {{0, hex(0x8a4a1c)}, {1, hex(0x4a2208)}}), hex(0x200c02), 4,
            8);
    r.fill(shapes::box(86, 48, 214, 104, 6), hex(0x2a1004, 0.6f));
    // The heap of gold spilling over the rim.
    for (int i = 0; i < 14; ++i) {
        // Two rows of seven. The first lies at y 110 from x 82 to 220, the second at y 92, shifted
        // 11 px to fill the gaps, and overlaps the first because it is drawn later.
        const float x = 82 + static_cast<float>(i % 7) * 23 + (i >= 7 ? 11 : 0);
        const float y = i >= 7 ? 92 : 110;
        coin(r, x, y, 17);
    }
    gem(r, 120, 86, 13, hex(0xe0203a));
    gem(r, 184, 88, 12, hex(0x2aa0ff));
    gem(r, 152, 78, 11, hex(0x3fd46a));
    // Painted after the coins: its top edge at 116 hides the bottoms of the front row, which reach
    // y 127, so the heap seems to sit inside.
    const SdfShape body = shapes::box(58, 116, 242, 196, 10);
    sticker(
        r, body,
        [](float x, float y, float) {
            // Wood grain: brightness swings between 0.84 and 1 in lines about 7 px apart, and the
            // inner sine bends those lines across the chest.
            const float grain = 0.92f + 0.08f * std::sin(y * 0.9f + std::sin(x * 0.05f) * 3);
            return shade(sampleStops({{0, hex(0xa45a24)}, {1, hex(0x5a2a0a)}}, (y - 116) / 80),
                         grain);
        },
        hex(0x200c02), 5, 10);
    // The straps have no shadow because they lie flat on the wood. The rim band follows them and
    // covers their top ends.
    for (const float x : {78.f, 222.f})
        sticker(r, shapes::box(x - 9, 116, x + 9, 196, 3), gold(116, 196), hex(0x3a1f02), 3, 4, 0);
    sticker(r, shapes::box(58, 116, 242, 130, 3), gold(116, 130), hex(0x3a1f02), 3, 4, 0);
    const SdfShape lock = shapes::box(136, 126, 164, 160, 6);
    sticker(r, lock, gold(126, 160), hex(0x3a1f02), 3, 5, 0.3f);
    r.fill(shapes::circle(150, 140, 4) | shapes::box(148, 140, 152, 152), hex(0x3a1f02));
    // The ribbon's flat band is 234 px wide, so the word's limit of 200 leaves room for its rim.
    ribbon(r, kCx, 214, 296, 50, hex(0xd0142a));
    goldWord(r, fonts.bold, "JACKPOT", 44, kCx, 214, 200, hex(0x4a0204), 4);
    sparkle(r, 64, 40, 18);
    sparkle(r, 236, 60, 14);
}

// A sector alone ends in a sharp point; the small disc at its apex forms the hinge of the shell.
SdfShape fan(float cx, float cy, float r, float a0, float a1) {
    return shapes::sector(cx, cy, r, a0, a1) | shapes::circle(cx, cy, r * 0.18f);
}

void clam(SdfRaster& r, const Fonts& fonts) {
    rays(r, kCx, 112, 124, 16, hex(0xbff4ff, 0.55f));
    const Paint shellPaint = [](float x, float y, float) {
        const float a = std::atan2(y - 60, x - kCx);
        // Gives 26 ridges to a full turn, and moves the brightness between 0.88 and 1.02.
        const float ridge = 0.5f + 0.5f * std::cos(a * 26);
        return shade(sampleStops({{0, hex(0xffe6f0)}, {1, hex(0xf29bb8)}}, (y - 20) / 150),
                     0.88f + 0.14f * ridge);
    };
    // The upper shell stands open behind the pearl, the lower one holds it.
    const SdfShape upper = fan(kCx, 150, 112, kPi * 1.08f, kPi * 1.92f);
    // The fan opens upwards because y grows downwards: its angles, about 194 to 346 degrees, all
    // have a negative sine.
    sticker(r, upper, shellPaint, hex(0x5a1a30), 4, 12);
    SdfPath lower;
    // A crescent: the first curve sags to y 190 in the middle, the second returns at 155. Painted
    // after the pearl, whose lowest point is 170, it hides the bottom 15 px and seems to hold it.
    lower.moveTo(40, 140).quadTo(150, 240, 260, 140).quadTo(150, 170, 40, 140).close();
    const SdfShape pearl = shapes::circle(kCx, 130, 40);
    r.glow(pearl, hex(0xffffff, 0.9f), 26);
    sticker(
        r, pearl,
        radial(
            kCx - 14, 114, 70,
            {{0, hex(0xffffff)}, {0.4f, hex(0xf4eef8)}, {0.8f, hex(0xc9bfe0)}, {1, hex(0xa89cc8)}}),
        hex(0x4a3a6a), 3, 14, 0.3f);
    r.fill(shapes::ellipse(kCx - 14, 114, 12, 8), hex(0xffffff, 0.9f), 3);
    sticker(r, lower.shape(), vertical(140, 200, {{0, hex(0xffd0e0)}, {1, hex(0xd9709a)}}),
            hex(0x5a1a30), 4, 10);
    ribbon(r, kCx, 208, 290, 46, hex(0x1f6fe0));
    word(r, fonts.bold, "SCATTER", 40, kCx, 208, 196, {{0, hex(0xffffff)}, {1, hex(0xd8ecff)}},
         hex(0x0a2250), 4);
    sparkle(r, 60, 44, 18);
    sparkle(r, 240, 52, 14);
}

void trident(SdfRaster& r, const Fonts& fonts) {
    const SdfShape badge = shapes::box(22, 40, 278, 220, 40);
    r.shadow(badge, 0, 8, 10, 0.5f);
    // Nested fills leave a dark ring of 3 px outside a gold ring of 3 px around the badge.
    r.fill(badge.grown(6), hex(0x04203a));
    r.fill(badge.grown(3), gold(36, 224));
    r.fill(badge,
           vertical(40, 220, {{0, hex(0x2fd0e8)}, {0.5f, hex(0x0a6fb0)}, {1, hex(0x06305e)}}));
    rays(r, kCx, 110, 130, 12, hex(0xbff8ff, 0.3f));
    for (int i = 0; i < 3; ++i) {
        const float y = 176 + static_cast<float>(i) * 12;
        SdfPath wave;
        wave.moveTo(22, y);
        // Eight arches of 32 px run from x 22 to 278, the badge's full width. Each rises 4 px,
        // half the height of its control point.
        for (int k = 0; k < 8; ++k)
            wave.quadTo(38 + static_cast<float>(k) * 32, y - 8, 54 + static_cast<float>(k) * 32, y);
        // The open path serves as a list of points for the tube and is never filled itself.
        // Cutting with the badge keeps the round ends inside its corners.
        r.fill(tube(wave.contours().front(), 2, 2) & badge, hex(0xffffff, 0.18f));
    }
    // Shaft, crossbar, prongs and barbs are joined before painting, so the outline runs around the
    // whole fork and not across its joints.
    SdfShape fork = shapes::capsule(150, 70, 150, 196, 7);
    fork = fork | shapes::capsule(104, 104, 196, 104, 7);
    fork = fork | shapes::capsule(104, 104, 104, 66, 6) | shapes::capsule(196, 104, 196, 66, 6);
    for (const float x : {104.f, 150.f, 196.f}) {
        // The middle prong is 12 px taller and its tip, at y 34, pokes out over the badge's top
        // edge at 40.
        const float top = x == 150.f ? 34 : 46;
        fork = fork |
               shapes::polygon({{x, top}, {x + 15, top + 30}, {x, top + 24}, {x - 15, top + 30}});
    }
    sticker(r, fork, gold(34, 196), hex(0x3a1f02), 4, 6);
    gem(r, 150, 104, 11, hex(0xe0203a));
    word(r, fonts.bold, "WILD", 78, kCx, 170, 200,
         {{0, hex(0xffffff)}, {0.6f, hex(0xfff4c2)}, {1, hex(0xffc93a)}}, hex(0x062a4a), 7);
    gloss(r, badge, kCx, 60, 110, 16, 0.3f);
    sparkle(r, 44, 54, 18);
    sparkle(r, 258, 204, 16);
}

void shark(SdfRaster& r) {
    SdfPath body;
    body.moveTo(26, 140)
        .cubicTo(50, 96, 130, 84, 196, 104)
        .cubicTo(220, 112, 240, 120, 256, 104)
        .lineTo(286, 66)
        .lineTo(272, 136)
        .lineTo(290, 204)
        .lineTo(254, 160)
        .cubicTo(230, 160, 210, 176, 150, 180)
        .cubicTo(90, 184, 46, 168, 26, 140)
        .close();
    const SdfShape fin = shapes::polygon({{120, 100}, {160, 36}, {170, 42}, {178, 104}});
    const SdfShape flipper = shapes::polygon({{120, 168}, {150, 170}, {116, 218}, {106, 214}});
    // Joining the fin to the body gives one outline with no line between them. The flipper stays
    // separate and is painted first, so the body covers its root.
    const SdfShape shape = body.shape() | fin;
    sticker(r, flipper, vertical(168, 218, {{0, hex(0x5a7a9a)}, {1, hex(0x3a5674)}}), hex(0x0e1c2a),
            4, 8);
    // The colour turns from the blue back to the pale belly between y 115 and 133, a short step
    // that reads as an edge.
    sticker(r, shape,
            vertical(40, 190,
                     {{0, hex(0x6f93b8)},
                      {0.5f, hex(0x4a6e94)},
                      {0.62f, hex(0xdfe8f0)},
                      {1, hex(0xb8c8d8)}}),
            hex(0x0e1c2a), 5, 14);
    // Mouth with teeth, gills and an eye.
    SdfPath mouth;
    // Goes out along a deeper curve and returns along a shallower one, leaving a thin smile only
    // about 5 px high; growing it by 3 makes room for the teeth.
    mouth.moveTo(40, 148).quadTo(70, 166, 104, 150).quadTo(70, 156, 40, 148).close();
    r.fill(mouth.shape().grown(3), hex(0x3a0a12));
    for (int i = 0; i < 6; ++i) {
        const float x = 50 + static_cast<float>(i) * 9;
        r.fill(shapes::triangle(x, 152, x + 6, 152, x + 3, 160), hex(0xffffff));
    }
    for (int i = 0; i < 3; ++i) {
        const float x = 120 + static_cast<float>(i) * 11;
        // Moving the control point 8 px left bows each gill 4 px towards the head.
        r.fill(tube(curve({x, 118}, {x - 8, 134}, {x, 150}), 2, 2), hex(0x2a4058, 0.8f));
    }
    eye(r, 76, 124, 9);
    gloss(r, shape, 130, 104, 70, 10, 0.4f);
}

void crown(SdfRaster& r) {
    rays(r, kCx, 120, 126, 16, hex(0xffe27a, 0.45f));
    SdfPath p;
    p.moveTo(46, 196)
        .lineTo(34, 80)
        .lineTo(96, 132)
        .lineTo(150, 48)
        .lineTo(204, 132)
        .lineTo(266, 80)
        .lineTo(254, 196)
        .close();
    // The box squares off and rounds the foot of the crown, and joining it to the points keeps a
    // single outline.
    const SdfShape body = p.shape() | shapes::box(40, 180, 260, 214, 10);
    sticker(r, body, gold(48, 214), hex(0x3a1f02), 5, 16);
    r.fill(shapes::box(46, 184, 254, 208, 8),
           vertical(184, 208, {{0, hex(0xc01830)}, {1, hex(0x6a0818)}}));
    for (const float x : {34.f, 150.f, 266.f}) {
        // Each pearl is centred 6 px above its point, at 48 in the middle and 80 at the sides, so
        // it hides the sharp tip.
        const float y = x == 150.f ? 42.f : 74.f;
        sticker(r, shapes::circle(x, y, 13),
                radial(x - 4, y - 5, 20, {{0, hex(0xffffff)}, {1, hex(0xd8d0e8)}}), hex(0x3a2a4a),
                3, 6, 0.3f);
    }
    gem(r, 150, 150, 20, hex(0xe0203a));
    gem(r, 96, 160, 14, hex(0x2aa0ff));
    gem(r, 204, 160, 14, hex(0x3fd46a));
    for (const float x : {76.f, 124.f, 176.f, 224.f})
        gem(r, x, 196, 8, x < 150 ? hex(0x9b4dff) : hex(0x2ae0c8));
    sparkle(r, 238, 54, 18);
}

void octopus(SdfRaster& r) {
    const Rgba skin = hex(0xc045d8);
    const Paint skinPaint = lit(150, 90, 110, hex(0xf6b8ff), skin, hex(0x7a2090));
    for (int i = 0; i < 6; ++i) {
        // Runs from -2.5 to 2.5, so the six arms mirror each other. Roots are 22 px apart, from x
        // 95 to 205, while the ends spread 54 px apart before curl brings each one 14 px back
        // towards the middle.
        const float side = static_cast<float>(i) - 2.5f;
        const float x0 = 150 + side * 22;
        const float x1 = 150 + side * 54;
        const float curl = side > 0 ? -1.f : 1.f;
        const auto spine = curve({x0, 130}, {x0 + side * 6, 236}, {x1 + curl * 14, 214});
        const SdfShape arm = tube(spine, 17, 6);
        sticker(r, arm, skinPaint, hex(0x2a0634), 4, 10, 0.35f);
        // The spine has 25 points from curve's default of 24 steps, so indices 4, 8, 12 and 16 are
        // valid; with fewer steps this limit must change. The suckers shrink from 3.2 to 2 px as
        // the arm thins.
        for (int k = 4; k < 20; k += 4) {
            const Point p = spine[static_cast<size_t>(k)];
            r.fill(shapes::circle(p.x, p.y + 5, 3.6f - static_cast<float>(k) * 0.1f),
                   hex(0xffd0f4, 0.9f));
        }
    }
    // Painted after the arms, whose roots at y 130 vanish under the lower ellipse.
    const SdfShape head = shapes::ellipse(150, 90, 84, 72) | shapes::ellipse(150, 130, 74, 28);
    sticker(r, head, skinPaint, hex(0x2a0634), 5, 18);
    for (const auto& [x, y, s] :
         {std::tuple{108.f, 60.f, 8.f}, std::tuple{190.f, 52.f, 6.f}, std::tuple{176.f, 80.f, 5.f}})
        r.fill(shapes::circle(x, y, s), hex(0x8a2aa0, 0.6f));
    eye(r, 124, 110, 15);
    eye(r, 176, 110, 15);
    r.fill(tube(curve({136, 140}, {150, 152}, {164, 140}), 3, 3), hex(0x2a0634));
    gloss(r, head, 130, 44, 40, 16, 0.5f);
}

void starfish(SdfRaster& r) {
    const SdfShape star =
        shapes::star(150, 136, 5, 112, 46).grown(-10).grown(14).rotated(0.12f, 150, 136);
    sticker(r, star, lit(150, 130, 110, hex(0xffd0a0), hex(0xff7a3a), hex(0xb0301a)), hex(0x4a1204),
            5, 22);
    for (int arm = 0; arm < 5; ++arm) {
        // Repeats the star's turn of 0.12, so the dots follow the arms; change both together. Arms
        // are 72 degrees apart, starting upwards.
        const float a = 0.12f - kPi / 2 + static_cast<float>(arm) * 2 * kPi / 5;
        for (int k = 1; k <= 4; ++k) {
            // Dots lie 36, 54, 72 and 90 px from the centre, with radii falling from 5.5 to 2.5
            // towards the tip.
            const float d = 18 + static_cast<float>(k) * 18;
            const float x = 150 + d * std::cos(a);
            const float y = 136 + d * std::sin(a);
            r.fill(shapes::circle(x, y, 6.5f - static_cast<float>(k)), hex(0xfff0d0, 0.9f));
        }
    }
    r.fill(shapes::circle(150, 136, 10), hex(0xffe0b0, 0.9f));
    gloss(r, star, 120, 80, 40, 24, 0.4f);
}

void turtle(SdfRaster& r) {
    const Paint skin = lit(150, 130, 120, hex(0xc8f59a), hex(0x5cb83a), hex(0x2a6418));
    for (const auto& [x, y, angle, length] :
         {std::tuple{84.f, 88.f, -2.4f, 64.f}, std::tuple{216.f, 88.f, -0.74f, 64.f},
          std::tuple{96.f, 190.f, 2.3f, 44.f}, std::tuple{204.f, 190.f, 0.84f, 44.f}}) {
        // (x, y) is where the flipper joins the body, and its centre lies half a length further
        // along angle. The first one starts at (84, 88) and is centred near (60, 66). The
        // right-hand angles mirror the left-hand ones.
        const float cx = x + std::cos(angle) * length * 0.5f;
        const float cy = y + std::sin(angle) * length * 0.5f;
        const SdfShape flipper =
            shapes::ellipse(cx, cy, length * 0.75f, length * 0.32f).rotated(angle, cx, cy);
        sticker(r, flipper, skin, hex(0x10300a), 4, 10, 0.35f);
    }
    const SdfShape head = shapes::ellipse(150, 42, 30, 34);
    sticker(r, head, skin, hex(0x10300a), 4, 12);
    eye(r, 136, 36, 7);
    eye(r, 164, 36, 7);
    // Painted after the flippers and the head, so it covers the ends that reach under it.
    const SdfShape shell = shapes::ellipse(150, 142, 92, 84);
    sticker(r, shell, lit(150, 142, 92, hex(0xd8e890), hex(0x7a9a2a), hex(0x3a4a0a)), hex(0x1a2404),
            5, 14);
    // The scutes: a centre plate ringed by six, each lit like a low dome.
    r.setClip(shell.grown(-8));
    std::vector<SdfShape> plates{shapes::regular(150, 142, 6, 33, kPi / 6)};
    for (int i = 0; i < 6; ++i) {
        const float a = -kPi / 2 + static_cast<float>(i) * kPi / 3;
        // The ring's plates are 57 px from the middle one and, being 60 degrees apart, 57 px from
        // their neighbours too. Their outer parts are cut by the clip.
        plates.push_back(
            shapes::regular(150 + 57 * std::cos(a), 142 + 57 * std::sin(a), 6, 33, kPi / 6));
    }
    for (const SdfShape& plate : plates) {
        // Shrinking every plate by 3 px leaves seams where the shell shows through. The light is
        // placed from the plate's own bounds, so each has its own bright corner.
        const SdfShape p = plate.grown(-3);
        r.fill(p, bevel(p,
                        radial(p.bounds().left + 14, p.bounds().top + 12, 60,
                               {{0, hex(0xc8a050)}, {1, hex(0x6a4a1a)}}),
                        10, 0.5f));
    }
    // The clip belongs to the raster and would go on cutting whatever is drawn later, so it is
    // dropped before the gloss.
    r.clearClip();
    gloss(r, shell, 128, 100, 46, 22, 0.45f);
}

void seahorse(SdfRaster& r) {
    const Paint skin = lit(150, 120, 110, hex(0xfff0a0), hex(0xffb020), hex(0xb05a00));
    // Body along an S curve, thick at the belly, curling into the tail.
    std::vector<Point> spine;
    // 41 points from y 70 down to 210, swinging up to 34 px either side of x 150.
    for (int i = 0; i <= 40; ++i) {
        const float t = static_cast<float>(i) / 40;
        const float y = 70 + t * 140;
        const float x = 150 + 34 * std::sin(t * 3.4f - 0.6f);
        spine.push_back({x, y});
    }
    // A copy, not a reference, because the push_back calls below may move the vector's storage.
    const Point end = spine.back();
    for (int i = 1; i <= 16; ++i) {
        // Turns up to 288 degrees around a point 16 px left of the body's end. An angle of zero
        // would fall on that end, so the tail carries on without a gap.
        const float a = static_cast<float>(i) / 16 * 1.6f * kPi;
        spine.push_back({end.x - 16 + 16 * std::cos(a), end.y + 16 * std::sin(a) * 0.9f});
    }
    // The radius shrinks over all 57 points, body and tail together, so it is still about 13 where
    // the tail starts to curl.
    SdfShape body = tube(spine, 34, 5);
    const SdfShape head = shapes::ellipse(150, 62, 34, 30);
    const SdfShape snout = tube({{170, 62}, {226, 72}}, 14, 9);
    const SdfShape crest = shapes::polygon({{128, 40}, {140, 16}, {150, 34}, {160, 16}, {168, 38}});
    const SdfShape fin =
        shapes::polygon({{156, 108}, {108, 98}, {116, 124}, {102, 146}, {156, 160}});
    sticker(r, fin, vertical(110, 160, {{0, hex(0xffe07a)}, {1, hex(0xff8a20)}}), hex(0x4a2200), 4,
            6, 0.3f);
    const SdfShape all = body | head | snout | crest;
    sticker(r, all, skin, hex(0x4a2200), 5, 16);
    // Stops before index 40, so the ridges stay on the body and off the tail. Cutting with the
    // shrunken shape keeps them clear of the outline.
    for (int i = 6; i < 40; i += 4) {
        const Point p = spine[static_cast<size_t>(i)];
        r.fill(tube(curve({p.x - 20, p.y}, {p.x, p.y + 6}, {p.x + 20, p.y}), 2, 2) & all.grown(-4),
               hex(0xb05a00, 0.55f));
    }
    eye(r, 156, 56, 9);
    gloss(r, all, 136, 90, 18, 30, 0.45f);
    bubbles(r, 236, 150, 1);
}

void crab(SdfRaster& r) {
    const Paint shellPaint = lit(150, 140, 100, hex(0xffa08a), hex(0xe0301a), hex(0x7a1008));
    const Rgba rim = hex(0x3a0804);
    // Runs twice, for -1 and 1; multiplying x offsets by s mirrors the legs, arm and claw about x
    // 150.
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        for (int k = 0; k < 3; ++k) {
            const float y = 150 + static_cast<float>(k) * 18;
            const SdfShape leg =
                tube({{150 + s * 60, y}, {150 + s * 104, y + 8}, {150 + s * 118, y + 42}}, 9, 5);
            sticker(r, leg, shellPaint, rim, 3, 6, 0.3f);
        }
        const SdfShape arm =
            tube({{150 + s * 56, 130}, {150 + s * 96, 100}, {150 + s * 100, 76}}, 11, 9);
        sticker(r, arm, shellPaint, rim, 3, 6, 0.3f);
        const float cx = 150 + s * 100;
        // The wedge cut from the circle forms the pincer's gap; with s it opens up and outwards on
        // both sides.
        const SdfShape claw = shapes::circle(cx, 56, 34) -
                              shapes::polygon({{cx, 52}, {cx + s * 14, 14}, {cx + s * 48, 30}});
        sticker(r, claw, shellPaint, rim, 4, 12);
        // cx - 10 is not mirrored on purpose of the lighting: both claws shine on their left, like
        // the shell.
        gloss(r, claw, cx - 10, 42, 14, 10, 0.6f);
    }
    for (const float x : {128.f, 172.f}) {
        r.fill(shapes::capsule(x, 118, x, 92, 4).grown(3), rim);
        r.fill(shapes::capsule(x, 118, x, 92, 4), hex(0xe0301a));
        eye(r, x, 86, 12);
    }
    // Comes after the limbs and eye stalks so that it covers where they join the body.
    const SdfShape shell = shapes::ellipse(150, 150, 82, 56);
    sticker(r, shell, shellPaint, rim, 5, 18);
    r.fill(tube(curve({128, 164}, {150, 178}, {172, 164}), 3.5f, 3.5f), rim);
    for (const auto& [x, y] :
         {std::pair{104.f, 140.f}, std::pair{196.f, 140.f}, std::pair{150.f, 118.f}})
        r.fill(shapes::circle(x, y, 6), hex(0xffc0a0, 0.7f));
    gloss(r, shell, 130, 118, 40, 16, 0.5f);
}

void clownfish(SdfRaster& r) {
    const SdfShape body = shapes::ellipse(140, 132, 104, 66);
    const SdfShape tail = shapes::polygon({{226, 132}, {288, 82}, {276, 132}, {288, 182}});
    const SdfShape topFin = shapes::polygon({{90, 76}, {140, 44}, {196, 80}});
    const SdfShape lowFin = shapes::polygon({{118, 186}, {150, 222}, {170, 186}});
    const Paint orange = lit(140, 120, 110, hex(0xffc080), hex(0xff6a00), hex(0xb03a00));
    for (const SdfShape& fin : {tail, topFin, lowFin}) {
        sticker(r, fin, orange, hex(0x2a0c00), 4, 8, 0.35f);
        // Cutting the line with the fin itself keeps this dark edge inside, clear of the sticker's
        // own outline.
        r.fill(fin.grown(-1).outline(5) & fin, hex(0x1a0a04, 0.9f));
    }
    sticker(r, body, orange, hex(0x2a0c00), 5, 18);
    // The bands are ellipses 180 px high on a body of 132, so the clip trims them to the fish and
    // their sides still look curved.
    r.setClip(body.grown(-1));
    for (const auto& [x, w] :
         {std::pair{92.f, 20.f}, std::pair{152.f, 22.f}, std::pair{212.f, 14.f}}) {
        const SdfShape band = shapes::ellipse(x, 132, w, 90);
        // The black edge adds 5 px around the white; the first band's white spans x 72 to 112 at
        // its widest.
        r.fill(band.grown(5), hex(0x140804));
        r.fill(band, vertical(60, 200, {{0, hex(0xffffff)}, {1, hex(0xdce4ee)}}));
    }
    r.clearClip();
    eye(r, 66, 118, 12);
    r.fill(tube(curve({40, 146}, {52, 156}, {64, 150}), 3, 3), hex(0x2a0c00));
    gloss(r, body, 140, 86, 70, 16, 0.45f);
    bubbles(r, 40, 80, 0.9f);
}

void jellyfish(SdfRaster& r) {
    for (int i = 0; i < 5; ++i) {
        const float x = 96 + static_cast<float>(i) * 27;
        std::vector<Point> spine;
        for (int k = 0; k <= 20; ++k) {
            const float t = static_cast<float>(k) / 20;
            // Adding i to the phase makes every tentacle sway differently, by up to 10 px each
            // way.
            spine.push_back({x + 10 * std::sin(t * 9 + static_cast<float>(i)), 118 + t * 124});
        }
        const SdfShape tentacle = tube(spine, 7, 2.5f);
        r.fill(tentacle.grown(3), hex(0x3a0a4a, 0.8f));
        r.fill(tentacle, vertical(118, 242, {{0, hex(0xff9ad8)}, {1, hex(0xc060ff, 0.6f)}}));
    }
    // The box cuts the ellipse off at y 124 to leave a bell, and the rounded bar closes its lower
    // edge. The tentacles start at y 118, behind it.
    const SdfShape dome = (shapes::ellipse(150, 110, 106, 88) & shapes::box(0, 0, 300, 124)) |
                          shapes::box(44, 108, 256, 134, 13);
    r.glow(dome, hex(0xff80e0, 0.6f), 22);
    sticker(r, dome,
            radial(120, 60, 170, {{0, hex(0xffe0f6)}, {0.4f, hex(0xff7ad0)}, {1, hex(0x9a2aa8)}}),
            hex(0x3a0a4a), 5, 20);
    for (int i = 0; i < 7; ++i) {
        const float x = 72 + static_cast<float>(i) * 26;
        // Subtracting the slightly shrunken dome leaves only the lower parts of the circles, which
        // hang as a scalloped frill. At 26 px apart and 28 wide they just overlap.
        r.fill(shapes::circle(x, 130, 14) - dome.grown(-4), hex(0xffb0e8, 0.9f));
    }
    r.fill(shapes::ellipse(150, 96, 54, 40).outline(4), hex(0xffffff, 0.3f));
    eye(r, 128, 96, 10);
    eye(r, 172, 96, 10);
    r.fill(tube(curve({140, 114}, {150, 122}, {160, 114}), 3, 3), hex(0x3a0a4a));
    gloss(r, dome, 120, 50, 44, 20, 0.6f);
}

}  // namespace

// Ids run from 1 to 12; any other id returns the raster with nothing drawn on it. The first three
// need the fonts because they carry a word.
SdfRaster symbol(int id, const Fonts& fonts) {
    SdfRaster r(kWidth, kHeight);
    switch (id) {
        case 1:
            chest(r, fonts);
            break;
        case 2:
            clam(r, fonts);
            break;
        case 3:
            trident(r, fonts);
            break;
        case 4:
            shark(r);
            break;
        case 5:
            crown(r);
            break;
        case 6:
            octopus(r);
            break;
        case 7:
            starfish(r);
            break;
        case 8:
            turtle(r);
            break;
        case 9:
            seahorse(r);
            break;
        case 10:
            crab(r);
            break;
        case 11:
            clownfish(r);
            break;
        case 12:
            jellyfish(r);
            break;
        default:
            break;
    }
    return r;
}

}  // namespace ocean
