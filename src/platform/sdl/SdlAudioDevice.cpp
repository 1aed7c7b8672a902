/*
 * Plays one music track and overlapping effects through a shared SdlMixer. loadClip checks a file
 * and wraps it in an SdlAudioClip, which decodes it when playMusic or playEffect first needs it. A
 * null mixer_ marks a silent device: files are still checked and mute flags kept, but nothing is
 * played.
 */
#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/SdlAudioClip.h"
#include "platform/sdl/SdlMixer.h"
#include "platform/services/Log.h"

SdlAudioDevice::SdlAudioDevice(Output output) {
    if (output == Output::Silent)
        return;
    std::string error;
    mixer_ = SdlMixer::acquire(error);
    if (!mixer_)
        Log::warning("no sound output ({}); playing silently", error);
}

SdlAudioDevice::~SdlAudioDevice() {
    if (mixer_) {
        // Halts everything before the members release the clip and the mixer.
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
    }
}

bool SdlAudioDevice::isValid(const std::string& file) const {
    if (mixer_) {
        // Opening the stream checks the format without decoding the whole file.
        Mix_Music* probe = Mix_LoadMUS(file.c_str());
        if (!probe) {
            Log::error("cannot load sound {}: {}", file, Mix_GetError());
            return false;
        }
        Mix_FreeMusic(probe);
        return true;
    }
    // With no mixer there is no decoder to ask, so this proves only that the file opens.
    SDL_RWops* probe = SDL_RWFromFile(file.c_str(), "rb");
    if (!probe) {
        Log::error("cannot load sound {}: {}", file, SDL_GetError());
        return false;
    }
    SDL_RWclose(probe);
    return true;
}

std::shared_ptr<AudioClip> SdlAudioDevice::loadClip(const std::string& file,
                                                    const std::string& name) {
    if (!isValid(file))
        return nullptr;
    return std::make_shared<SdlAudioClip>(name, file, mixer_);
}

void SdlAudioDevice::playMusic(const std::shared_ptr<AudioClip>& clip, bool loop) {
    // A null clip, or one of another class, gives null here and so stops the music.
    auto* own = dynamic_cast<SdlAudioClip*>(clip.get());
    if (!own) {
        stopMusic();
        return;
    }
    // Held even on a silent device. Replacing the last reference to the previous clip frees its
    // music, which also halts it.
    music_ = clip;
    if (!mixer_)
        return;
    Mix_Music* music = own->music();
    if (!music)
        return;
    // Set before the start, so that muted music begins silent.
    Mix_VolumeMusic(musicMuted_ ? 0 : MIX_MAX_VOLUME);
    // -1 repeats without end, 1 plays the track once.
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0)
        Log::error("cannot play music {}: {}", own->file(), Mix_GetError());
}

void SdlAudioDevice::stopMusic() {
    if (mixer_)
        Mix_HaltMusic();
    music_.reset();
}

void SdlAudioDevice::setMusicMuted(bool muted) {
    // The music keeps running underneath, so unmuting carries on where it is.
    musicMuted_ = muted;
    if (mixer_)
        Mix_VolumeMusic(muted ? 0 : MIX_MAX_VOLUME);
}

void SdlAudioDevice::playEffect(const std::shared_ptr<AudioClip>& clip, float volume) {
    auto* own = dynamic_cast<SdlAudioClip*>(clip.get());
    if (!mixer_ || effectsMuted_ || !own)
        return;
    Mix_Chunk* chunk = own->chunk();
    if (!chunk)
        return;
    // -1 searches all channels and the result is negative when none is free.
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        Log::debug("sound {} dropped: every channel is busy", own->name());
        return;
    }
    // The volume goes on the channel before it starts, so no sample plays too loud.
    Mix_Volume(channel,
               static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    // 0 means no repeats, so the effect plays once. A volume of 0.5 has become 64 of SDL_mixer's
    // 128 by now.
    if (Mix_PlayChannel(channel, chunk, 0) < 0)
        Log::error("cannot play sound {}: {}", own->file(), Mix_GetError());
}

void SdlAudioDevice::setEffectsMuted(bool muted) {
    effectsMuted_ = muted;
    // Effects cut off here do not resume on unmuting, unlike the music.
    if (muted && mixer_)
        Mix_HaltChannel(-1);
}

bool SdlAudioDevice::musicPlaying() const {
    // Muted music still counts as playing, since muting only sets its volume to 0.
    return mixer_ && Mix_PlayingMusic() != 0;
}

int SdlAudioDevice::effectsPlaying() const {
    return mixer_ ? Mix_Playing(-1) : 0;
}
