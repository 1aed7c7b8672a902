#pragma once

#include <string>

#include "platform/core/Geometry.h"
#include "platform/sdl/SdlTexture.h"

// A line of rendered text. It remembers what it shows so the device can rasterise it
// again when the output density changes (a window resized or moved to another
// screen) while the game still holds it.
class SdlTextTexture : public SdlTexture {
  public:
    SdlTextTexture(std::shared_ptr<SdlRenderContext> context, std::string text, float size,
                   bool bold, Vec2 canvasSize);

    const std::string& text() const { return text_; }
    float size() const { return size_; }
    bool bold() const { return bold_; }
    // Output pixels per canvas unit the pixels were made for; 0 before the first time.
    float density() const { return density_; }

    // Takes new pixels made for this density (a texture or a surface, see SdlTexture).
    void setPixels(SDL_Texture* handle, SDL_Surface* pixels, float density) const;

  private:
    std::string text_;
    float size_;
    bool bold_;
    mutable float density_ = 0;
};
