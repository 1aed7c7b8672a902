#pragma once

#include <memory>

#include "platform/Texture.h"

struct SDL_Texture;
class SdlRenderContext;

// A texture of an SDL renderer. width() and height() are the size the engine lays
// the picture out with: pixels for images, canvas units for text (which is
// rasterised at the output's density, so its pixel size may be larger).
class SdlTexture : public Texture {
  public:
    SdlTexture(std::shared_ptr<SdlRenderContext> context, SDL_Texture* handle, int width,
               int height);
    ~SdlTexture() override;
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    int width() const override { return width_; }
    int height() const override { return height_; }

    SDL_Texture* handle() const { return handle_; }
    const SdlRenderContext* context() const { return context_.get(); }

  protected:
    // Swaps in new pixels (text re-rasterised for another density); takes ownership.
    void replaceHandle(SDL_Texture* handle) const;

  private:
    std::shared_ptr<SdlRenderContext> context_;
    // The pixels are a cache of what the texture shows, hence mutable.
    mutable SDL_Texture* handle_;
    int width_;
    int height_;
};
