#pragma once

#include <optional>
#include <string>

#include "platform/core/Geometry.h"

struct SDL_Surface;
struct _TTF_Font;

// The two faces the game writes with (DejaVu Sans regular and bold, from the
// resource folder's Fonts/), at any pixel size. A face that cannot be opened is
// reported once; bold falls back to regular, and with neither, text is skipped.
class SdlFonts {
  public:
    static constexpr const char* kRegularFile = "Fonts/DejaVuSans.ttf";
    static constexpr const char* kBoldFile = "Fonts/DejaVuSans-Bold.ttf";

    explicit SdlFonts(const std::string& resourceDir);
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    bool available() const { return regular_.font != nullptr; }

    // Size in pixels of one line at this pixel size; nothing without a font.
    std::optional<Vec2> measure(const std::string& utf8, int pixelSize, bool bold);
    // White text on transparent, 32-bit with alpha; null (and an error logged) when it
    // cannot be drawn. The caller frees the surface.
    SDL_Surface* rasterise(const std::string& utf8, int pixelSize, bool bold);

  private:
    struct Face {
        _TTF_Font* font = nullptr;
        // Switching sizes drops the face's glyph cache, so it is only done on change.
        int pixelSize = 0;
    };

    static Face open(const std::string& file);
    _TTF_Font* face(int pixelSize, bool bold);

    Face regular_;
    Face bold_;
};
