/*
 * Declares a painter that builds a square picture for a given emoji number from private drawing
 * helpers, using shared lettering.
 */
#pragma once

#include <filesystem>

#include "Canvas.h"
#include "Lettering.h"

// The chat emoji: faces and gestures, named "1" to "20".
class EmojiPainter {
  public:
    static constexpr int kSize = 128;
    static constexpr int kCount = 20;

    explicit EmojiPainter(const Lettering& lettering) : lettering_(lettering) {}

    bool drawAll(const std::filesystem::path& folder) const;
    // Emoji 1 .. 20.
    Canvas emoji(int number) const;

  private:
    void drawFace(Canvas& canvas, Color top, Color bottom) const;
    void drawThumb(Canvas& canvas, bool up) const;
    void drawHeart(Canvas& canvas) const;
    void drawFire(Canvas& canvas) const;

    // Held by reference, not copied, so the Lettering must outlive the painter.
    const Lettering& lettering_;
};
