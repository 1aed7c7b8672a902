/*
 * Owns a texture handle or surface and frees it through replace, which serves both pixel swaps and
 * destruction.
 */
#include "platform/sdl/SdlTexture.h"

#include <SDL.h>

#include "platform/sdl/SdlRenderContext.h"

SdlTexture::SdlTexture(std::shared_ptr<SdlRenderContext> context, SDL_Texture* handle,
                       SDL_Surface* pixels, int width, int height)
    : context_(std::move(context)),
      handle_(handle),
      pixels_(pixels),
      width_(width),
      height_(height) {}

SdlTexture::~SdlTexture() {
    // Runs before the context_ member is released, so the renderer still exists when its texture
    // is destroyed.
    replace(nullptr, nullptr);
}

void SdlTexture::replace(SDL_Texture* handle, SDL_Surface* pixels) const {
    if (handle_)
        SDL_DestroyTexture(handle_);
    if (pixels_)
        SDL_FreeSurface(pixels_);
    handle_ = handle;
    pixels_ = pixels;
}
