#pragma once

#include <filesystem>

#include "Canvas.h"

// Casino chips in six colours (small to large value) and a small mixed stack.
class ChipPainter {
  public:
    static constexpr int kChipSize = 72;
    static constexpr int kStackSize = 80;
    static constexpr int kColours = 6;

    bool drawAll(const std::filesystem::path& folder) const;
    // Colour 0 (smallest value) .. 5 (largest), `size` pixels wide.
    Canvas chip(int colour, int size = kChipSize) const;
    Canvas stack() const;
    // The body colour of a chip.
    static Color colour(int colour);

  private:
    void drawStackedChip(Canvas& canvas, float cx, float cy, int colour) const;
};
