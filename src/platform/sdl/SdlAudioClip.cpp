/*
 * Loads a sound file through SDL_mixer as music or as an effect when that form is first asked for,
 * and frees both with the clip.
 */
#include "platform/sdl/SdlAudioClip.h"

#include <SDL_mixer.h>

#include "platform/sdl/SdlMixer.h"
#include "platform/services/Log.h"

SdlAudioClip::SdlAudioClip(std::string name, std::string file, std::shared_ptr<SdlMixer> mixer)
    : AudioClip(std::move(name)), file_(std::move(file)), mixer_(std::move(mixer)) {}

SdlAudioClip::~SdlAudioClip() {
    // Freeing halts whatever channel still plays the sound.
    if (chunk_)
        Mix_FreeChunk(chunk_);
    // mixer_ is released only after this body, so the mixer is still held while the sounds are
    // freed.
    if (music_)
        Mix_FreeMusic(music_);
}

Mix_Music* SdlAudioClip::music() {
    // The failed flag stops a bad file from being opened and logged again on each play.
    if (!music_ && !musicFailed_ && mixer_) {
        music_ = Mix_LoadMUS(file_.c_str());
        musicFailed_ = music_ == nullptr;
        if (musicFailed_)
            Log::error("cannot play music {}: {}", file_, Mix_GetError());
    }
    return music_;
}

Mix_Chunk* SdlAudioClip::chunk() {
    if (!chunk_ && !chunkFailed_ && mixer_) {
        chunk_ = Mix_LoadWAV(file_.c_str());
        chunkFailed_ = chunk_ == nullptr;
        if (chunkFailed_)
            Log::error("cannot play sound {}: {}", file_, Mix_GetError());
    }
    return chunk_;
}
