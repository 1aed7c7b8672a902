/*
 * Passes the address to SDL_OpenURL and logs SDL's error when that fails.
 */
#include "platform/sdl/SdlUrlOpener.h"

#include <SDL.h>

#include "platform/services/Log.h"

bool SdlUrlOpener::open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0)
        return true;
    Log::error("SdlUrlOpener: {}", SDL_GetError());
    return false;
}
