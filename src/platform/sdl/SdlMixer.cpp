/*
 * Opens SDL_mixer's output on demand and shares it by reference count; when the last holder lets
 * go, playback stops and the output closes.
 */
#include "platform/sdl/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/sdl/SdlRuntime.h"

namespace {
// Small enough that an effect starts within about 23 ms of the click.
constexpr int kChunkSize = 1024;
}  // namespace

std::shared_ptr<SdlMixer> SdlMixer::acquire(std::string& error) {
    // Weak, so this static does not keep the output open by itself; once the last owner is gone,
    // the next call opens it again.
    static std::weak_ptr<SdlMixer> current;
    if (auto open = current.lock())
        return open;
    if (!SdlRuntime::startAudio(error))
        return nullptr;
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
        error = Mix_GetError();
        return nullptr;
    }
    Mix_AllocateChannels(kEffectChannels);
    std::shared_ptr<SdlMixer> mixer(new SdlMixer());
    current = mixer;
    return mixer;
}

SdlMixer::~SdlMixer() {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
}
