#pragma once

#include <filesystem>

#include "Lettering.h"
#include "SdfRaster.h"

// The 52 card faces (named by card id, rank major, suit minor) and the back ("-1").
class CardPainter {
  public:
    static constexpr int kWidth = 140;
    static constexpr int kHeight = 196;

    explicit CardPainter(const Lettering& lettering) : lettering_(lettering) {}

    bool drawAll(const std::filesystem::path& folder) const;
    // Rank 1 (ace) .. 13 (king), suit 0 spades, 1 clubs, 2 diamonds, 3 hearts.
    sdfart::SdfRaster face(int rank, int suit) const;
    sdfart::SdfRaster back() const;

  private:
    void drawBlank(sdfart::SdfRaster& canvas) const;
    void drawCorners(sdfart::SdfRaster& canvas, int rank, int suit) const;
    void drawPips(sdfart::SdfRaster& canvas, int rank, int suit) const;
    void drawAce(sdfart::SdfRaster& canvas, int suit) const;
    void drawCourt(sdfart::SdfRaster& canvas, int rank, int suit) const;
    void drawFigureHalf(sdfart::SdfRaster& canvas, int rank, int suit, bool upsideDown) const;

    const Lettering& lettering_;
};
