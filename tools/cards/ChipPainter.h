#pragma once

#include <filesystem>

#include "SdfRaster.h"

// Casino chips in six colours (small to large value) and a small mixed stack.
class ChipPainter {
  public:
    static constexpr int kChipSize = 72;
    static constexpr int kStackSize = 80;
    static constexpr int kColours = 6;

    bool drawAll(const std::filesystem::path& folder) const;
    // Colour 0 (smallest value) .. 5 (largest), `size` pixels wide.
    sdfart::SdfRaster chip(int colour, int size = kChipSize) const;
    sdfart::SdfRaster stack() const;
    // The body colour of a chip.
    static sdfart::Rgba colour(int colour);

  private:
    void drawStackedChip(sdfart::SdfRaster& canvas, float cx, float cy, int colour) const;
};
