#pragma once

#include <memory>

#include "platform/core/Texture.h"

struct SDL_Surface;
struct SDL_Texture;
class SdlRenderContext;

// A picture of an SDL graphics device: a renderer texture in a window, plain pixels
// in memory offscreen. width() and height() are the size the engine lays the picture
// out with: pixels for images, canvas units for text (which is rasterised at the
// output's density, so its pixel size may be larger).
class SdlTexture : public Texture {
  public:
    // Takes ownership of whichever of handle and pixels is given.
    SdlTexture(std::shared_ptr<SdlRenderContext> context, SDL_Texture* handle, SDL_Surface* pixels,
               int width, int height);
    ~SdlTexture() override;
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    int width() const override { return width_; }
    int height() const override { return height_; }

    SDL_Texture* handle() const { return handle_; }
    SDL_Surface* pixels() const { return pixels_; }
    bool empty() const { return !handle_ && !pixels_; }
    const SdlRenderContext* context() const { return context_.get(); }

  protected:
    // Swaps in new pixels (text re-rasterised for another density); takes ownership.
    void replace(SDL_Texture* handle, SDL_Surface* pixels) const;

  private:
    std::shared_ptr<SdlRenderContext> context_;
    // What the texture shows is a cache of its source, hence mutable.
    mutable SDL_Texture* handle_;
    mutable SDL_Surface* pixels_;
    int width_;
    int height_;
};
