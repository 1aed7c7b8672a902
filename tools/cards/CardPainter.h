#pragma once

#include <filesystem>

#include "Canvas.h"
#include "Lettering.h"

// The 52 card faces (named by card id, rank major, suit minor) and the back ("-1").
class CardPainter {
  public:
    static constexpr int kWidth = 140;
    static constexpr int kHeight = 196;

    explicit CardPainter(const Lettering& lettering) : lettering_(lettering) {}

    bool drawAll(const std::filesystem::path& folder) const;
    // Rank 1 (ace) .. 13 (king), suit 0 spades, 1 clubs, 2 diamonds, 3 hearts.
    Canvas face(int rank, int suit) const;
    Canvas back() const;

  private:
    void drawBlank(Canvas& canvas) const;
    void drawCorners(Canvas& canvas, int rank, int suit) const;
    void drawPips(Canvas& canvas, int rank, int suit) const;
    void drawAce(Canvas& canvas, int suit) const;
    void drawCourt(Canvas& canvas, int rank, int suit) const;
    void drawFigureHalf(Canvas& canvas, int rank, int suit, bool upsideDown) const;

    const Lettering& lettering_;
};
