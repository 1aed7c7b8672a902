#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/AudioClip.h"
#include "platform/core/AudioDevice.h"
#include "platform/core/Behaviour.h"

// A scene's sound player: the clips of the scene by cue key, one music channel that
// loops "BG" and an effects channel for one-shot cues. It registers itself with
// SoundManager when created and follows the manager's mute switches.
//
// File fields: "audios", a list of "KEY" (clip "Sounds/KEY") or "KEY=Path/Of/Clip"
// entries (the first entry of a key wins); "musicChannel" and "soundChannel" (default
// true: without one, music or effects play nothing).
class SoundBase : public Behaviour {
  public:
    static constexpr const char* kMusicKey = "BG";
    static constexpr const char* kDefaultFolder = "Sounds/";

    struct AudioModel {
        std::string key;
        std::shared_ptr<AudioClip> audioClip;
    };

    void bind(Binder& binder) override;

    virtual void OnLoadSound(std::any data);
    // isMusic / isSound are the mute flags: true silences the channel.
    virtual void OnPlayMusic(bool isMusic);
    virtual void OnPlaySound(bool isSound);
    // Plays the clip of key once on the effects channel; nothing when there is none.
    virtual void PlayOnShot(const std::string& key);
    // The entry under key, or null.
    virtual const AudioModel* getAudioModelByKey(const std::string& key) const;

    // The channels (the engine's audio device), null when the scene has none.
    AudioDevice* audioMusic = nullptr;
    AudioDevice* audioSound = nullptr;
    std::vector<AudioModel> audios;
    std::map<std::string, AudioModel> models;
    std::any data;

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    void loadAudios();

    std::vector<std::string> audioEntries_;
    bool musicChannel_ = true;
    bool soundChannel_ = true;
};
