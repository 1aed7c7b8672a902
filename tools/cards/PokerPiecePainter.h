#pragma once

#include <filesystem>

#include "Canvas.h"
#include "Lettering.h"

// The poker table's pieces: dealer button, seat plate, turn-timer ring, pot plate,
// winning-hand banner and action label plate.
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

  private:
    const Lettering& lettering_;
};
