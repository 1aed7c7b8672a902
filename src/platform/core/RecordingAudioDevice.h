#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/AudioDevice.h"

// Headless audio: plays nothing and remembers what it was asked to play, so tests and
// UI scripts can check the sounds of a flow. Clips load when their file can be read.
class RecordingAudioDevice : public AudioDevice {
  public:
    struct Played {
        enum class Kind { Music, Effect };
        Kind kind;
        std::string clip;
        // Music: whether it loops; effects: the volume.
        bool loop = false;
        float volume = 1;
        // Muted at the time, so nothing would have been heard.
        bool muted = false;
    };

    std::shared_ptr<AudioClip> loadClip(const std::string& file, const std::string& name) override;
    void playMusic(const std::shared_ptr<AudioClip>& clip, bool loop) override;
    void stopMusic() override;
    void setMusicMuted(bool muted) override;
    void playEffect(const std::shared_ptr<AudioClip>& clip, float volume) override;
    void setEffectsMuted(bool muted) override;

    // Everything asked for, in order.
    const std::vector<Played>& played() const { return played_; }
    // Names of the effects that would have been heard, in order.
    std::vector<std::string> audibleEffects() const;
    // The music playing now; empty when stopped.
    const std::string& music() const { return music_; }
    bool musicLoops() const { return musicLoops_; }
    bool musicMuted() const { return musicMuted_; }
    bool effectsMuted() const { return effectsMuted_; }
    void clear() { played_.clear(); }

  private:
    std::vector<Played> played_;
    std::string music_;
    bool musicLoops_ = false;
    bool musicMuted_ = false;
    bool effectsMuted_ = false;
};
