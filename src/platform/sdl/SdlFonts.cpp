/*
 * Opens two font faces once, at construction, and hands them out at whatever pixel size a caller
 * asks for. Measuring and rasterising both go through face(), which picks regular or bold and
 * resizes the shared font before use, so the size set by one call stays until another changes it.
 * SDL's graphics side has to start before a face is opened; if it does not, both stay null and
 * later calls return nothing.
 */
#include "platform/sdl/SdlFonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/sdl/SdlRuntime.h"
#include "platform/services/Log.h"

namespace {
// The size faces are opened at; every use sets its own.
constexpr int kOpenSize = 32;
}  // namespace

SdlFonts::Face SdlFonts::open(const std::string& file) {
    Face face;
    face.font = TTF_OpenFont(file.c_str(), kOpenSize);
    if (!face.font) {
        Log::error("cannot open font {}: {}", file, TTF_GetError());
        return face;
    }
    face.pixelSize = kOpenSize;
    // Light hinting keeps glyph shapes true at small sizes without the smeared look
    // of no hinting.
    TTF_SetFontHinting(face.font, TTF_HINTING_LIGHT);
    return face;
}

SdlFonts::SdlFonts(const std::string& resourceDir) {
    std::string error;
    // Failing here leaves both fonts null, so available() is false and the object can still be
    // used.
    if (!SdlRuntime::startGraphics(error)) {
        Log::error("text is not drawn: {}", error);
        return;
    }
    regular_ = open(resourceDir + "/" + kRegularFile);
    bold_ = open(resourceDir + "/" + kBoldFile);
    // With only bold opened, it takes the regular slot, because available() and the fallback in
    // face() look at regular_.
    if (!regular_.font && bold_.font)
        std::swap(regular_, bold_);
}

SdlFonts::~SdlFonts() {
    for (Face* face : {&regular_, &bold_}) {
        if (face->font)
            TTF_CloseFont(face->font);
    }
}

_TTF_Font* SdlFonts::face(int pixelSize, bool bold) {
    Face& chosen = bold && bold_.font ? bold_ : regular_;
    if (!chosen.font)
        return nullptr;
    pixelSize = std::max(pixelSize, 1);
    // The new size is recorded only on success, so after a failure the font keeps its old size and
    // the next call tries again.
    if (chosen.pixelSize != pixelSize && TTF_SetFontSize(chosen.font, pixelSize) == 0)
        chosen.pixelSize = pixelSize;
    return chosen.font;
}

std::optional<Vec2> SdlFonts::measure(const std::string& utf8, int pixelSize, bool bold) {
    TTF_Font* font = face(pixelSize, bold);
    if (!font)
        return std::nullopt;
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(font, utf8.c_str(), &width, &height) != 0)
        return std::nullopt;
    return Vec2{static_cast<float>(width), static_cast<float>(height)};
}

SDL_Surface* SdlFonts::rasterise(const std::string& utf8, int pixelSize, bool bold) {
    TTF_Font* font = face(pixelSize, bold);
    // Empty text gives null without an error in the log.
    if (!font || utf8.empty())
        return nullptr;
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface)
        Log::error("cannot render text \"{}\": {}", utf8, TTF_GetError());
    return surface;
}
