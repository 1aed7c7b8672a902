#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "SdfShape.h"

class FontFace;

namespace sdfart {

// Text as shapes: a font's glyph outlines laid out along a baseline, so words take
// outlines, bevels and glows like any other shape.
class GlyphOutlines {
  public:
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

  private:
    std::unique_ptr<FontFace> face_;
};

}  // namespace sdfart
