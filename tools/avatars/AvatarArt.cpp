// Draws the avatar pictures: ten friendly cartoon players, each on its own colour, so
// that they are told apart at a glance even at seat size.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Region.h"
#include "SdfRaster.h"

namespace {

using namespace sdfart;
using namespace sdfart::regions;

constexpr int kSize = 256;
constexpr float kCentre = kSize / 2.0f;

// Each style may have a layer behind the head (drawBackHair) and has one in front of it
// (drawFrontHair). A new style needs a case in drawFrontHair; without one the head gets no front
// hair.
enum class Hair { Short, Spiky, Long, Bun, Curly, Bald, Cap, Bob, Afro, TopHat };

// portraits() fills the first seven fields by position, so their order must stay as it is. The
// flags default to false and are set by name afterwards. Colours are 0xRRGGBB values that go
// through hex() at the point of use.
struct Portrait {
    unsigned backgroundTop;
    unsigned backgroundBottom;
    unsigned skin;
    unsigned hair;
    Hair style;
    unsigned shirt;
    unsigned accent;  // cap, hat band, bow tie, earrings
    bool glasses = false;
    bool sunglasses = false;
    bool beard = false;
    bool mustache = false;
    bool stubble = false;
    bool earrings = false;
    bool bowTie = false;
    bool lipstick = false;
};

// The disc of radius 126 leaves a margin of 2 pixels to the canvas edge. The pale rim covers the
// outer 7 pixels of it, from 119 to 126, and draw() clips the figure to the same 119 so that hair
// and shirt stop at the rim.
void drawBackground(SdfRaster& canvas, const Portrait& p) {
    const Rgba top = hex(p.backgroundTop);
    const Rgba bottom = hex(p.backgroundBottom);
    canvas.paint(circle(kCentre, kCentre, 126), vertical(0, kSize, {{0, top}, {1, bottom}}));
    canvas.paint(without(circle(kCentre, kCentre, 126), circle(kCentre, kCentre, 119)),
                 hex(0xffffff, 0.28f));
    // Soft light behind the head.
    canvas.paint(circle(kCentre, 104, 84), hex(0xffffff, 0.10f));
}

// Runs before the body and head, which then cover the middle of these shapes and leave just the
// outer parts showing. For long hair the box spans x 64 to 192 while the face spans 74 to 182, so
// 10 pixels show on each side.
void drawBackHair(SdfRaster& canvas, const Portrait& p) {
    const Rgba hair = hex(p.hair);
    switch (p.style) {
        case Hair::Long:
            canvas.paint(either(box(64, 84, 192, 214, 40), ellipse(kCentre, 102, 68, 64)), hair);
            break;
        case Hair::Bob:
            // The ellipse would reach down to y 182; the cut at 170 gives the bob its straight
            // hem.
            canvas.paint(both(ellipse(kCentre, 112, 72, 70), above(170)), hair);
            break;
        case Hair::Afro:
            canvas.paint(ellipse(kCentre, 100, 88, 80), hair);
            break;
        case Hair::Curly:
            // Nine curls from x 66 to 190, their centres alternating between y 168 and 160. The
            // step of 15.5 is less than the radius of 17, so neighbours overlap without gaps. They
            // are slightly darker than the main mass, which is painted over their upper parts.
            for (int i = 0; i < 9; ++i) {
                const float x = 66 + i * 15.5f;
                canvas.paint(circle(x, 168 - (i % 2) * 8, 17), multiplied(hair, 0.92f));
            }
            canvas.paint(ellipse(kCentre, 110, 72, 66), hair);
            break;
        // The other styles have nothing behind the head.
        default:
            break;
    }
}

// Works from the shirt up: the neck lies over the shirt, then the skin triangle opens the shirt in
// a V, and the collar strokes cover that triangle's slanting edges. The head comes later and hides
// the top of the neck, since the chin reaches y 178 and the neck starts at 148.
void drawBody(SdfRaster& canvas, const Portrait& p) {
    const Rgba skin = hex(p.skin);
    const Rgba shirt = hex(p.shirt);
    // The ellipse's top is at y 190, where the gradient also starts, so the shirt is lightest at
    // the shoulders and darkens downwards.
    canvas.paint(ellipse(kCentre, 264, 102, 74),
                 vertical(190, 260, {{0, shirt}, {1, multiplied(shirt, 0.78f)}}));
    canvas.paint(box(107, 148, 149, 206, 12), multiplied(skin, 0.9f));
    canvas.paint(both(box(107, 148, 149, 206, 12), ellipse(kCentre, 166, 24, 10)),
                 multiplied(skin, 0.78f));
    canvas.paint(triangle(103, 196, 153, 196, kCentre, 230), multiplied(skin, 0.9f));
    // Collar edges.
    canvas.paint(capsule(101, 194, kCentre, 230, 3), multiplied(shirt, 1.25f));
    canvas.paint(capsule(155, 194, kCentre, 230, 3), multiplied(shirt, 1.25f));
}

// The ears are centred on the face's edges, x 74 and 182, and painted first, so the face covers
// their inner halves. The jaw shade is the face minus a smaller ellipse set 6 pixels higher: it is
// 8 pixels deep at the chin (178 against 170), thins out up the sides and vanishes at the top.
void drawHead(SdfRaster& canvas, const Portrait& p) {
    const Rgba skin = hex(p.skin);
    canvas.paint(circle(74, 124, 11), multiplied(skin, 0.93f));
    canvas.paint(circle(182, 124, 11), multiplied(skin, 0.93f));
    canvas.paint(ellipse(kCentre, 116, 54, 62), skin);
    // A little shade along the jaw gives the face some depth.
    canvas.paint(without(ellipse(kCentre, 116, 54, 62), ellipse(kCentre, 110, 52, 60)),
                 multiplied(skin, 0.85f, 0.6f));
}

// The base for both the short and the spiky style: a dome cut off at y 92, two sideburns, and a
// fringe. The fringe is centred at x 112, left of the middle, and hangs to y 101, which breaks up
// the straight cut.
void drawShortCap(SdfRaster& canvas, Rgba hair) {
    canvas.paint(both(ellipse(kCentre, 100, 58, 52), above(92)), hair);
    canvas.paint(box(70, 86, 81, 120, 5), hair);
    canvas.paint(box(175, 86, 186, 120, 5), hair);
    canvas.paint(ellipse(112, 88, 36, 13), hair);
}

// Painted last, so it overlaps the forehead, the ears and the side arms of the glasses. The domes
// are ellipses cut with above(), which keeps them off the eyes.
void drawFrontHair(SdfRaster& canvas, const Portrait& p) {
    const Rgba hair = hex(p.hair);
    const Rgba accent = hex(p.accent);
    switch (p.style) {
        case Hair::Short:
            drawShortCap(canvas, hair);
            break;
        case Hair::Spiky:
            drawShortCap(canvas, hair);
            // The base corners of all four spikes lie inside the dome, so the spikes grow out of
            // it with no gap; a base moved above the dome's edge would float.
            canvas.paint(triangle(86, 76, 100, 34, 118, 68), hair);
            canvas.paint(triangle(106, 66, 126, 22, 142, 64), hair);
            canvas.paint(triangle(128, 64, 152, 28, 162, 72), hair);
            canvas.paint(triangle(150, 70, 176, 44, 180, 88), hair);
            break;
        case Hair::Long:
            canvas.paint(both(ellipse(kCentre, 100, 60, 56), above(90)), hair);
            canvas.paint(ellipse(104, 86, 42, 17), hair);
            // The locks hang in front of the ears and continue the long hair painted behind the
            // head.
            canvas.paint(box(67, 84, 84, 176, 9), hair);
            canvas.paint(box(172, 84, 189, 176, 9), hair);
            break;
        case Hair::Bun:
            // The bun comes before the dome, which covers its lower part, so it seems to sit
            // behind the top of the head.
            canvas.paint(circle(kCentre, 46, 27), hair);
            canvas.paint(capsule(104, 62, 152, 62, 4), accent);
            canvas.paint(both(ellipse(kCentre, 102, 58, 56), above(94)), hair);
            canvas.paint(ellipse(150, 88, 34, 12), hair);
            break;
        case Hair::Curly:
            for (int i = 0; i < 8; ++i) {
                const float x = 78 + i * 14.3f;
                // Inner curls are raised by 10 and odd ones lowered by 6, so the eight heights are
                // 72, 68, 62, 68, 62, 68, 62, 78. The lower ends bend the row round the skull.
                const float y = 72 - (i > 0 && i < 7 ? 10.0f : 0.0f) + (i % 2) * 6;
                canvas.paint(circle(x, y, 16), hair);
            }
            canvas.paint(both(ellipse(kCentre, 100, 56, 48), above(88)), hair);
            canvas.paint(circle(76, 100, 13), hair);
            canvas.paint(circle(180, 100, 13), hair);
            break;
        case Hair::Bald:
            // The hair colour goes on two patches beside the head; the pale ellipse after them is
            // a shine on the bare scalp.
            canvas.paint(ellipse(77, 108, 9, 18), hair);
            canvas.paint(ellipse(179, 108, 9, 18), hair);
            canvas.paint(ellipse(110, 74, 14, 7), hex(0xffffff, 0.35f));
            break;
        case Hair::Cap:
            canvas.paint(box(70, 90, 81, 118, 5), hair);
            canvas.paint(box(175, 90, 186, 118, 5), hair);
            canvas.paint(both(ellipse(kCentre, 94, 60, 48), above(94)), accent);
            // The brim is painted after the crown to cover its cut edge. It runs to x 204, 16
            // pixels past the crown's right side, so the cap points to the right.
            canvas.paint(box(96, 84, 204, 98, 7), multiplied(accent, 0.8f));
            canvas.paint(circle(kCentre, 48, 5), multiplied(accent, 0.7f));
            canvas.paint(capsule(kCentre, 50, kCentre, 90, 1.5f), multiplied(accent, 0.75f));
            break;
        case Hair::Bob:
            canvas.paint(both(ellipse(kCentre, 98, 60, 50), above(96)), hair);
            canvas.paint(box(70, 86, 86, 168, 12), hair);
            canvas.paint(box(170, 86, 186, 168, 12), hair);
            break;
        case Hair::Afro:
            // The cut at y 84 would leave a straight hairline; the six circles hang to y 96 and
            // make it wavy.
            canvas.paint(both(ellipse(kCentre, 92, 74, 54), above(84)), hair);
            for (int i = 0; i < 6; ++i)
                canvas.paint(circle(88 + i * 16, 84, 12), hair);
            break;
        case Hair::TopHat:
            canvas.paint(box(70, 88, 81, 118, 5), hair);
            canvas.paint(box(175, 88, 186, 118, 5), hair);
            // The crown's upper corners are about 117.7 from the centre, just within the clip of
            // 119, so a taller or wider hat would be cut by the rim. The brim follows the crown
            // and the band to cover their lower ends.
            canvas.paint(box(86, 18, 170, 80, 6), hex(0x24212b));
            canvas.paint(box(86, 62, 170, 74, 0), accent);
            canvas.paint(box(62, 74, 194, 88, 7), hex(0x1a1820));
            canvas.paint(box(94, 24, 104, 60, 4), hex(0xffffff, 0.12f));
            break;
    }
}

void drawFace(SdfRaster& canvas, const Portrait& p) {
    const Rgba skin = hex(p.skin);
    const Rgba brow = multiplied(hex(p.hair), 0.8f);
    // The eyes are 22 pixels either side of the middle. The glint is shifted to the right in both,
    // as from one light, while the tilt changes sign: the brows' inner ends are at y 105.5 and the
    // outer ones at 108.5 on both sides.
    for (float x : {106.0f, 150.0f}) {
        canvas.paint(ellipse(x, 123, 6.5f, 8.5f), hex(0x2b2833));
        canvas.paint(circle(x + 2.2f, 119.5f, 2.4f), hex(0xffffff));
        const float tilt = x < kCentre ? 1.5f : -1.5f;
        canvas.paint(capsule(x - 10, 107 + tilt, x + 10, 107 - tilt, 2.5f), brow);
    }
    canvas.paint(ellipse(kCentre, 139, 6, 4), multiplied(skin, 0.82f));
    canvas.paint(circle(96, 145, 10), hex(0xff7a8a, p.lipstick ? 0.35f : 0.22f));
    canvas.paint(circle(160, 145, 10), hex(0xff7a8a, p.lipstick ? 0.35f : 0.22f));
}

// Both parts are lower halves of ellipses, so the flat top and round bottom make an open smile.
// The teeth stop at y 154, a strip 4 pixels high inside the lips.
void drawMouth(SdfRaster& canvas, const Portrait& p) {
    const Rgba lips = p.lipstick ? hex(0xd1405a) : hex(0xa8433f);
    canvas.paint(both(ellipse(kCentre, 150, 16, 12), below(150)), lips);
    canvas.paint(both(both(ellipse(kCentre, 150, 13, 9), below(150)), above(154)), hex(0xffffff));
}

// Runs after the face, so that glasses cover the eyes, and before the mouth, so that a moustache
// does not cover the lips. The flags are independent and may be combined.
void drawExtras(SdfRaster& canvas, const Portrait& p) {
    const Rgba hair = hex(p.hair);
    const Rgba accent = hex(p.accent);
    if (p.stubble)
        canvas.paint(both(ellipse(kCentre, 124, 52, 56), below(136)), multiplied(hair, 1, 0.15f));
    // The beard reaches y 186, 8 pixels below the chin. Its opening is 3 pixels wider than the
    // mouth on each side, so skin shows around the lips.
    if (p.beard) {
        canvas.paint(
            without(both(ellipse(kCentre, 122, 56, 64), below(138)), ellipse(kCentre, 150, 19, 11)),
            hair);
    }
    // A beard always brings the moustache with it, so a portrait needs just the one flag.
    if (p.mustache || p.beard) {
        canvas.paint(ellipse(117, 146, 13, 5), multiplied(hair, 0.9f));
        canvas.paint(ellipse(139, 146, 13, 5), multiplied(hair, 0.9f));
    }
    if (p.glasses) {
        const Rgba frame = hex(0x3a2c26);
        for (float x : {106.0f, 150.0f})
            canvas.paint(without(circle(x, 123, 16), circle(x, 123, 13)), frame);
        // The rims end at x 122 and 134, so the bridge runs 1 pixel into each of them.
        canvas.paint(capsule(121, 121, 135, 121, 1.8f), frame);
        canvas.paint(capsule(90, 120, 76, 116, 1.8f), frame);
        canvas.paint(capsule(166, 120, 180, 116, 1.8f), frame);
    }
    if (p.sunglasses) {
        const Rgba lens = hex(0x1c1b22);
        // The opaque lenses span y 112 to 134 and hide the eyes completely, while the brows just
        // above stay visible.
        canvas.paint(box(88, 112, 123, 134, 9), lens);
        canvas.paint(box(133, 112, 168, 134, 9), lens);
        canvas.paint(capsule(122, 118, 134, 118, 2.2f), lens);
        canvas.paint(capsule(94, 117, 104, 117, 2.2f), hex(0xffffff, 0.35f));
        canvas.paint(capsule(139, 117, 149, 117, 2.2f), hex(0xffffff, 0.35f));
    }
    if (p.earrings) {
        canvas.paint(circle(73, 140, 5), accent);
        canvas.paint(circle(183, 140, 5), accent);
    }
    if (p.bowTie) {
        canvas.paint(triangle(kCentre, 210, 102, 197, 102, 223), accent);
        canvas.paint(triangle(kCentre, 210, 154, 197, 154, 223), accent);
        // The knot covers the point where the two triangles meet.
        canvas.paint(circle(kCentre, 210, 7), multiplied(accent, 0.8f));
    }
}

// The order is the depth order, from back to front. The clip is set after the background, whose
// rim lies outside it, and removed again at the end.
void draw(SdfRaster& canvas, const Portrait& p) {
    drawBackground(canvas, p);
    canvas.setClip(circle(kCentre, kCentre, 119));
    drawBackHair(canvas, p);
    drawBody(canvas, p);
    drawHead(canvas, p);
    drawFace(canvas, p);
    drawExtras(canvas, p);
    drawMouth(canvas, p);
    drawFrontHair(canvas, p);
    canvas.setClip({});
}

// The index decides the file name: main() saves entry 0 as 1.png and entry 9 as 10.png. Entries
// are assigned into a vector of fixed size, so one more portrait needs a larger count first. An
// accent of 0 is used where nothing in the portrait reads it.
std::vector<Portrait> portraits() {
    std::vector<Portrait> all(10);
    all[0] = {0x5aa9e6, 0x2a5f9e, 0xf1c7a5, 0x6b4226, Hair::Short, 0x2d3f73, 0};
    all[1] = {0xf7a8c4, 0xc4507e, 0xf6d2b8, 0xe8c15a, Hair::Long, 0x7b3f9e, 0xf2c14e};
    all[1].earrings = true;
    all[1].lipstick = true;
    all[2] = {0xffb36b, 0xd9622b, 0xe0ac85, 0x1f1b1e, Hair::Spiky, 0x2e2e38, 0};
    all[2].sunglasses = true;
    all[3] = {0x6fd6c8, 0x1f8a84, 0xf0c09a, 0x3b2620, Hair::Bun, 0xd9534f, 0xf2c14e};
    all[3].glasses = true;
    all[3].lipstick = true;
    all[4] = {0xb49be8, 0x5c3f9e, 0xe6b898, 0xc9c9cf, Hair::Bald, 0x2b4d3a, 0xc0392b};
    all[4].beard = true;
    all[4].bowTie = true;
    all[5] = {0x9ee27a, 0x3f9a48, 0xf7d6c1, 0xc2521f, Hair::Curly, 0x2f6db5, 0};
    all[5].lipstick = true;
    all[6] = {0xffe27a, 0xe0a526, 0xd99e76, 0x4a3426, Hair::Cap, 0x3a6ea5, 0xd63a3a};
    all[6].stubble = true;
    all[7] = {0xd7c4f5, 0x8a6cc9, 0xf3ceb1, 0x17161c, Hair::Bob, 0x1f8a84, 0xffffff};
    all[7].lipstick = true;
    all[8] = {0x7ad7f0, 0x2a87b0, 0x8d5a3b, 0x1b1311, Hair::Afro, 0xf08a24, 0};
    all[9] = {0xffd86b, 0xb7861c, 0xf0c3a0, 0x5a4030, Hair::TopHat, 0x1d1d29, 0xc9a227};
    all[9].mustache = true;
    all[9].bowTie = true;
    return all;
}

}  // namespace

// Returns 2 for a wrong argument count, 1 when a picture cannot be written and 0 on success. The
// first failed write ends the run, and the pictures saved before it stay in the folder.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // A folder that already exists is not an error, so the tool can be run again over its earlier
    // output.
    std::filesystem::create_directories(folder);
    int number = 1;
    for (const Portrait& portrait : portraits()) {
        // A new canvas for each portrait, so no paint is carried over to the next one.
        SdfRaster canvas(kSize, kSize);
        draw(canvas, portrait);
        const auto file = folder / (std::to_string(number) + ".png");
        if (!canvas.savePng(file)) {
            std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
            return 1;
        }
        ++number;
    }
    return 0;
}
