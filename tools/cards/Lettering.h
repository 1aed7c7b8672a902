#pragma once

#include <filesystem>
#include <string>

#include "GlyphOutlines.h"
#include "SdfPath.h"

// The packaged DejaVu faces and the card symbols drawn with them.
class Lettering {
  public:
    explicit Lettering(const std::filesystem::path& fontFolder);

    bool loaded() const { return regular_.loaded() && bold_.loaded(); }
    const sdfart::GlyphOutlines& regular() const { return regular_; }
    const sdfart::GlyphOutlines& bold() const { return bold_; }

    // The suit symbol (0 spades, 1 clubs, 2 diamonds, 3 hearts) fitted `height` high,
    // centred on (cx, cy).
    sdfart::SdfPath suit(int suit, float cx, float cy, float height) const;
    // Bold text whose capitals are `capHeight` high, centred on (cx, cy); narrowed to
    // `maxWidth` when wider.
    sdfart::SdfPath centred(const std::string& text, float cx, float cy, float capHeight,
                            float maxWidth = 1e9f) const;

  private:
    sdfart::GlyphOutlines regular_;
    sdfart::GlyphOutlines bold_;
};
