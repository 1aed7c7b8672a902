/*
 * Paints the chat pictures on a 128 pixel square canvas, back to front. emoji() hands numbers 15
 * to 18 to drawings of their own; the others start with drawFace and then get eyes, mouth and
 * extras from a switch. The small helpers build those parts at fixed pixel places around the
 * centre, with y growing downward, so the order of the paint calls decides what stays visible.
 * drawAll runs through the numbers and saves one file for each.
 */
#include "EmojiPainter.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "Ink.h"
#include "Region.h"

using namespace sdfart;
using namespace sdfart::regions;

namespace {

// The centre of the square canvas, 64, used for both x and y.
constexpr float kC = EmojiPainter::kSize / 2.0f;
constexpr float kPi = std::numbers::pi_v<float>;

const Rgba kYellowTop = hex(0xffe680);
const Rgba kYellowBottom = hex(0xf6a623);
const Rgba kFeature = hex(0x5a3312);
const Rgba kTongue = hex(0xe8455a);
const Rgba kTear = hex(0x5ab8f5);
const Rgba kWhite = hex(0xffffff);
const Rgba kCheek = hex(0xff6f61, 0.35f);

// A smile: the part of a ring below its centre, `width` thick.
Region smile(float cx, float cy, float rx, float ry, float width) {
    // Cutting away the same ellipse moved up by width leaves a crescent that is thickest at the
    // bottom and thins towards the corners. With cy 70, ry 22 and width 6 it lies between y 86 and
    // 92 in the middle. The cut at cy removes the tips that would otherwise reach above the centre
    // line.
    return both(without(ellipse(cx, cy, rx, ry), ellipse(cx, cy - width, rx, ry)), below(cy));
}

// A frown: an upside-down smile.
Region frown(float cx, float cy, float rx, float ry, float width) {
    // The mirror line is cy itself, so the arch stands above cy: an eye at y 52 with ry 8 peaks at
    // y 44.
    return flippedY(smile(cx, cy, rx, ry, width), cy);
}

// An open, laughing mouth with teeth and tongue.
void paintOpenMouth(SdfRaster& canvas, float top, float rx, float ry) {
    // The mouth is the lower half of an ellipse, so top is its straight upper edge and ry its full
    // depth.
    const auto mouth = both(ellipse(kC, top, rx, ry), below(top));
    canvas.paint(mouth, kFeature);
    // Teeth and tongue are cut with the mouth shape, so neither spills onto the face. For top 70
    // and ry 26 the teeth end near y 77 and the tongue starts near y 83.5, leaving dark mouth
    // between them.
    canvas.paint(both(mouth, above(top + ry * 0.28f)), kWhite);
    canvas.paint(both(mouth, ellipse(kC, top + ry, rx * 0.62f, ry * 0.48f)), kTongue);
}

// Closed, happy eyes: small arches.
void paintArchEyes(SdfRaster& canvas, float y) {
    // The side factor mirrors x about the centre, which puts the eyes at x 45 and 83.
    for (const float side : {-1.0f, 1.0f})
        canvas.paint(frown(kC + side * 19, y, 9, 8, 4), kFeature);
}

void paintDotEyes(SdfRaster& canvas, float y, float rx = 5.5f, float ry = 8) {
    for (const float side : {-1.0f, 1.0f}) {
        canvas.paint(ellipse(kC + side * 19, y, rx, ry), kFeature);
        // The glint does not use side for its own shift: it sits up and to the left in both eyes,
        // as one light would make it.
        canvas.paint(circle(kC + side * 19 - rx * 0.3f, y - ry * 0.4f, rx * 0.35f),
                     withAlpha(kWhite, 0.9f));
    }
}

void paintCheeks(SdfRaster& canvas) {
    for (const float side : {-1.0f, 1.0f})
        canvas.paint(ellipse(kC + side * 33, 74, 9, 6), kCheek);
}

void paintTear(SdfRaster& canvas, float x, float y, float size) {
    // The drop runs from y - 1.4 * size to y + 2 * size. The triangle's base lies 0.3 * size above
    // the circle's centre, where the circle's half-width is about 0.954 * size, so a base
    // half-width of 0.95 joins it without a visible step.
    canvas.paint(either(circle(x, y + size, size),
                        triangle(x, y - size * 1.4f, x - size * 0.95f, y + size * 0.7f,
                                 x + size * 0.95f, y + size * 0.7f)),
                 kTear);
    canvas.paint(circle(x - size * 0.35f, y + size * 0.7f, size * 0.3f), withAlpha(kWhite, 0.8f));
}

SdfPath heartPath(float cx, float cy, float size) {
    // Two lobes and a point, drawn with curves on a unit heart scaled to `size`.
    SdfPath p;
    // The unit heart is 1 wide, from -0.5 to 0.5, so size is the width in pixels. The right half
    // mirrors the left; a change to one control point needs the same change, with x negated, on
    // the other side.
    p.moveTo(0, 0.35f)
        .cubicTo(-0.05f, 0.28f, -0.5f, 0.05f, -0.5f, -0.2f)
        .cubicTo(-0.5f, -0.45f, -0.12f, -0.55f, 0, -0.3f)
        .cubicTo(0.12f, -0.55f, 0.5f, -0.45f, 0.5f, -0.2f)
        .cubicTo(0.5f, 0.05f, 0.05f, 0.28f, 0, 0.35f);
    return p.transformed(size, cx, cy);
}

}  // namespace

bool EmojiPainter::drawAll(const std::filesystem::path& folder) const {
    // Files are named from 1.png upwards, and the first failed save stops the loop.
    for (int number = 1; number <= kCount; ++number)
        if (!emoji(number).savePng(folder / (std::to_string(number) + ".png")))
            return false;
    return true;
}

void EmojiPainter::drawFace(SdfRaster& canvas, Rgba top, Rgba bottom) const {
    // The shadow must come before the disc, which covers all but its soft edge.
    canvas.paintBlurred(circle(kC, kC, 54), hex(0x000000, 0.35f), 3, {10, 10, 118, 118}, 0, 3);
    canvas.paint(circle(kC, kC, 55), ink::radial(top, bottom, kC - 14, kC - 20, 80));
    canvas.paint(ring(kC, kC, 55, 53), multiplied(bottom, 0.8f, 0.5f));
    canvas.paint(ellipse(kC - 8, 30, 30, 14), withAlpha(kWhite, 0.25f));
}

void EmojiPainter::drawThumb(SdfRaster& canvas, bool up) const {
    // Every shape below is written for the raised thumb. For the lowered one this mirrors it about
    // the canvas centre, so y 16 becomes y 112.
    const auto place = [up](Region shape) { return up ? shape : flippedY(std::move(shape), kC); };
    const Rgba skin = hex(0xffcf4d);
    const Rgba edge = hex(0xc9780c);
    // The palm, four curled fingers stacked on its right, and the thumb raised.
    const auto palm = box(40, 52, 88, 112, 14);
    const auto thumb = capsule(54, 62, 62, 16, 12.5f);
    Region fingers = box(70, 52, 104, 67, 7.5f);
    // The rows are 15 pixels high, so the fourth ends at y 112, level with the bottom of the palm.
    for (int i = 1; i < 4; ++i)
        fingers = either(fingers, box(70, 52 + i * 15.0f, 102 - i * 2.0f, 67 + i * 15.0f, 7.5f));
    const auto hand = either(either(palm, thumb), fingers);
    canvas.paintBlurred(place(hand), hex(0x000000, 0.35f), 3, {26, 2, 110, 124}, 0, 3);
    // The cuff goes on before the hand, whose palm starts at x 40 and so overlaps the cuff's last
    // 4 pixels.
    canvas.paint(place(box(20, 58, 44, 116, 6)), hex(0x2f6fd6));
    canvas.paint(place(box(20, 58, 27, 116, 3)), hex(0x1f4fa6));
    // The same hand grown by 1.6 pixels is painted first; what the skin layer leaves uncovered
    // becomes the outline.
    canvas.paint(place(grown(hand, 1.6f)), edge, {26, 2, 110, 124});
    // The gradient is not mirrored by place, so its two ends are swapped by hand. Because 16 and
    // 112 mirror into each other, the thumb end is the brighter one in both poses.
    canvas.paint(place(hand),
                 up ? ink::vertical(multiplied(skin, 1.08f), multiplied(skin, 0.9f), 16, 112)
                    : ink::vertical(multiplied(skin, 0.9f), multiplied(skin, 1.08f), 16, 112));
    for (int i = 0; i < 4; ++i) {
        const float y = 52 + i * 15.0f;
        const float right = 104 - i * 2.0f;
        canvas.paint(place(frame(70, y, right, y + 15, 7.5f, 1.4f)), withAlpha(edge, 0.8f));
    }
    canvas.paint(place(capsule(50, 66, 64, 66, 1.4f)), withAlpha(edge, 0.8f));
    canvas.paint(place(ellipse(56, 26, 5, 6)), withAlpha(kWhite, 0.35f));
}

void EmojiPainter::drawHeart(SdfRaster& canvas) const {
    // At 112 pixels wide the heart runs from x 8 to 120. Its point lies 0.35 * 112 below the given
    // centre, at about y 107.
    const SdfPath heart = heartPath(kC, kC + 4, 112);
    canvas.paintBlurred(heart.region(), hex(0x000000, 0.35f), 3, heart.bounds(), 0, 3);
    ink::fill(canvas, heart, ink::radial(hex(0xff5c74), hex(0xc8102e), 48, 40, 80));
    canvas.paint(rotated(ellipse(42, 36, 12, 7), 42, 36, -0.6f), withAlpha(kWhite, 0.5f));
}

void EmojiPainter::drawFire(SdfRaster& canvas) const {
    const auto flame = [](float scale, float dy) {
        SdfPath p;
        p.moveTo(0, 0.5f)
            .cubicTo(-0.34f, 0.5f, -0.44f, 0.2f, -0.36f, -0.02f)
            .cubicTo(-0.3f, -0.2f, -0.16f, -0.24f, -0.18f, -0.5f)
            .cubicTo(0.02f, -0.36f, 0.06f, -0.2f, 0.04f, -0.1f)
            .cubicTo(0.12f, -0.2f, 0.14f, -0.3f, 0.12f, -0.38f)
            .cubicTo(0.34f, -0.2f, 0.44f, 0.1f, 0.36f, 0.26f)
            .cubicTo(0.3f, 0.42f, 0.16f, 0.5f, 0, 0.5f);
        // The unit flame is exactly 1 high, from -0.5 to 0.5, so scale is its height in pixels.
        // Smaller flames need a larger dy to stay at the base: heights 118, 76 and 38 with dy 2,
        // 20 and 36 end at y 125, 122 and 119.
        return p.transformed(scale, kC, kC + dy);
    };
    const SdfPath outer = flame(118, 2);
    canvas.paintBlurred(outer.region(), hex(0xff5a00, 0.5f), 5, outer.bounds());
    ink::fill(canvas, outer, ink::vertical(hex(0xffb000), hex(0xe2310f), 10, 120));
    ink::fill(canvas, flame(76, 20), ink::vertical(hex(0xfff3a0), hex(0xffa200), 40, 110));
    ink::fill(canvas, flame(38, 36), hex(0xffffe0, 0.9f));
}

SdfRaster EmojiPainter::emoji(int number) const {
    SdfRaster canvas(kSize, kSize);
    // The gestures and objects have no face, so they return before drawFace and have no case in
    // the switch below.
    if (number == 15 || number == 16) {
        drawThumb(canvas, number == 15);
        return canvas;
    }
    if (number == 17) {
        drawHeart(canvas);
        return canvas;
    }
    if (number == 18) {
        drawFire(canvas);
        return canvas;
    }
    // The face colour is picked before the features because the disc would cover them.
    if (number == 8)
        drawFace(canvas, hex(0xff8a5c), hex(0xd92b1e));
    else if (number == 14)
        drawFace(canvas, hex(0xb77bff), hex(0x6a2bc2));
    else
        drawFace(canvas, kYellowTop, kYellowBottom);

    switch (number) {
        case 1:  // happy
            paintDotEyes(canvas, 50);
            canvas.paint(smile(kC, 70, 28, 22, 6), kFeature);
            paintCheeks(canvas);
            break;
        case 2:  // laughing to tears
            paintArchEyes(canvas, 52);
            paintOpenMouth(canvas, 70, 32, 26);
            paintTear(canvas, 28, 62, 7);
            paintTear(canvas, 100, 62, 7);
            break;
        case 3:  // wink
            canvas.paint(ellipse(kC - 19, 50, 5.5f, 8), kFeature);
            canvas.paint(frown(kC + 19, 53, 9, 6, 4), kFeature);
            canvas.paint(smile(kC + 2, 70, 26, 20, 6), kFeature);
            // The tongue is painted over the smile and cut at y 84, so it starts within the mouth
            // line and hangs down to y 97.
            canvas.paint(both(ellipse(kC + 12, 88, 8, 9), below(84)), kTongue);
            paintCheeks(canvas);
            break;
        case 4:  // cool
            // The lenses cover x 27 to 61 and 67 to 101. The bridge painted next closes the 6
            // pixel gap and overlaps both.
            for (const float side : {-1.0f, 1.0f})
                canvas.paint(box(kC + side * 20 - 17, 40, kC + side * 20 + 17, 60, 9),
                             ink::vertical(hex(0x3a3f4a), hex(0x0c0d10), 40, 60));
            canvas.paint(box(kC - 8, 43, kC + 8, 47, 2), hex(0x0c0d10));
            canvas.paint(capsule(12, 46, 26, 44, 2.2f), hex(0x0c0d10));
            canvas.paint(capsule(102, 44, 116, 46, 2.2f), hex(0x0c0d10));
            canvas.paint(rotated(ellipse(kC - 26, 45, 6, 3), kC - 26, 45, -0.4f),
                         withAlpha(kWhite, 0.45f));
            canvas.paint(rotated(ellipse(kC + 14, 45, 6, 3), kC + 14, 45, -0.4f),
                         withAlpha(kWhite, 0.45f));
            canvas.paint(rotated(smile(kC + 4, 76, 22, 14, 5), kC + 4, 76, -0.15f), kFeature);
            break;
        case 5:  // in love
            for (const float side : {-1.0f, 1.0f}) {
                // Hearts stand in for the eyes, each 34 pixels wide, which leaves 6 pixels between
                // them.
                const SdfPath heart = heartPath(kC + side * 20, 50, 34);
                ink::fill(canvas, heart, hex(0xe8213f));
                canvas.paint(circle(kC + side * 20 - 6, 44, 2.5f), withAlpha(kWhite, 0.7f));
            }
            paintOpenMouth(canvas, 72, 24, 20);
            break;
        case 6:  // surprised
            paintDotEyes(canvas, 48, 7, 10);
            for (const float side : {-1.0f, 1.0f})
                canvas.paint(capsule(kC + side * 12, 28, kC + side * 26, 25, 2.4f), kFeature);
            canvas.paint(ellipse(kC, 86, 11, 14), kFeature);
            canvas.paint(ellipse(kC, 90, 7, 6), kTongue);
            break;
        case 7:  // crying
            // The inner ends of the brows are higher, y 40 against 45, which gives the sad look;
            // the angry face slopes them the other way.
            for (const float side : {-1.0f, 1.0f})
                canvas.paint(capsule(kC + side * 12, 40, kC + side * 26, 45, 2.4f), kFeature);
            paintArchEyes(canvas, 56);
            canvas.paint(frown(kC, 90, 18, 12, 5), kFeature);
            // The streams start just under the eye arches at y 56 and stop at y 108, inside the
            // face, whose edge at 26 pixels from the centre is near y 112.
            canvas.paint(box(kC - 26, 58, kC - 16, 108, 5), withAlpha(kTear, 0.85f));
            canvas.paint(box(kC + 16, 58, kC + 26, 108, 5), withAlpha(kTear, 0.85f));
            break;
        case 8:  // angry
            canvas.paint(capsule(kC - 32, 36, kC - 10, 46, 3.5f), kFeature);
            canvas.paint(capsule(kC + 10, 46, kC + 32, 36, 3.5f), kFeature);
            paintDotEyes(canvas, 56, 5, 6.5f);
            canvas.paint(frown(kC, 92, 20, 12, 6), kFeature);
            break;
        case 9: {  // thinking
            canvas.paint(capsule(kC - 30, 36, kC - 12, 34, 2.6f), kFeature);
            canvas.paint(capsule(kC + 10, 30, kC + 28, 36, 2.6f), kFeature);
            paintDotEyes(canvas, 50, 5, 7.5f);
            canvas.paint(capsule(kC - 6, 80, kC + 16, 76, 3), kFeature);
            // The hand on the chin, index finger raised.
            {
                const Rgba hand = hex(0xffcf4d);
                const auto fist = either(box(30, 90, 64, 116, 12), capsule(52, 96, 66, 78, 6));
                // These bounds fit the fist exactly: the finger ends at 66, 78 with radius 6 and
                // so reaches x 72 and y 72. The outline's bounds add 4 pixels on each side to hold
                // its extra 1.5.
                canvas.paintBlurred(fist, hex(0x000000, 0.3f), 2, {30, 72, 72, 116}, 0, 2);
                canvas.paint(grown(fist, 1.5f), hex(0xc9780c), {26, 68, 76, 120});
                canvas.paint(fist, hand);
                canvas.paint(capsule(36, 101, 56, 101, 1.3f), hex(0xc9780c));
                canvas.paint(capsule(36, 108, 56, 108, 1.3f), hex(0xc9780c));
            }
            break;
        }
        case 10:  // kiss
            paintArchEyes(canvas, 52);
            // The two lips have a half-height of 5 and centres 10 apart, so they just touch at y
            // 85.
            canvas.paint(either(ellipse(kC + 4, 80, 7, 5), ellipse(kC + 4, 90, 7, 5)),
                         hex(0xc8283a));
            ink::fill(canvas, heartPath(96, 78, 26), hex(0xe8213f));
            paintCheeks(canvas);
            break;
        case 11:  // tongue out
            paintDotEyes(canvas, 50);
            canvas.paint(capsule(kC - 24, 76, kC + 24, 76, 3.2f), kFeature);
            // The cut at y 76 follows the middle of the mouth line, so the tongue seems to come
            // out of it.
            canvas.paint(both(ellipse(kC + 6, 84, 13, 18), below(76)), kTongue);
            canvas.paint(capsule(kC + 6, 80, kC + 6, 94, 1.3f), hex(0xb32a3c));
            break;
        case 12: {  // asleep
            // Closed lids here are smile shapes, curving down, unlike the upward arches of the
            // happy eyes.
            for (const float side : {-1.0f, 1.0f})
                canvas.paint(smile(kC + side * 19, 50, 9, 6, 3.5f), kFeature);
            canvas.paint(ellipse(kC, 84, 8, 7), kFeature);
            // Both letters are joined into one path, so a single fill paints them.
            SdfPath z = lettering_.centred("Z", 96, 26, 18);
            z.add(lettering_.centred("z", 112, 8, 10));
            ink::fill(canvas, z, hex(0x4a7fd8));
            break;
        }
        case 13:  // rich
            for (const float side : {-1.0f, 1.0f}) {
                ink::fill(canvas, lettering_.centred("$", kC + side * 20, 48, 22), hex(0x1f9a4a));
            }
            paintOpenMouth(canvas, 70, 30, 24);
            break;
        case 14:  // devilish
            for (const float side : {-1.0f, 1.0f}) {
                // Painted over the face: the inner base corner lies on the disc, while the tip
                // stands well outside it.
                canvas.paint(triangle(kC + side * 26, 22, kC + side * 48, 4, kC + side * 46, 32),
                             hex(0x8a3fe0));
                canvas.paint(capsule(kC + side * 30, 40, kC + side * 12, 48, 3.2f), kFeature);
            }
            paintDotEyes(canvas, 56, 5, 6);
            canvas.paint(smile(kC, 74, 28, 18, 6), kFeature);
            break;
        case 19:  // party
            paintArchEyes(canvas, 54);
            paintOpenMouth(canvas, 72, 24, 20);
            canvas.paint(triangle(72, 22, 99, 6, 106, 36), hex(0x2f6fd6));
            // The band is cut with the same triangle as the hat, so the two sets of corners must
            // be changed together.
            canvas.paint(both(triangle(72, 22, 99, 6, 106, 36), capsule(70, 22, 108, 18, 3)),
                         hex(0xffffff));
            canvas.paint(circle(99, 7, 5), hex(0xe8213f));
            for (int i = 0; i < 6; ++i) {
                const float angle = i * kPi / 3 + 0.3f;
                const std::array<unsigned, 3> colours = {0xe8213f, 0x2fb36a, 0x2f6fd6};
                // The remainder picks one of three columns, x 18, 28 or 38, and the whole-number
                // division picks the row, y 20 or 34. The colour follows the column too, so the
                // two pieces in a column match.
                const float x = 18 + (i % 3) * 10.0f;
                const float y = 20 + (i / 3) * 14.0f;
                // The piece is turned while still centred on the origin and moved afterwards; the
                // other order would swing it away from its place.
                canvas.paint(moved(rotated(box(-4, -1.6f, 4, 1.6f), 0, 0, angle), x, y),
                             hex(colours[static_cast<size_t>(i % 3)]));
            }
            break;
        // Being the default, this also answers a number outside 1 to 20, on the usual yellow face.
        default:  // 20: nervous smile
            paintArchEyes(canvas, 52);
            paintOpenMouth(canvas, 72, 28, 18);
            paintTear(canvas, 100, 34, 8);
            break;
    }
    return canvas;
}
