/*
 * Declares a painter that turns an emoji number into a picture or saves the whole set to a folder,
 * borrowing the lettering it needs for text.
 */
#pragma once

#include <filesystem>

#include "Lettering.h"
#include "SdfRaster.h"

// The chat emoji: faces and gestures, named "1" to "20".
class EmojiPainter {
  public:
    static constexpr int kSize = 128;
    static constexpr int kCount = 20;

    explicit EmojiPainter(const Lettering& lettering) : lettering_(lettering) {}

    bool drawAll(const std::filesystem::path& folder) const;
    // Emoji 1 .. 20.
    sdfart::SdfRaster emoji(int number) const;

  private:
    void drawFace(sdfart::SdfRaster& canvas, sdfart::Rgba top, sdfart::Rgba bottom) const;
    void drawThumb(sdfart::SdfRaster& canvas, bool up) const;
    void drawHeart(sdfart::SdfRaster& canvas) const;
    void drawFire(sdfart::SdfRaster& canvas) const;

    // Held by reference, so the Lettering must outlive this painter.
    const Lettering& lettering_;
};
