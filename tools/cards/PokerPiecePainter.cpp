/*
 * Paints each poker table piece on a canvas of its own, in layers where later paint covers earlier
 * paint. Most pieces share a recipe: a blurred shadow, the full shape in a rim colour, then a
 * smaller face on top, so the rim is whatever the face leaves uncovered. drawAll runs the painters
 * one by one and saves each result as a PNG. Positions are fixed pixel numbers, so resizing a
 * piece means changing its layers together.
 */
#include "PokerPiecePainter.h"

#include "CardPainter.h"
#include "ChipPainter.h"
#include "Ink.h"
#include "Region.h"

using namespace sdfart;
using namespace sdfart::regions;

namespace {

const Rgba kGold = hex(0xe9b949);
const Rgba kGoldDark = hex(0x8f6118);
const Rgba kNight = hex(0x141a24);
const Rgba kNightLight = hex(0x2a3546);

// A gold edge that is lighter at the top, as if lit from above.
Paint goldEdge(float top, float bottom) {
    return ink::vertical(multiplied(kGold, 1.15f), kGoldDark, top, bottom);
}

}  // namespace

// The chain stops at the first picture that cannot be saved: the later ones are neither drawn nor
// written, while those already saved stay.
bool PokerPiecePainter::drawAll(const std::filesystem::path& folder) const {
    return dealerButton().savePng(folder / "dealer.png") &&
           seatFrame().savePng(folder / "seat_frame.png") &&
           timerRing().savePng(folder / "timer_ring.png") &&
           potPlate().savePng(folder / "pot_plate.png") &&
           banner().savePng(folder / "banner.png") &&
           actionPlate().savePng(folder / "action_plate.png") &&
           cardHighlight().savePng(folder / "card_highlight.png") &&
           cardShadow().savePng(folder / "card_shadow.png");
}

SdfRaster PokerPiecePainter::dealerButton() const {
    SdfRaster canvas(64, 64);
    const float c = 32;
    canvas.paintBlurred(circle(c, c, 28), hex(0x000000, 0.5f), 2, {4, 4, 60, 60}, 0, 2);
    // A disc of radius 29 under one of 26 leaves a grey rim 3 wide.
    canvas.paint(circle(c, c - 1, 29), ink::vertical(hex(0xe6e6e6), hex(0x9a9a9a), 3, 61));
    // The gradient's centre lies 6 left and 9 above the disc's own, which makes the light seem to
    // fall from the upper left.
    canvas.paint(circle(c, c - 1, 26),
                 ink::radial(hex(0xffffff), hex(0xe9e6df), c - 6, c - 10, 36));
    canvas.paint(ring(c, c - 1, 23, 21.6f), hex(0xc9a23c));
    ink::fill(canvas, lettering_.centred("D", c, c - 1, 22), hex(0x1b1c22));
    return canvas;
}

SdfRaster PokerPiecePainter::seatFrame() const {
    // The avatar's bed has a radius of 92 (86 + 6) around y 98, so it reaches from 6 to 190 and
    // overlaps the plate, which begins at 150. It must therefore be painted after the plate.
    constexpr float kW = 240, kH = 300, kAvatarY = 98, kAvatarR = 86;
    SdfRaster canvas(240, 300);
    const auto plate = box(14, 150, kW - 14, kH - 6, 22);
    canvas.paintBlurred(plate, hex(0x000000, 0.55f), 6, {14, 150, kW - 14, kH - 6}, 0, 4);
    canvas.paint(plate, goldEdge(150, kH - 6));
    // Every side moves in by 3 and the corner radius drops from 22 to 19, which keeps the gold
    // edge equally wide around the corners.
    canvas.paint(box(17, 153, kW - 17, kH - 9, 19),
                 ink::vertical(withAlpha(kNightLight, 0.96f), withAlpha(kNight, 0.96f), 150, kH));
    // Name and chip lines, the chip line on a darker inset.
    canvas.paint(box(28, 250, kW - 28, kH - 18, 14), hex(0x05080d, 0.6f));
    // A dark strip 2 high along the inset's top edge makes it look sunken.
    canvas.paint(box(28, 250, kW - 28, 252, 1), hex(0x000000, 0.35f));
    // The avatar's round bed, rimmed in gold.
    canvas.paintBlurred(circle(kW / 2, kAvatarY, kAvatarR + 6), hex(0x000000, 0.55f), 6,
                        {kW / 2 - 92, kAvatarY - 92, kW / 2 + 92, kAvatarY + 92}, 0, 4);
    canvas.paint(circle(kW / 2, kAvatarY, kAvatarR + 6), goldEdge(kAvatarY - 92, kAvatarY + 92));
    // The bed's inner disc has radius 88, leaving gold from 88 to 92; the pale line below runs
    // from 89.5 to 90.5, the middle of that gold.
    canvas.paint(circle(kW / 2, kAvatarY, kAvatarR + 2),
                 ink::vertical(kNight, kNightLight, kAvatarY - 90, kAvatarY + 90));
    canvas.paint(ring(kW / 2, kAvatarY, kAvatarR + 4.5f, kAvatarR + 3.5f), hex(0xfff2c0, 0.6f));
    return canvas;
}

SdfRaster PokerPiecePainter::timerRing() const {
    SdfRaster canvas(220, 220);
    const float c = 110;
    // An outer radius of 106 around 110 leaves 4 pixels on each side for the glow.
    canvas.paintBlurred(ring(c, c, 106, 96), hex(0xffffff, 0.45f), 4, {4, 4, 216, 216});
    canvas.paint(ring(c, c, 106, 96), ink::vertical(hex(0xffffff), hex(0xdedede), 4, 216));
    canvas.paint(ring(c, c, 97.5f, 96), hex(0xbdbdbd));
    return canvas;
}

SdfRaster PokerPiecePainter::potPlate() const {
    SdfRaster canvas(320, 80);
    const auto pill = box(4, 6, 316, 74, 34);
    canvas.paintBlurred(pill, hex(0x000000, 0.5f), 4, {4, 6, 316, 74}, 0, 2);
    canvas.paint(pill, goldEdge(6, 74));
    canvas.paint(box(7, 9, 313, 71, 31),
                 ink::vertical(hex(0x1f2733, 0.92f), hex(0x0b0f16, 0.92f), 9, 71));
    // A faint white strip over the upper part reads as gloss. The chip icon comes after it and so
    // is not veiled.
    canvas.paint(box(20, 12, 300, 36, 12), hex(0xffffff, 0.05f));
    // The chip icon at the plate's left end.
    canvas.drawAt(ChipPainter().chip(5, 56), 12, 12);
    return canvas;
}

SdfRaster PokerPiecePainter::banner() const {
    constexpr float kW = 840;
    SdfRaster canvas(840, 140);
    const Rgba red = hex(0xb3152a);
    const Rgba deep = hex(0x5e0714);
    // Folded ribbon ends behind the plate.
    for (const float side : {-1.0f, 1.0f}) {
        // side is -1 on the left and 1 on the right, mirroring the tail about the middle. On the
        // right the tail runs from 760 to 834, with its notch 26 further in at 808, halfway down
        // at y 82.
        const float outer = kW / 2 + side * 414;
        const float inner = kW / 2 + side * 340;
        SdfPath tail;
        tail.moveTo(inner, 40).lineTo(outer, 40).lineTo(outer - side * 26, 82).lineTo(outer, 124);
        tail.lineTo(inner, 124);
        canvas.paint(tail.region(), ink::vertical(multiplied(red, 0.8f), deep, 40, 124),
                     tail.bounds().grown(1));
        SdfPath fold;
        fold.moveTo(inner, 112).lineTo(inner + side * 30, 124).lineTo(inner, 124);
        canvas.paint(fold.region(), multiplied(deep, 0.7f), fold.bounds().grown(1));
    }
    // The plate spans 60 to 780 and covers the tails' inner ends at 80 and 760, so it has to
    // follow them. Only the strip below y 114 still shows there.
    const auto plate = box(60, 14, kW - 60, 114, 18);
    canvas.paintBlurred(plate, hex(0x000000, 0.5f), 6, {60, 14, kW - 60, 114}, 0, 4);
    canvas.paint(plate, goldEdge(14, 114));
    canvas.paint(box(65, 19, kW - 65, 109, 14),
                 ink::vertical(multiplied(red, 1.2f), deep, 19, 109));
    canvas.paint(frame(73, 27, kW - 73, 101, 9, 1.5f), hex(0xffd77a, 0.75f));
    canvas.paint(box(68, 21, kW - 68, 60, 12), hex(0xffffff, 0.10f));
    for (const float side : {-1.0f, 1.0f})
        canvas.paint(star(kW / 2 + side * 332, 64, 11, 4.5f, 4), hex(0xffe08a));
    return canvas;
}

SdfRaster PokerPiecePainter::actionPlate() const {
    SdfRaster canvas(220, 64);
    const auto pill = box(3, 4, 217, 60, 28);
    canvas.paintBlurred(pill, hex(0x000000, 0.5f), 3, {3, 4, 217, 60}, 0, 2);
    canvas.paint(pill, ink::vertical(hex(0xf6f6f6), hex(0xa9a9a9), 4, 60));
    canvas.paint(box(6, 7, 214, 57, 25), ink::vertical(hex(0x39434f), hex(0x151a21), 7, 57));
    canvas.paint(box(16, 9, 204, 30, 11), hex(0xffffff, 0.08f));
    return canvas;
}

SdfRaster PokerPiecePainter::cardHighlight() const {
    constexpr float kPad = 16;
    constexpr float kW = CardPainter::kWidth + 2 * kPad, kH = CardPainter::kHeight + 2 * kPad;
    SdfRaster canvas(static_cast<int>(kW), static_cast<int>(kH));
    // The card area gets just a 12 per cent tint, so the picture can lie over a card without
    // hiding it.
    const auto card = box(kPad, kPad, kW - kPad, kH - kPad, 12);
    // The frame's outer edge is 4 outside the card, which leaves 12 of the 16 pixels of padding
    // for the glow.
    const auto edge = frame(kPad - 4, kPad - 4, kW - kPad + 4, kH - kPad + 4, 15, 6);
    canvas.paintBlurred(edge, hex(0xffc640, 0.9f), 6, canvas.bounds());
    canvas.paint(edge, ink::vertical(hex(0xfff2b0), hex(0xe0a020), 0, kH));
    // The card itself shows through: only the frame and its glow are drawn.
    canvas.paint(card, hex(0xffe9a0, 0.12f));
    return canvas;
}

SdfRaster PokerPiecePainter::cardShadow() const {
    // The canvas has a card's exact size, so it lines up when laid at the card's own position.
    SdfRaster canvas(CardPainter::kWidth, CardPainter::kHeight);
    canvas.paint(box(1, 1, CardPainter::kWidth - 1, CardPainter::kHeight - 1, 12),
                 hex(0x000000, 0.45f));
    return canvas;
}
