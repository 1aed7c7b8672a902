#pragma once

#include <memory>
#include <string>

#include "platform/core/AudioClip.h"

// Sound output: one music channel that loops, and one-shot effects that overlap.
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;

    // A WAV or OGG file; null (and an error logged) when it cannot be read.
    virtual std::shared_ptr<AudioClip> loadClip(const std::string& file,
                                                const std::string& name) = 0;
    // Replaces whatever music plays, from the clip's beginning.
    virtual void playMusic(const std::shared_ptr<AudioClip>& clip, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicMuted(bool muted) = 0;
    virtual void playEffect(const std::shared_ptr<AudioClip>& clip, float volume) = 0;
    virtual void setEffectsMuted(bool muted) = 0;
};
