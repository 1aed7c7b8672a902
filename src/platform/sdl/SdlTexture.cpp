#include "platform/sdl/SdlTexture.h"

#include <SDL.h>

#include "platform/sdl/SdlRenderContext.h"

SdlTexture::SdlTexture(std::shared_ptr<SdlRenderContext> context, SDL_Texture* handle, int width,
                       int height)
    : context_(std::move(context)), handle_(handle), width_(width), height_(height) {}

SdlTexture::~SdlTexture() {
    if (handle_)
        SDL_DestroyTexture(handle_);
}

void SdlTexture::replaceHandle(SDL_Texture* handle) const {
    if (handle_)
        SDL_DestroyTexture(handle_);
    handle_ = handle;
}
