#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "Path.h"

class FontFace;

// A TrueType face read through FreeType, turning text into outlines. No hinting is
// applied, so the outlines depend only on the font file.
class Font {
  public:
    enum class Align { Left, Centre, Right };

    explicit Font(const std::filesystem::path& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool loaded() const;
    // The outline of UTF-8 text `pixelSize` high (the em), its baseline at y and its
    // start, centre or end at x.
    Path text(const std::string& utf8, float pixelSize, float x, float baseline,
              Align align = Align::Left) const;
    float width(const std::string& utf8, float pixelSize) const;
    // Height of the capital letters above the baseline, for centring text on a line.
    float capHeight(float pixelSize) const;

  private:
    std::unique_ptr<FontFace> face_;
};
