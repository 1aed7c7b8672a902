/*
 * Starts a text texture without pixels, its canvas size rounded up to whole units (12.2 by 20
 * becomes 13 by 20); setPixels supplies the pixels and their density later.
 */
#include "platform/sdl/SdlTextTexture.h"

#include <cmath>

SdlTextTexture::SdlTextTexture(std::shared_ptr<SdlRenderContext> context, std::string text,
                               float size, bool bold, Vec2 canvasSize)
    : SdlTexture(std::move(context), nullptr, nullptr, static_cast<int>(std::ceil(canvasSize.x)),
                 static_cast<int>(std::ceil(canvasSize.y))),
      text_(std::move(text)),
      size_(size),
      bold_(bold) {}

void SdlTextTexture::setPixels(SDL_Texture* handle, SDL_Surface* pixels, float density) const {
    replace(handle, pixels);
    density_ = density;
}
