#pragma once

#include <memory>
#include <string>

#include "platform/core/AudioClip.h"

struct Mix_Chunk;
struct _Mix_Music;
class SdlMixer;

// A sound file, decoded the way it is used: streamed when played as music, loaded
// whole when played as an effect. Each form is made on first use and kept.
class SdlAudioClip : public AudioClip {
  public:
    // mixer is null when the device is silent; the clip then only has its name.
    SdlAudioClip(std::string name, std::string file, std::shared_ptr<SdlMixer> mixer);
    ~SdlAudioClip() override;
    SdlAudioClip(const SdlAudioClip&) = delete;
    SdlAudioClip& operator=(const SdlAudioClip&) = delete;

    const std::string& file() const { return file_; }
    // Null (and an error logged once) when the file cannot be decoded.
    _Mix_Music* music();
    Mix_Chunk* chunk();

  private:
    std::string file_;
    std::shared_ptr<SdlMixer> mixer_;
    _Mix_Music* music_ = nullptr;
    Mix_Chunk* chunk_ = nullptr;
    bool musicFailed_ = false;
    bool chunkFailed_ = false;
};
