#pragma once

#include <memory>
#include <string>

// The open sound output (SDL2_mixer). Shared by the audio device and its clips, so
// that sounds are freed before the output closes, whichever goes last.
class SdlMixer {
  public:
    static constexpr int kFrequency = 44100;
    // Effects overlap on this many channels; the music has its own stream.
    static constexpr int kEffectChannels = 16;

    // The process's mixer, opened on first use; null (with the reason) when there is
    // no sound output.
    static std::shared_ptr<SdlMixer> acquire(std::string& error);
    ~SdlMixer();
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

  private:
    SdlMixer() = default;
};
