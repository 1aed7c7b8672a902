#include "platform/sdl/SdlRuntime.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

namespace {

// Subsystem initialisation is counted by SDL itself; the flags here only keep us
// from asking again after a success, so that one shutdown at exit is enough.
struct Started {
    bool video = false;
    bool events = false;
    bool graphics = false;
    bool audio = false;
};

Started& started() {
    static Started state;
    return state;
}

bool startSubsystem(Uint32 flags, bool& done, std::string& error) {
    if (done)
        return true;
    if (SDL_InitSubSystem(flags) != 0) {
        error = SDL_GetError();
        return false;
    }
    done = true;
    return true;
}

}  // namespace

bool SdlRuntime::startVideo(std::string& error) {
    return startSubsystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS, started().video, error);
}

bool SdlRuntime::startEvents(std::string& error) {
    return startSubsystem(SDL_INIT_EVENTS, started().events, error);
}

bool SdlRuntime::startGraphics(std::string& error) {
    Started& state = started();
    if (state.graphics)
        return true;
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        error = std::string("cannot start font rendering: ") + TTF_GetError();
        return false;
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        error = std::string("cannot start PNG reading: ") + IMG_GetError();
        return false;
    }
    state.graphics = true;
    return true;
}

bool SdlRuntime::startAudio(std::string& error) {
    Started& state = started();
    if (state.audio)
        return true;
    if (!startSubsystem(SDL_INIT_AUDIO, state.audio, error))
        return false;
    // OGG support is optional: WAV always works, so a missing decoder is not fatal.
    Mix_Init(MIX_INIT_OGG);
    return true;
}

bool SdlRuntime::displayAvailable(std::string* reason) {
    std::string error;
    bool available = startVideo(error);
    // With no X11 or Wayland display SDL quietly falls back to its offscreen or dummy
    // driver, whose "window" nobody can see; that counts as no display unless the user
    // chose the driver on purpose.
    const char* driver = available ? SDL_GetCurrentVideoDriver() : nullptr;
    bool invisible =
        driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    if (invisible && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        started().video = false;
        available = false;
        error = std::string("only SDL's ") + driver + " video driver could start";
    }
    if (!available && reason)
        *reason = error;
    return available;
}

std::string SdlRuntime::noDisplayMessage(const std::string& reason) {
    std::string message = "no display";
    if (!reason.empty())
        message += " (" + reason + ")";
    return message + "; run headless: casino --headless --seconds 3 --screenshot out.png";
}

bool SdlRuntime::showError(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) ==
           0;
}
