#pragma once

#include <filesystem>
#include <string>

#include "Font.h"
#include "Path.h"

// The packaged DejaVu faces and the card symbols drawn with them.
class Lettering {
  public:
    explicit Lettering(const std::filesystem::path& fontFolder);

    bool loaded() const { return regular_.loaded() && bold_.loaded(); }
    const Font& regular() const { return regular_; }
    const Font& bold() const { return bold_; }

    // The suit symbol (0 spades, 1 clubs, 2 diamonds, 3 hearts) fitted `height` high,
    // centred on (cx, cy).
    Path suit(int suit, float cx, float cy, float height) const;
    // Bold text whose capitals are `capHeight` high, centred on (cx, cy); narrowed to
    // `maxWidth` when wider.
    Path centred(const std::string& text, float cx, float cy, float capHeight,
                 float maxWidth = 1e9f) const;

  private:
    Font regular_;
    Font bold_;
};
