/*
 * Paints three full-screen table backgrounds: a dark room, a table over it, then the printed
 * markings and the dealer's equipment. A table's shape is an Outline, a function giving the signed
 * distance to the edge, negative inside. Rail, trim, cloth and many printed lines are bands at
 * chosen depths within that function, so they follow the edge without paths of their own.
 * drawTable must run after drawRoom and before the markings, since each covers what came earlier.
 */
#include "FeltPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "ArtNoise.h"
#include "ChipPainter.h"
#include "Ink.h"
#include "Region.h"

using namespace sdfart;
using namespace sdfart::regions;

namespace {

constexpr float kW = FeltPainter::kWidth;
constexpr float kH = FeltPainter::kHeight;
constexpr float kPi = std::numbers::pi_v<float>;

const Rgba kGold = hex(0xe1b457);
const Rgba kGoldDark = hex(0x7d5419);

// Accepts any point, for a paint whose colour function does all the work.
Region everywhere() {
    return [](float, float) { return true; };
}

Region insideOutline(FeltPainter::Outline outline, float inset) {
    // Distances are negative inside, so inset counts inward: an inset of 108 keeps points at least
    // 108 pixels deep.
    return [outline, inset](float x, float y) { return outline(x, y) <= -inset; };
}

Region outlineBand(FeltPainter::Outline outline, float from, float to) {
    return [outline, from, to](float x, float y) {
        // The sign is turned so that from and to are depths measured inward from the edge, both
        // ends included.
        const float d = -outline(x, y);
        return d >= from && d <= to;
    };
}

// A box with round corners, as a signed distance.
FeltPainter::Outline roundedBox(float cx, float cy, float halfW, float halfH, float radius) {
    return [=](float x, float y) {
        // Measures from an inner box shrunk by the radius, then takes the radius off again. At the
        // centre of a box with half sizes 1100 and 540 and radius 520, qx is -580 and qy -20,
        // which gives -20 - 520 = -540, the depth to the nearest edge.
        const float qx = std::fabs(x - cx) - (halfW - radius);
        const float qy = std::fabs(y - cy) - (halfH - radius);
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

// An ellipse, as an approximate signed distance (exact on the axes, close elsewhere).
FeltPainter::Outline ellipseOutline(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        const float px = (x - cx) / rx;
        const float py = (y - cy) / ry;
        const float k0 = std::sqrt(px * px + py * py);
        const float k1 = std::sqrt(px * px / (rx * rx) + py * py / (ry * ry));
        // Dividing by k1 turns the scaled radius back into pixels: halfway along the x axis it
        // gives -rx / 2. At the exact centre k1 is 0, so the shorter radius is returned instead of
        // dividing by zero.
        return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min(rx, ry);
    };
}

// The half-moon table of blackjack and baccarat: an arc of rail below, the dealer's side
// against the top of the screen.
FeltPainter::Outline halfMoon() {
    // The centre lies above the screen, so the lowest point of the rail is at y -160 + 1560 =
    // 1400. On the middle line a depth d therefore sits at y 1400 - d.
    return ellipseOutline(kW / 2, -160, 2000, 1560);
}

}  // namespace

bool FeltPainter::drawAll(const std::filesystem::path& folder) const {
    // The cloth's grain makes the best compression very slow for little gain.
    constexpr int kCompression = 6;
    // The chain stops at the first failed save, and the felts after it are not drawn.
    return poker().savePng(folder / "poker_felt.png", kCompression) &&
           blackjack().savePng(folder / "blackjack_felt.png", kCompression) &&
           baccarat().savePng(folder / "baccarat_felt.png", kCompression);
}

SdfRaster FeltPainter::blank() {
    SdfRaster canvas(kWidth, kHeight);
    // Edges this large are smooth enough with 2 x 2 samples a pixel.
    canvas.setSamples(2);
    return canvas;
}

void FeltPainter::drawRoom(SdfRaster& canvas) const {
    const Rgba warm = hex(0x3a261b);
    const Rgba dark = hex(0x080606);
    canvas.paint(everywhere(), [=](float x, float y, float) {
        const float dx = (x - kW / 2) / (kW * 0.62f);
        const float dy = (y - kH * 0.42f) / (kH * 0.75f);
        const float t = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
        // A damask of soft diamonds on the wall, fading into the dark corners.
        const float u = std::fabs(std::fmod(x + y + 9000, 120.0f) - 60) / 60;
        const float v = std::fabs(std::fmod(x - y + 9000, 120.0f) - 60) / 60;
        const float pattern = (u * v > 0.55f || std::fabs(u - v) < 0.05f) ? 1.06f : 1.0f;
        return multiplied(mix(warm, dark, t * t * 0.9f + 0.1f), pattern);
    });
}

void FeltPainter::drawTable(SdfRaster& canvas, const Outline& outline, float railWidth,
                            const Cloth& cloth, float lightX, float lightY) const {
    const Bounds all = canvas.bounds();
    // The shadow goes first, so the table hides all of it but the part beyond the edge.
    canvas.paintBlurred(insideOutline(outline, 0), hex(0x000000, 0.75f), 40, all, 0, 36);

    // The padded leather rail: rounder in the middle of its width, lit from above.
    const Rgba leather = hex(0x2a1810);
    canvas.paint(outlineBand(outline, 0, railWidth), [=](float x, float y, float) {
        // t runs from 0 at the outer edge of the rail to 1 where the trim begins.
        const float t = std::clamp(-outline(x, y) / railWidth, 0.0f, 1.0f);
        // The difference over 4 pixels shows which way the edge faces. It is negative along the
        // top of the table, so lit is near 1 there and near -1 along the bottom, where the gleam
        // drops to a tenth.
        const float ny = outline(x, y + 2) - outline(x, y - 2);
        const float lit = std::clamp(-ny / 4, -1.0f, 1.0f);
        const float round = std::sin(kPi * t);
        const float grain = 0.94f + 0.08f * cellNoise(x, y, 5, 3);
        const float gleam = std::exp(-std::pow((t - 0.38f) / 0.13f, 2)) * (0.55f + 0.45f * lit);
        Rgba c = multiplied(leather, (0.45f + 0.75f * round) * grain);
        return mix(c, hex(0xb08a6a), std::max(0.0f, gleam) * 0.35f);
    });
    // Stitching along the rail.
    canvas.paint(
        [=](float x, float y) {
            const float d = -outline(x, y);
            if (std::fabs(d - railWidth * 0.14f) > 1.3f)
                return false;
            // Dashes come from the position, not from a length along the rail. On a level stretch
            // the pattern repeats about every 31 pixels, with about 17 of them drawn.
            return std::fmod(std::fabs(x * 0.7f + y * 0.7f), 22.0f) < 12;
        },
        hex(0x8a6a4e, 0.5f));
    // Gold trim between rail and cloth.
    canvas.paint(outlineBand(outline, railWidth, railWidth + 9), [=](float x, float y, float) {
        // The gold is brightest at 0.3 of the trim's width and darkens to both sides, which makes
        // it look rounded.
        const float t = (-outline(x, y) - railWidth) / 9;
        return mix(multiplied(kGold, 1.15f), kGoldDark, std::fabs(t - 0.3f) * 1.4f);
    });
    // This dark seam fills the 3 pixels between trim and cloth. The offsets 9 and 12 must agree
    // with the layers around it: with a rail of 96 the trim ends at 105 and the cloth starts at
    // 108.
    canvas.paint(outlineBand(outline, railWidth + 9, railWidth + 12), hex(0x000000, 0.5f));

    // The cloth, brighter under the lamp, with a woven grain.
    canvas.paint(insideOutline(outline, railWidth + 12), [=](float x, float y, float) {
        const float dx = (x - lightX) / 1150;
        const float dy = (y - lightY) / 620;
        const float t = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
        const float weave =
            0.95f + 0.06f * cellNoise(x, y, 2.2f, 7) + 0.04f * cellNoise(x, y, 40, 11);
        // The cloth starts at 0.7 of its brightness beside the seam and reaches full strength 70
        // pixels further in, as if the rail cast a shade.
        const float shadow = std::clamp((-outline(x, y) - railWidth - 12) / 70, 0.0f, 1.0f);
        return multiplied(mix(cloth.centre, cloth.edge, t * t), weave * (0.7f + 0.3f * shadow));
    });
}

SdfRaster FeltPainter::poker() const {
    SdfRaster canvas = blank();
    drawRoom(canvas);
    const float cx = kW / 2, cy = 700;
    const Outline outline = roundedBox(cx, cy, 1100, 540, 520);
    drawTable(canvas, outline, 96, {hex(0x1f8a52), hex(0x0a3f25)}, cx, cy - 40);
    // A thin printed line inside the cloth, and the house's faint mark under the board.
    const Rgba print = hex(0xd6f0d8, 0.16f);
    // Uses the same box as the table outline, so a change there must be repeated here. The line
    // lies 88 pixels inside the cloth's edge at depth 108.
    canvas.paint(outlineBand(roundedBox(cx, cy, 1100, 540, 520), 196, 202), print);
    canvas.paint(ring(cx, cy, 150, 144), print);
    SdfPath mark = lettering_.suit(0, cx, cy, 120);
    canvas.paint(mark.region(), hex(0xd6f0d8, 0.07f), mark.bounds().grown(1));
    return canvas;
}

void FeltPainter::drawChipTray(SdfRaster& canvas, float cx, float top) const {
    constexpr float kHalf = 330, kDepth = 118;
    canvas.paintBlurred(box(cx - kHalf, top, cx + kHalf, top + kDepth, 14), hex(0x000000, 0.6f), 14,
                        {cx - kHalf, top, cx + kHalf, top + kDepth}, 0, 10);
    canvas.paint(box(cx - kHalf, top, cx + kHalf, top + kDepth, 14),
                 ink::vertical(hex(0x4a4f58), hex(0x1b1e23), top, top + kDepth));
    // The dark inside is inset by 10 pixels at the sides and bottom but not at the top, so the
    // tray looks open towards the dealer.
    canvas.paint(box(cx - kHalf + 10, top, cx + kHalf - 10, top + kDepth - 10, 10), hex(0x0d0f12));
    // Ten columns of chips lying on their edges, seen from above.
    static constexpr std::array<int, 10> kColours = {5, 4, 3, 2, 1, 1, 2, 3, 4, 5};
    // The tray is 660 wide; less 20 at each end, ten columns get 62 pixels each, of which 54 are
    // painted.
    const float column = (2 * kHalf - 40) / kColours.size();
    for (size_t i = 0; i < kColours.size(); ++i) {
        const float x0 = cx - kHalf + 20 + i * column;
        const Rgba chip = ChipPainter::colour(kColours[i]);
        canvas.paint(box(x0 + 4, top, x0 + column - 4, top + kDepth - 18, 8),
                     [=](float x, float, float) {
                         // t crosses the column from 0 to 1, and the sine lights its middle and
                         // darkens its sides, so it looks round.
                         const float t = (x - x0 - 4) / (column - 8);
                         return multiplied(chip, 0.55f + 0.75f * std::sin(kPi * t));
                     });
        // Thin dark lines every 13 pixels divide the column into chips.
        for (float y = top + 8; y < top + kDepth - 22; y += 13)
            canvas.paint(box(x0 + 4, y, x0 + column - 4, y + 2.2f), hex(0x000000, 0.35f));
        canvas.paint(box(x0 + column / 2 - 7, top, x0 + column / 2 + 7, top + kDepth - 18),
                     hex(0xffffff, 0.22f));
    }
}

void FeltPainter::drawShoe(SdfRaster& canvas, float cx, float cy) const {
    const Bounds body{cx - 120, cy - 80, cx + 120, cy + 90};
    canvas.paintBlurred(box(body.left, body.top, body.right, body.bottom, 22), hex(0x000000, 0.65f),
                        16, body, 10, 18);
    canvas.paint(box(body.left, body.top, body.right, body.bottom, 22),
                 ink::vertical(hex(0x3a3f48), hex(0x14161a), body.top, body.bottom));
    canvas.paint(box(body.left + 12, body.top + 12, body.right - 12, body.bottom - 40, 14),
                 hex(0x0b0c0f));
    // The card back showing in the mouth of the shoe.
    canvas.paint(box(cx - 84, cy + 8, cx + 84, cy + 60, 8), hex(0xfbf8f1));
    canvas.paint(box(cx - 78, cy + 14, cx + 78, cy + 60, 5),
                 ink::vertical(hex(0xc42a36), hex(0x8e1622), cy + 14, cy + 60));
    // Painted after the card, this lip hides its last 10 pixels, so the card seems to slide out
    // from under it.
    canvas.paint(box(cx - 120, cy + 50, cx + 120, cy + 90, 12),
                 ink::vertical(hex(0x5b616c), hex(0x23262c), cy + 50, cy + 90));
    canvas.paint(box(cx - 100, cy + 58, cx + 100, cy + 62, 2), hex(0xffffff, 0.2f));
}

void FeltPainter::drawHalfMoonMarkings(SdfRaster& canvas, Rgba ink) const {
    const Outline table = halfMoon();
    canvas.paint(outlineBand(table, 150, 154), withAlpha(ink, ink.a * 0.5f));
    // The band for the table's rules, arcing between the dealer's cards and the player's,
    // closed at both ends by a star.
    constexpr float kHalfSpan = 760;
    const auto arc = [&](float distance) {
        return both(outlineBand(table, distance, distance + 6),
                    [](float x, float) { return std::fabs(x - kW / 2) < kHalfSpan; });
    };
    // On the middle line the two arcs lie at about y 640 and 560, between the dealer's place,
    // which ends at y 470, and the player's, which starts at y 770.
    canvas.paint(arc(760), ink);
    canvas.paint(arc(840), ink);
    for (const float side : {-1.0f, 1.0f}) {
        const float x = kW / 2 + side * (kHalfSpan + 26);
        float y = 0;
        // Walks down from the top of the screen until the depth falls to 803, halfway between the
        // outer sides of the two arcs at 760 and 846. The limit kH ends the search if that depth
        // is not met.
        while (y < kH && -table(x, y) > 803)
            y += 1;
        canvas.paint(star(x, y, 22, 8, 4), ink, {x - 24, y - 24, x + 24, y + 24});
    }
}

SdfRaster FeltPainter::blackjack() const {
    SdfRaster canvas = blank();
    drawRoom(canvas);
    const Outline outline = halfMoon();
    drawTable(canvas, outline, 110, {hex(0x2366b3), hex(0x0b2c57)}, kW / 2, 520);
    const Rgba print = hex(0xf4dfa6, 0.55f);
    const float cx = kW / 2;
    drawHalfMoonMarkings(canvas, print);
    // The dealer's and the player's card places, and the player's betting circle.
    canvas.paint(frame(cx - 250, 230, cx + 250, 470, 26, 5), withAlpha(print, 0.35f));
    canvas.paint(frame(cx - 250, 770, cx + 250, 1000, 26, 5), withAlpha(print, 0.35f));
    canvas.paint(ring(cx, 1130, 100, 92), print);
    canvas.paint(ring(cx, 1130, 82, 79), withAlpha(print, 0.35f));
    canvas.paint(circle(cx, 1130, 79), hex(0x000000, 0.12f));
    // The tray is set at y 0, against the top of the screen, and painted after the cloth it lies
    // on.
    drawChipTray(canvas, cx, 0);
    drawShoe(canvas, kW - 400, 170);
    return canvas;
}

void FeltPainter::drawBaccaratSpots(SdfRaster& canvas) const {
    const float cx = kW / 2;
    struct Spot {
        Bounds r;
        Rgba colour;
    };
    const Rgba gold = hex(0xf2d28a);
    // The layout mirrors about the centre, with the player's bets on the left and the banker's on
    // the right. The rows end at y 760 and start again at y 800, so 40 pixels of cloth show
    // between them.
    const std::array<Spot, 5> spots = {{
        {{cx - 820, 600, cx - 420, 760}, hex(0x3a7de0)},  // player pair
        {{cx - 190, 600, cx + 190, 760}, hex(0x2fb36a)},  // tie
        {{cx + 420, 600, cx + 820, 760}, hex(0xe0433f)},  // banker pair
        {{cx - 620, 800, cx - 30, 1000}, hex(0x3a7de0)},  // player
        {{cx + 30, 800, cx + 620, 1000}, hex(0xe0433f)},  // banker
    }};
    for (const Spot& spot : spots) {
        const Bounds& r = spot.r;
        canvas.paint(box(r.left, r.top, r.right, r.bottom, 34),
                     multiplied(spot.colour, 0.6f, 0.32f));
        canvas.paint(frame(r.left, r.top, r.right, r.bottom, 34, 6), multiplied(spot.colour, 1.1f));
        canvas.paint(frame(r.left + 14, r.top + 14, r.right - 14, r.bottom - 14, 22, 2),
                     withAlpha(gold, 0.45f));
    }
    // The two hands' card places: the player's on the left, the banker's on the right.
    for (const float side : {-1.0f, 1.0f}) {
        const Rgba colour = side < 0 ? hex(0x3a7de0) : hex(0xe0433f);
        // Each place is 600 wide and centred 380 from the middle, which leaves 160 pixels between
        // the hands.
        const float x = cx + side * 380;
        canvas.paint(frame(x - 300, 220, x + 300, 470, 28, 5), multiplied(colour, 1.1f, 0.8f));
        canvas.paint(box(x - 295, 225, x + 295, 465, 24), multiplied(colour, 0.5f, 0.18f));
    }
}

SdfRaster FeltPainter::baccarat() const {
    SdfRaster canvas = blank();
    drawRoom(canvas);
    drawTable(canvas, halfMoon(), 110, {hex(0x1c7a5c), hex(0x08372a)}, kW / 2, 560);
    // Repeats just the border line of the half-moon markings. The arcs reach y 640 in the middle
    // and would cross the first row of bets, which begins at y 600.
    canvas.paint(outlineBand(halfMoon(), 150, 154), hex(0xf4dfa6, 0.25f));
    drawBaccaratSpots(canvas);
    drawChipTray(canvas, kW / 2, 0);
    drawShoe(canvas, kW - 400, 170);
    return canvas;
}
