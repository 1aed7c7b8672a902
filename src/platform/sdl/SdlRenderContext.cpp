/*
 * Owns the SDL handles it is given and frees those that are not null, the renderer before the
 * surface or window it draws into.
 */
#include "platform/sdl/SdlRenderContext.h"

#include <SDL.h>

SdlRenderContext::SdlRenderContext(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer)
    : window_(window), surface_(surface), renderer_(renderer) {}

SdlRenderContext::~SdlRenderContext() {
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (surface_)
        SDL_FreeSurface(surface_);
    if (window_)
        SDL_DestroyWindow(window_);
}
