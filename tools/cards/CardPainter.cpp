/*
 * Paints the faces and the back of a card deck in code and saves each as a PNG file. A face is
 * built in layers, where later paint covers earlier: the blank card, then an ace, a pip pattern or
 * a court figure chosen by rank, then the corner indices. Ranks run from 1 to 13 and suits from 0
 * to 3; both are used directly as table indexes and in file numbers, with no range check. Suit
 * signs and rank text come from lettering_ as paths, while the rest is put together from simple
 * regions. Court figures are described once, for the upper half, and turned for the lower one.
 */
#include "CardPainter.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Ink.h"
#include "Region.h"

using namespace sdfart;
using namespace sdfart::regions;

namespace {

constexpr float kW = CardPainter::kWidth;
constexpr float kH = CardPainter::kHeight;
constexpr float kMidY = kH / 2;

const Rgba kPaper = hex(0xfffdf8);
const Rgba kPaperShade = hex(0xf1ece1);
const Rgba kEdge = hex(0xb9b2a5);
const Rgba kRed = hex(0xc81e2b);
const Rgba kBlack = hex(0x1c1d26);
const Rgba kGold = hex(0xe2a93b);
const Rgba kGoldDark = hex(0x9c6a1c);
const Rgba kBlue = hex(0x2a4b9c);
const Rgba kSkin = hex(0xf3cda6);
const Rgba kInk = hex(0x2a1d18);

// Suits 0 and 1 are black, 2 and 3 red; the colours and the choice of robes rest on this order.
bool isRed(int suit) {
    return suit >= 2;
}
Rgba suitColor(int suit) {
    return isRed(suit) ? kRed : kBlack;
}

// The rank must be 1 to 13, since it indexes the table without a check. "10" is the one text with
// two characters.
std::string rankText(int rank) {
    static const std::array<const char*, 13> names = {"A", "2", "3",  "4", "5", "6", "7",
                                                      "8", "9", "10", "J", "Q", "K"};
    return names[static_cast<size_t>(rank - 1)];
}

// Turns a shape half a turn about the card's centre: the lower half of a court figure
// and the lower corner index.
Region turned(Region shape) {
    // The region is captured by value, so the result does not depend on the caller's copy. A half
    // turn is its own inverse, so asking the original about (kW - x, kH - y) is enough to draw it
    // turned.
    return [shape](float x, float y) { return shape(kW - x, kH - y); };
}

// Pip centres as (column, row): column -1, 0, 1; row 0 (top) .. 1 (bottom).
std::vector<std::pair<int, float>> pipLayout(int rank) {
    const float third = 1.0f / 3;
    switch (rank) {
        case 2:
            return {{0, 0}, {0, 1}};
        case 3:
            return {{0, 0}, {0, 0.5f}, {0, 1}};
        case 4:
            return {{-1, 0}, {1, 0}, {-1, 1}, {1, 1}};
        case 5:
            return {{-1, 0}, {1, 0}, {0, 0.5f}, {-1, 1}, {1, 1}};
        case 6:
            return {{-1, 0}, {1, 0}, {-1, 0.5f}, {1, 0.5f}, {-1, 1}, {1, 1}};
        case 7:
            // The seventh pip has no partner below: it sits at a quarter of the height, midway
            // between the first two rows. Rank 8 adds its counterpart at 0.75.
            return {{-1, 0}, {1, 0}, {0, 0.25f}, {-1, 0.5f}, {1, 0.5f}, {-1, 1}, {1, 1}};
        case 8:
            return {{-1, 0},   {1, 0},     {0, 0.25f}, {-1, 0.5f},
                    {1, 0.5f}, {0, 0.75f}, {-1, 1},    {1, 1}};
        case 9:
            // Four rows a third apart in the outer columns, with the odd pip in the exact middle.
            return {{-1, 0},         {1, 0},         {-1, third}, {1, third}, {0, 0.5f},
                    {-1, 2 * third}, {1, 2 * third}, {-1, 1},     {1, 1}};
        // Serves rank 10. The two middle pips lie halfway between outer rows: third / 2 is 1/6,
        // between rows 0 and 1/3, and the other mirrors it at 5/6.
        default:
            return {{-1, 0},         {1, 0},         {0, third / 2},     {-1, third}, {1, third},
                    {-1, 2 * third}, {1, 2 * third}, {0, 1 - third / 2}, {-1, 1},     {1, 1}};
    }
}

}  // namespace

// Files are numbered by rank first, then suit: rank 1 of suit 0 is 0.png, rank 12 of suit 2 is (12
// - 1) * 4 + 2 = 46.png and rank 13 of suit 3 is 51.png. The back is -1.png. The first failed save
// returns false and skips the rest. The folder is not created here.
bool CardPainter::drawAll(const std::filesystem::path& folder) const {
    for (int rank = 1; rank <= 13; ++rank)
        for (int suit = 0; suit < 4; ++suit)
            if (!face(rank, suit)
                     .savePng(folder / (std::to_string((rank - 1) * 4 + suit) + ".png")))
                return false;
    return back().savePng(folder / "-1.png");
}

SdfRaster CardPainter::face(int rank, int suit) const {
    SdfRaster canvas(kWidth, kHeight);
    drawBlank(canvas);
    if (rank == 1)
        drawAce(canvas, suit);
    else if (rank <= 10)
        drawPips(canvas, rank, suit);
    else
        drawCourt(canvas, rank, suit);
    // The corners go on last, over the finished picture. This relies on drawCourt leaving no clip
    // behind, or they would be cut off.
    drawCorners(canvas, rank, suit);
    return canvas;
}

void CardPainter::drawBlank(SdfRaster& canvas) const {
    const auto card = box(1, 1, kW - 1, kH - 1, 12);
    canvas.paint(card, kEdge);
    canvas.paint(box(2.5f, 2.5f, kW - 2.5f, kH - 2.5f, 10.5f),
                 ink::vertical(kPaper, kPaperShade, 0, kH));
}

void CardPainter::drawCorners(SdfRaster& canvas, int rank, int suit) const {
    const Rgba color = suitColor(suit);
    SdfPath corner = lettering_.centred(rankText(rank), 19, 24, 24, 28);
    // Rank and suit share one path, so both corners are filled from the same outline.
    corner.add(lettering_.suit(suit, 19, 50, 19));
    ink::fill(canvas, corner, color);
    // Scale -1 with the offset (kW, kH) sends (x, y) to (kW - x, kH - y), the same half turn as
    // turned().
    ink::fill(canvas, corner.transformed(-1, kW, kH), color);
}

// Maps the layout to pixels: columns are 23 apart around the middle, and rows 0 to 1 run from y 38
// to kH - 38. Row 0.5 lands on kMidY, and the margin of 1 in the test below keeps such a pip
// upright even if rounding puts it slightly lower.
void CardPainter::drawPips(SdfRaster& canvas, int rank, int suit) const {
    constexpr float kColumn = 23;
    constexpr float kTop = 38;
    constexpr float kBottom = kH - 38;
    constexpr float kPip = 27;
    const Rgba color = suitColor(suit);
    for (const auto& [column, row] : pipLayout(rank)) {
        const float cx = kW / 2 + column * kColumn;
        const float cy = kTop + row * (kBottom - kTop);
        SdfPath pip = lettering_.suit(suit, cx, cy, kPip);
        // Pips below the middle stand on their heads, as on printed cards.
        if (cy > kMidY + 1)
            pip = pip.flippedY(cy);
        ink::fill(canvas, pip, color);
    }
}

void CardPainter::drawAce(SdfRaster& canvas, int suit) const {
    const Rgba color = suitColor(suit);
    const float cx = kW / 2;
    if (suit == 0) {
        // The ace of spades carries the house's medallion.
        canvas.paint(ring(cx, kMidY, 46, 44), kGold);
        canvas.paint(ring(cx, kMidY, 41, 40), withAlpha(kGoldDark, 0.6f));
        // Twelve beads 0.5236 radians (30 degrees) apart close the full circle. Their radius of 45
        // is the middle of the gold ring, which runs from 44 to 46.
        for (int i = 0; i < 12; ++i)
            canvas.paint(rotated(circle(cx, kMidY - 45, 2.6f), cx, kMidY, i * 0.5236f), kGold);
    }
    // The spade is smaller to leave room inside the medallion's inner ring, whose radius is 40.
    const float height = suit == 0 ? 58 : 66;
    SdfPath pip = lettering_.suit(suit, cx, kMidY, height);
    // The soft shadow must come before the pip, which then covers all but its blurred rim.
    canvas.paintBlurred(pip.region(), multiplied(color, 0.5f, 0.35f), 3, pip.bounds(), 0, 2);
    // The gradient spans 66 pixels, the full height of the larger pips; the spade uses the part of
    // it between its own top and bottom.
    ink::fill(
        canvas, pip,
        ink::vertical(multiplied(color, 1.25f), multiplied(color, 0.85f), kMidY - 33, kMidY + 33));
}

// Fills the panel with the suit colour, then with a lighter box 2 pixels smaller on each side,
// which leaves a thin coloured border. The frame and the bar across the middle follow the two half
// figures, so the bar hides the seam where they meet.
void CardPainter::drawCourt(SdfRaster& canvas, int rank, int suit) const {
    const Rgba color = suitColor(suit);
    constexpr float kLeft = 33, kTop = 22, kRight = kW - 33, kBottom = kH - 22;
    canvas.paint(box(kLeft, kTop, kRight, kBottom, 4), color);
    const auto inside = box(kLeft + 2, kTop + 2, kRight - 2, kBottom - 2, 3);
    canvas.paint(inside, ink::vertical(hex(0xfcf1d6), hex(0xf3e2b8), kTop, kMidY));
    drawFigureHalf(canvas, rank, suit, false);
    drawFigureHalf(canvas, rank, suit, true);
    canvas.paint(frame(kLeft + 3.5f, kTop + 3.5f, kRight - 3.5f, kBottom - 3.5f, 2, 1), kGold);
    canvas.paint(box(kLeft + 2, kMidY - 0.8f, kRight - 2, kMidY + 0.8f), kGoldDark);
}

// All coordinates below describe the upright upper half. With upsideDown set, place() turns every
// region and the clip as well, so both halves come from the same numbers and cannot drift apart.
// Within a half, parts are painted from back to front.
void CardPainter::drawFigureHalf(SdfRaster& canvas, int rank, int suit, bool upsideDown) const {
    const auto place = [upsideDown](Region shape) {
        return upsideDown ? turned(std::move(shape)) : shape;
    };
    // The figure sits a little low so that the crown clears the frame.
    constexpr float kDrop = 7;
    // Shifts first and turns afterwards, so the drop points towards the middle of the card in both
    // halves. A crown tip written as y 18 is painted at 25, just under the clip's edge at 24. The
    // clip itself is placed without the drop.
    const auto put = [&](Region shape, Rgba color) {
        // The bounds are the whole court panel, which a half turn maps onto itself, so they fit
        // either half.
        canvas.paint(place(moved(std::move(shape), 0, kDrop)), color, {33, 22, kW - 33, kH - 22});
    };
    // Keeps the figure in its own half. Parts that end at kMidY pass the middle by 7 pixels once
    // dropped and would otherwise run into the other half.
    canvas.setClip(place(both(box(35, 24, kW - 35, kMidY), above(kMidY))));

    const bool red = isRed(suit);
    // Jacks and kings wear red in the red suits and blue in the black ones; for queens it is the
    // other way round. The trim always takes the other colour. For a red queen both sides of the
    // comparison are true, so the robe is blue.
    const Rgba robe = (rank == 12) == red ? kBlue : kRed;
    const Rgba trim = (rank == 12) == red ? kRed : kBlue;
    // Every court figure has its own hair, by rank (jack, queen, king) and suit.
    static constexpr unsigned kHair[3][4] = {{0x4a2c17, 0xd9a040, 0x9a4a1c, 0x2a2220},
                                             {0xe0a638, 0x5a3418, 0x2a2220, 0xa8481e},
                                             {0xd9d4c8, 0x4a2c17, 0xb8602a, 0x7a4a22}};
    // Needs a rank of 11 to 13, as the row is rank - 11: the queen of suit 2 reads kHair[1][2].
    const Rgba hair = hex(kHair[rank - 11][suit]);
    const float cx = kW / 2;

    // Robe and shoulders.
    const auto shoulders = box(cx - 31, 66, cx + 31, 150, 22);
    put(shoulders, robe);
    // The robe minus a narrower copy leaves a gold edge along the sides and the top. Both boxes
    // end at y 150, so there is none at the bottom.
    put(without(shoulders, box(cx - 28, 69.5f, cx + 28, 150, 19)), kGold);
    put(box(cx - 7, 70, cx + 7, kMidY), trim);
    put(box(cx - 1.6f, 70, cx + 1.6f, kMidY), kGold);
    for (int i = 0; i < 3; ++i)
        put(circle(cx, 76 + i * 8, 1.8f), hex(0xfff3c4));
    // One small suit sign on each side of the robe, 22 pixels from the middle.
    for (const float side : {-1.0f, 1.0f}) {
        SdfPath pip = lettering_.suit(suit, cx + side * 22, 86, 9);
        put(pip.region(), hex(0xfff3c4, 0.9f));
    }
    // Ermine collar.
    put(ellipse(cx, 69, 17, 5.5f), hex(0xfbfaf6));
    for (int i = -2; i <= 2; ++i)
        put(circle(cx + i * 6, 69.5f, 0.9f), kInk);

    // Long hair behind the queen's head.
    if (rank == 12) {
        // The hair is about 3.5 pixels larger than the face on every side and has to come before
        // the neck and face, which leave just its rim visible.
        put(ellipse(cx, 50, 15, 17), hair);
        put(box(cx - 16, 46, cx - 9, 72, 3.5f), hair);
        put(box(cx + 9, 46, cx + 16, 72, 3.5f), hair);
    }
    put(box(cx - 5, 56, cx + 5, 68, 2), multiplied(kSkin, 0.88f));
    put(ellipse(cx, 49, 11.5f, 13.5f), kSkin);
    // The face minus a smaller ellipse set slightly higher leaves a shadow along the chin, 2
    // pixels deep at its lowest point.
    put(without(ellipse(cx, 49, 11.5f, 13.5f), ellipse(cx, 47.5f, 11, 13)),
        multiplied(kSkin, 0.85f));
    // Face.
    put(circle(cx - 4.2f, 48, 1.5f), kInk);
    put(circle(cx + 4.2f, 48, 1.5f), kInk);
    put(capsule(cx - 6.5f, 44.2f, cx - 2.2f, 44.8f, 0.7f), multiplied(hair, 0.7f));
    put(capsule(cx + 2.2f, 44.8f, cx + 6.5f, 44.2f, 0.7f), multiplied(hair, 0.7f));
    put(capsule(cx, 49, cx + 0.8f, 53, 0.8f), multiplied(kSkin, 0.78f));
    put(circle(cx - 6.5f, 53, 2.2f), hex(0xf08a7a, 0.35f));
    put(circle(cx + 6.5f, 53, 2.2f), hex(0xf08a7a, 0.35f));

    if (rank == 13) {
        // The king: full beard, moustache, a tall crown and a sword.
        put(both(without(ellipse(cx, 54, 12.5f, 12), ellipse(cx, 48, 10.5f, 9)), below(50)), hair);
        put(ellipse(cx - 3.4f, 55, 3.8f, 1.6f), multiplied(hair, 0.85f));
        put(ellipse(cx + 3.4f, 55, 3.8f, 1.6f), multiplied(hair, 0.85f));
        put(capsule(cx - 1.8f, 58.4f, cx + 1.8f, 58.4f, 0.8f), hex(0x9c2a2a));
        put(box(cx - 12, 33, cx + 12, 39.5f, 1.5f), kGold);
        // The three points start at y 34, inside the gold band that begins at 33, so band and
        // points join into one crown.
        put(triangle(cx - 12, 34, cx - 8, 21, cx - 3, 34), kGold);
        put(triangle(cx - 5, 34, cx, 18, cx + 5, 34), kGold);
        put(triangle(cx + 3, 34, cx + 8, 21, cx + 12, 34), kGold);
        // The beads sit on the crown's tips, the middle one 3 pixels higher. The exact comparison
        // works because x is a copy of cx itself in that case.
        for (const float x : {cx - 8, cx, cx + 8})
            put(circle(x, x == cx ? 18 : 21, 2), hex(0xfff0b0));
        put(box(cx - 12, 37.5f, cx + 12, 39.5f), kGoldDark);
        put(circle(cx, 36, 2), trim);
        put(circle(cx - 7, 36.2f, 1.5f), hex(0x2f9a58));
        put(circle(cx + 7, 36.2f, 1.5f), hex(0x2f9a58));
        // Suits 0 and 3 get the sword, 1 the sceptre, and 2 falls through to the axe. All three
        // shafts stand at cx + 26, so the one hand painted after them fits each.
        if (suit == 0 || suit == 3) {
            // A sword.
            put(capsule(cx + 26, 26, cx + 26, 88, 1.9f), hex(0xd9dde6));
            put(capsule(cx + 26.6f, 27, cx + 26.6f, 88, 0.6f), hex(0x9aa0ad));
            put(capsule(cx + 19, 66, cx + 33, 66, 2.2f), kGold);
        } else if (suit == 1) {
            // A sceptre crowned with an orb.
            put(capsule(cx + 26, 34, cx + 26, 92, 1.8f), kGold);
            put(circle(cx + 26, 30, 5), kGold);
            put(circle(cx + 24.6f, 28.6f, 1.6f), hex(0xfff0b0));
            put(capsule(cx + 26, 20, cx + 26, 25, 1), kGold);
            put(capsule(cx + 23.5f, 22, cx + 28.5f, 22, 1), kGold);
        } else {
            // A battle axe.
            put(capsule(cx + 26, 26, cx + 26, 92, 1.6f), hex(0x7a4a22));
            // The outline starts and ends at cx + 27, so its straight back overlaps the shaft,
            // which reaches cx + 27.6.
            SdfPath blade;
            blade.moveTo(cx + 27, 30)
                .quadTo(cx + 40, 27, cx + 38, 44)
                .quadTo(cx + 32, 40, cx + 27, 44);
            put(blade.region(), hex(0xd9dde6));
        }
        put(circle(cx + 26, 72, 4), kSkin);
    } else if (rank == 12) {
        // The queen: a jewelled tiara, earrings and a rose.
        put(both(ellipse(cx, 43, 12.5f, 9), above(42)), hair);
        put(box(cx - 11, 33, cx + 11, 37.5f, 1.5f), kGold);
        put(circle(cx - 8, 32.5f, 2.6f), kGold);
        put(circle(cx, 29, 3.4f), kGold);
        put(circle(cx + 8, 32.5f, 2.6f), kGold);
        // The gems go on after the gold balls, as smaller circles on the same centres, so the gold
        // remains as a setting.
        put(circle(cx, 29, 1.6f), trim);
        put(circle(cx - 8, 32.5f, 1.1f), hex(0xfff0b0));
        put(circle(cx + 8, 32.5f, 1.1f), hex(0xfff0b0));
        put(ellipse(cx, 56.5f, 2.8f, 1.3f), hex(0xc8283a));
        put(circle(cx - 11.5f, 54, 1.6f), kGold);
        put(circle(cx + 11.5f, 54, 1.6f), kGold);
        // Suits 1 and 3 hold the rose, suits 0 and 2 the sceptre.
        if (suit == 1 || suit == 3) {
            // A rose.
            put(capsule(cx - 25, 62, cx - 21, 90, 1.1f), hex(0x2f8a4a));
            put(ellipse(cx - 21, 76, 4, 1.8f), hex(0x2f8a4a));
            // Five petals 1.2566 radians (72 degrees) apart around (cx - 25, 60). The gold dot
            // painted next covers the place where they meet.
            for (int i = 0; i < 5; ++i)
                put(rotated(circle(cx - 25, 56.5f, 2.8f), cx - 25, 60, i * 1.2566f), trim);
            put(circle(cx - 25, 60, 2), kGold);
        } else {
            // A sceptre with a lily.
            put(capsule(cx - 24, 58, cx - 22, 92, 1.4f), kGold);
            put(ellipse(cx - 24, 52, 2.2f, 5), kGold);
            // The side petals lean by equal and opposite angles, each turned about its own centre,
            // and mirror each other across the stem at cx - 24.
            put(rotated(ellipse(cx - 28, 54, 1.8f, 4), cx - 28, 54, -0.6f), kGold);
            put(rotated(ellipse(cx - 20, 54, 1.8f, 4), cx - 20, 54, 0.6f), kGold);
            put(capsule(cx - 28, 58, cx - 20, 58, 1.2f), kGoldDark);
        }
        put(circle(cx - 17, 76, 3.6f), kSkin);
    } else {
        // The jack: short hair, a feathered cap and a halberd.
        put(both(ellipse(cx, 45, 12.5f, 10), above(44)), hair);
        put(box(cx - 12.5f, 40, cx - 9.5f, 52, 1.5f), hair);
        put(box(cx + 9.5f, 40, cx + 12.5f, 52, 1.5f), hair);
        put(capsule(cx - 3.5f, 55.8f, cx + 3.5f, 55.8f, 0.9f), multiplied(hair, 0.8f));
        put(capsule(cx - 1.5f, 58.6f, cx + 1.5f, 58.6f, 0.7f), hex(0x9c2a2a));
        put(ellipse(cx - 2, 33, 17, 6.5f), robe);
        put(box(cx - 12, 34.5f, cx + 12, 38.5f, 1), kGold);
        // A broad pale stroke with a thin one in the trim colour along its middle makes the
        // feather. Both start at the cap's band.
        put(capsule(cx + 9, 32, cx + 22, 20, 2.6f), hex(0xfbfaf6));
        put(capsule(cx + 10, 31, cx + 21, 21, 0.7f), trim);
        if (suit == 0 || suit == 1) {
            // A halberd.
            put(capsule(cx - 26, 24, cx - 26, 96, 1.5f), hex(0x7a4a22));
            put(triangle(cx - 26, 26, cx - 17, 32, cx - 26, 40), hex(0xd9dde6));
            put(triangle(cx - 26, 18, cx - 23.5f, 26, cx - 28.5f, 26), hex(0xd9dde6));
        } else {
            // A hunting horn on a cord.
            SdfPath horn;
            // Runs up the outer curve, across the narrow end and back along the inner curve. The
            // wide end is left to the dark ellipse, which is centred between the two end points
            // and covers them.
            horn.moveTo(cx - 32, 60).quadTo(cx - 30, 44, cx - 18, 40).lineTo(cx - 16, 44);
            horn.quadTo(cx - 25, 48, cx - 26, 62);
            put(horn.region(), kGold);
            put(ellipse(cx - 29, 62, 5, 2.4f), kGoldDark);
            put(capsule(cx - 16, 42, cx - 13, 41, 1.6f), kGoldDark);
        }
        // Painted after the halberd, so the hand closes round its shaft at the same x.
        put(circle(cx - 26, 70, 3.8f), kSkin);
    }
    // The suit in the figure's corner.
    SdfPath mark = lettering_.suit(suit, 43, 25, 12);
    // Goes through put() like the rest, so each half gets its own mark, and comes last so that
    // nothing covers it.
    put(mark.region(), suitColor(suit));
    // Each half sets its own clip and removes it here; the gold frame and the corner indices
    // painted afterwards need the whole card.
    canvas.clearClip();
}

SdfRaster CardPainter::back() const {
    SdfRaster canvas(kWidth, kHeight);
    const Rgba deep = hex(0x8e1622);
    const Rgba light = hex(0xc42a36);
    canvas.paint(box(1, 1, kW - 1, kH - 1, 12), kEdge);
    canvas.paint(box(2.5f, 2.5f, kW - 2.5f, kH - 2.5f, 10.5f), hex(0xfbf8f1));
    const auto field = box(9, 9, kW - 9, kH - 9, 6);
    canvas.paint(field, ink::radial(light, deep, kW / 2, kMidY, 110));
    // A fine diamond lattice.
    canvas.setClip(field);
    canvas.paint(
        [](float x, float y) {
            // Lines of constant x + y and x - y cross as diamonds, repeating every 14 pixels.
            // Adding 400 keeps the second value positive, because fmod takes the sign of its first
            // argument. At (10, 32), u is 442 mod 14 = 8 and v is 378 mod 14 = 0, so the point is
            // on a line.
            const float u = std::fmod(x + y + 400, 14.0f);
            const float v = std::fmod(x - y + 400, 14.0f);
            return u < 1.1f || v < 1.1f;
        },
        hex(0xffd2a0, 0.28f));
    // Adding 407 instead of 400 shifts the pattern by half a period, and requiring both conditions
    // leaves just a dot in the middle of each diamond. At (13, 14) the sums are 434 and 406, both
    // multiples of 14, so a dot is painted there.
    canvas.paint(
        [](float x, float y) {
            const float u = std::fmod(x + y + 407, 14.0f);
            const float v = std::fmod(x - y + 407, 14.0f);
            return u < 1.6f && v < 1.6f;
        },
        hex(0xffe6b0, 0.55f));
    canvas.clearClip();
    // Follows the field's outer edge and covers the ends of the lattice lines.
    canvas.paint(frame(9, 9, kW - 9, kH - 9, 6, 2), kGold);
    canvas.paint(frame(13, 13, kW - 13, kH - 13, 4, 1), hex(0xf4c86a, 0.8f));
    // Medallion.
    const float cx = kW / 2;
    canvas.paintBlurred(ellipse(cx, kMidY, 34, 44), hex(0x300408, 0.6f), 4,
                        {cx - 34, kMidY - 44, cx + 34, kMidY + 44}, 0, 2);
    canvas.paint(ellipse(cx, kMidY, 34, 44),
                 ink::vertical(multiplied(kGold, 1.15f), kGoldDark, kMidY - 44, kMidY + 44));
    // Smaller than the gold ellipse by 4.5 pixels on each axis, which leaves a gold rim of that
    // width.
    canvas.paint(ellipse(cx, kMidY, 29.5f, 39.5f),
                 ink::radial(multiplied(light, 1.1f), deep, cx, kMidY - 10, 44));
    canvas.paint(without(ellipse(cx, kMidY, 26, 36), ellipse(cx, kMidY, 25, 35)),
                 hex(0xf4c86a, 0.8f));
    for (int i = 0; i < 4; ++i) {
        // Quarter turns (1.5708 radians) clockwise from the top: suit 0 above, 1 on the right, 2
        // below, 3 on the left. With y down, the minus before the cosine puts angle 0 at the top.
        // The offsets of 14 and 20 follow the taller shape of the medallion.
        const float angle = i * 1.5708f;
        SdfPath pip =
            lettering_.suit(i, cx + std::sin(angle) * 14, kMidY - std::cos(angle) * 20, 13);
        ink::fill(canvas, pip, multiplied(kGold, 1.2f));
    }
    ink::fill(canvas, lettering_.suit(0, cx, kMidY, 20), hex(0xfff1c9));
    return canvas;
}
