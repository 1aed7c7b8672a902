#pragma once

#include <memory>
#include <string>

#include "platform/core/AudioDevice.h"

class SdlAudioClip;
class SdlMixer;

// Sound through SDL2_mixer: music streams on its own channel and loops; effects
// overlap on a pool of channels (an effect is dropped when all are busy). Without a
// sound output (no sound card, CI) it logs a warning once and stays silent, while
// still checking that the files it is given can be read.
class SdlAudioDevice : public AudioDevice {
  public:
    enum class Output {
        // The system's sound output, silent when there is none.
        System,
        // No sound at all, as when no output exists (a "no sound" option, tests).
        Silent,
    };

    explicit SdlAudioDevice(Output output = Output::System);
    ~SdlAudioDevice() override;

    std::shared_ptr<AudioClip> loadClip(const std::string& file, const std::string& name) override;
    void playMusic(const std::shared_ptr<AudioClip>& clip, bool loop) override;
    void stopMusic() override;
    void setMusicMuted(bool muted) override;
    void playEffect(const std::shared_ptr<AudioClip>& clip, float volume) override;
    void setEffectsMuted(bool muted) override;

    // Whether sound really comes out.
    bool isOpen() const { return mixer_ != nullptr; }
    bool musicPlaying() const;
    int effectsPlaying() const;
    bool musicMuted() const { return musicMuted_; }
    bool effectsMuted() const { return effectsMuted_; }

  private:
    bool isValid(const std::string& file) const;

    std::shared_ptr<SdlMixer> mixer_;
    // Kept while it plays: the mixer streams from it.
    std::shared_ptr<AudioClip> music_;
    bool musicMuted_ = false;
    bool effectsMuted_ = false;
};
