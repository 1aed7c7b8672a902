#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "SdfPath.h"
#include "SdfShape.h"

class FontFace;

namespace sdfart {

// Text as shapes: a font's glyph outlines laid out along a baseline, so words take
// outlines, bevels and glows like any other shape, or as a path to paint as a region.
class GlyphOutlines {
  public:
    enum class Align { Left, Centre, Right };

    explicit GlyphOutlines(const std::filesystem::path& fontFile);
    ~GlyphOutlines();
    GlyphOutlines(const GlyphOutlines&) = delete;
    GlyphOutlines& operator=(const GlyphOutlines&) = delete;

    bool loaded() const;
    // The text's ink centred on (cx, cy), letters spaced by the extra tracking (pixels).
    SdfShape centred(std::string_view utf8, float size, float cx, float cy,
                     float tracking = 0) const;
    // The largest size up to maxSize whose ink fits within maxWidth.
    float fittingSize(std::string_view utf8, float maxSize, float maxWidth,
                      float tracking = 0) const;

    // The outline of the text `size` high (the em), its baseline at y and its start,
    // centre or end at x.
    SdfPath text(std::string_view utf8, float size, float x, float baseline,
                 Align align = Align::Left) const;
    // The advance of the whole text.
    float width(std::string_view utf8, float size) const;
    // Height of the capital letters above the baseline, for centring text on a line.
    float capHeight(float size) const;

  private:
    std::unique_ptr<FontFace> face_;
};

}  // namespace sdfart
