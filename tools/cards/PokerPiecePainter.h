#pragma once

#include <filesystem>

#include "Lettering.h"
#include "SdfRaster.h"

// The poker table's pieces: dealer button, seat plate, turn-timer ring, pot plate,
// winning-hand banner, action label plate and the winning cards' highlight.
class PokerPiecePainter {
  public:
    explicit PokerPiecePainter(const Lettering& lettering) : lettering_(lettering) {}

    bool drawAll(const std::filesystem::path& folder) const;
    sdfart::SdfRaster dealerButton() const;
    sdfart::SdfRaster seatFrame() const;
    sdfart::SdfRaster timerRing() const;
    sdfart::SdfRaster potPlate() const;
    sdfart::SdfRaster banner() const;
    sdfart::SdfRaster actionPlate() const;
    // A gold glow around a card of the winning hand (the card centred, 8 px of glow on
    // screen each side) and the dimming laid over the cards that lost.
    sdfart::SdfRaster cardHighlight() const;
    sdfart::SdfRaster cardShadow() const;

  private:
    const Lettering& lettering_;
};
