#pragma once

#include <filesystem>

#include "Canvas.h"
#include "Lettering.h"

// The poker table's pieces: dealer button, seat plate, turn-timer ring, pot plate,
// winning-hand banner, action label plate and the winning cards' highlight.
class PokerPiecePainter {
  public:
    explicit PokerPiecePainter(const Lettering& lettering) : lettering_(lettering) {}

    bool drawAll(const std::filesystem::path& folder) const;
    Canvas dealerButton() const;
    Canvas seatFrame() const;
    Canvas timerRing() const;
    Canvas potPlate() const;
    Canvas banner() const;
    Canvas actionPlate() const;
    // A gold glow around a card of the winning hand (the card centred, 8 px of glow on
    // screen each side) and the dimming laid over the cards that lost.
    Canvas cardHighlight() const;
    Canvas cardShadow() const;

  private:
    const Lettering& lettering_;
};
