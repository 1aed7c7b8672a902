#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

// A TrueType face read through FreeType for the glyph outlines, laid out unhinted, so the
// outlines depend only on the font file.
class FontFace {
  public:
    // Receives the outlines of a line of text, in pixels, y down.
    class Sink {
      public:
        virtual ~Sink() = default;
        virtual void moveTo(float x, float y) = 0;
        virtual void lineTo(float x, float y) = 0;
        virtual void quadTo(float cx, float cy, float x, float y) = 0;
        virtual void cubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y) = 0;
        // After the outline of each glyph.
        virtual void endGlyph() {}
    };

    explicit FontFace(const std::filesystem::path& file);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool loaded() const;
    // Lays UTF-8 text out `pixelSize` high (the em) from x on the baseline, kerned, each
    // letter followed by `tracking` more pixels, and hands the outlines to the sink (none:
    // only measures). Returns the x after the last letter.
    float layOut(std::string_view utf8, float pixelSize, float x, float baseline, float tracking,
                 Sink* sink) const;
    // Height of the capital letters above the baseline; `fallback` when the face has no "H".
    float capHeight(float pixelSize, float fallback) const;

  private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
};
