#pragma once

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

// The renderer and what it draws into (a window, or a surface offscreen). Textures
// keep the context alive, because SDL frees a renderer's textures with it: a texture
// that outlives its device must not be destroyed twice.
class SdlRenderContext {
  public:
    SdlRenderContext(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer);
    ~SdlRenderContext();
    SdlRenderContext(const SdlRenderContext&) = delete;
    SdlRenderContext& operator=(const SdlRenderContext&) = delete;

    SDL_Window* window() const { return window_; }
    // The offscreen surface; null for a window.
    SDL_Surface* surface() const { return surface_; }
    SDL_Renderer* renderer() const { return renderer_; }

  private:
    SDL_Window* window_;
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};
