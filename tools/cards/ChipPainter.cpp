/*
 * Paints chips as stacked layers of simple shapes, where a later paint covers what lies under it.
 * drawAll saves six face-on chips and then a pile seen at an angle. The face-on chip is laid out
 * in units of a 72 pixel chip and scales with the size asked for, while the pile uses fixed
 * pixels. Both take body and stripe colours by the same colour index.
 */
#include "ChipPainter.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <string>

#include "Ink.h"
#include "Region.h"

using namespace sdfart;
using namespace sdfart::regions;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The position in this table is the colour index. Gold must stay at 5, because stripeColour and
// chip() test for that number.
const std::array<Rgba, ChipPainter::kColours> kChipColours = {
    hex(0x2f6fd6), hex(0xd3313a), hex(0x259a4a), hex(0x2b2c34), hex(0x7d3cc6), hex(0xe3a21f)};

// The stripes round the rim: white on every chip but the white-ish gold one.
Rgba stripeColour(int colour) {
    return colour == 5 ? hex(0x8a2b12) : hex(0xf7f4ec);
}

}  // namespace

Rgba ChipPainter::colour(int colour) {
    // An index outside the table is pulled to its nearest end, so -1 gives colour 0 and 9 gives
    // colour 5.
    return kChipColours[static_cast<size_t>(std::clamp(colour, 0, kColours - 1))];
}

bool ChipPainter::drawAll(const std::filesystem::path& folder) const {
    // File names count from 1, so colour 0 becomes chip_1.png. The first failed save ends the run.
    for (int colour = 0; colour < kColours; ++colour)
        if (!chip(colour).savePng(folder / ("chip_" + std::to_string(colour + 1) + ".png")))
            return false;
    return stack().savePng(folder / "stack.png");
}

SdfRaster ChipPainter::chip(int colour, int size) const {
    SdfRaster canvas(size, size);
    // Drawn on a 72 pixel grid, scaled to the size asked for.
    const float s = size / static_cast<float>(kChipSize);
    const float c = size / 2.0f;
    const Rgba base = kChipColours[static_cast<size_t>(colour)];
    const Rgba stripe = stripeColour(colour);
    // The gold chip's centre stays deep enough for a white value to read on it.
    const float centreLight = colour == 5 ? 1.0f : 1.3f;
    canvas.paintBlurred(circle(c, c, 32 * s), hex(0x000000, 0.45f), 2 * s,
                        {3 * s, 3 * s, 69 * s, 69 * s}, 0, 1.5f * s);
    canvas.paint(circle(c, c, 33 * s), ink::radial(multiplied(base, 1.15f), multiplied(base, 0.8f),
                                                   c, c - 10 * s, 44 * s));
    // Eight rim inserts, each a block of the ring.
    for (int i = 0; i < 8; ++i) {
        // Starting 0.17 radians early and running for 0.34 centres insert i on i * 45 degrees.
        const float from = i * kPi / 4 - 0.17f;
        canvas.paint(both(ring(c, c, 32.5f * s, 24 * s), sector(c, c, 33 * s, from, from + 0.34f)),
                     stripe);
    }
    canvas.paint(ring(c, c, 33 * s, 31.8f * s), multiplied(base, 0.6f, 0.7f));
    // Covers the seam between the inserts, which end at radius 24, and the centre disc, which
    // begins at 22.6.
    canvas.paint(ring(c, c, 24 * s, 22.6f * s), multiplied(base, 0.55f));
    canvas.paint(circle(c, c, 22.6f * s),
                 ink::radial(multiplied(base, centreLight), multiplied(base, centreLight - 0.3f),
                             c - 4 * s, c - 6 * s, 26 * s));
    // A dashed inner ring around a plain centre, where the game may write the value.
    for (int i = 0; i < 24; ++i) {
        // A step is about 0.26 radians and a dash 0.16, which leaves a gap of about 0.10.
        const float from = i * kPi / 12;
        canvas.paint(both(ring(c, c, 20 * s, 18.4f * s), sector(c, c, 21 * s, from, from + 0.16f)),
                     withAlpha(stripe, 0.85f));
    }
    // Gloss over the upper half.
    canvas.paint(both(circle(c, c, 32 * s), ellipse(c, c - 14 * s, 26 * s, 16 * s)),
                 hex(0xffffff, 0.12f));
    return canvas;
}

void ChipPainter::drawStackedChip(SdfRaster& canvas, float cx, float cy, int colour) const {
    constexpr float kRx = 27, kRy = 10.5f, kThick = 6;
    const Rgba base = kChipColours[static_cast<size_t>(colour)];
    const Rgba stripe = stripeColour(colour);
    // The box gives the straight sides and the lower ellipse the round front. The top face,
    // painted afterwards, hides the box's flat upper edge.
    const auto side =
        either(box(cx - kRx, cy, cx + kRx, cy + kThick), ellipse(cx, cy + kThick, kRx, kRy));
    canvas.paint(side, multiplied(base, 0.7f));
    // Stripes on the visible edge.
    for (int i = -2; i <= 2; ++i) {
        const float x = cx + i * 11.5f;
        canvas.paint(both(side, box(x - 2.6f, cy - 20, x + 2.6f, cy + 30)),
                     multiplied(stripe, 0.9f));
    }
    canvas.paint(ellipse(cx, cy, kRx, kRy),
                 ink::vertical(multiplied(base, 1.2f), base, cy - kRy, cy + kRy));
    canvas.paint(
        without(ellipse(cx, cy, kRx - 3, kRy - 1.3f), ellipse(cx, cy, kRx - 6, kRy - 2.6f)),
        withAlpha(stripe, 0.8f));
    canvas.paint(ellipse(cx, cy, kRx - 9, kRy - 3.6f), multiplied(base, 1.25f));
}

SdfRaster ChipPainter::stack() const {
    SdfRaster canvas(kStackSize, kStackSize);
    const float cx = kStackSize / 2.0f;
    canvas.paintBlurred(ellipse(cx, 64, 30, 11), hex(0x000000, 0.5f), 2.5f,
                        {cx - 30, 53, cx + 30, 75}, 0, 1);
    static constexpr std::array<int, 6> kOrder = {3, 1, 1, 0, 2, 5};
    // The bottom chip is painted first, at y 56, and the top one last, at y 21, so a higher chip
    // overlaps the one below it.
    for (size_t i = 0; i < kOrder.size(); ++i)
        drawStackedChip(canvas, cx + (i % 2 ? 0.8f : -0.6f), 56 - i * 7.0f, kOrder[i]);
    return canvas;
}
