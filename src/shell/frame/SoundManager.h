#pragma once

#include <any>
#include <string>

#include "platform/core/Callback.h"
#include "platform/core/MonoSingleton.h"
#include "platform/core/Ref.h"

class SoundBase;

// Listener of a mute switch: called with the new flag (true = muted).
using OnSettingAudio = Callback<bool>;

// Plays named sound cues through the current scene's SoundBase and holds the two mute
// switches. The switches persist across starts under their own store keys; without a
// stored value they start as the scene gives them (unmuted by default).
//
// File fields: "isMusic", "isSound" (start muted).
class SoundManager : public MonoSingleton<SoundManager> {
  public:
    static constexpr const char* KEY_MUSIC_MUTE = "KEY_MUSIC_MUTE";
    static constexpr const char* KEY_SOUND_MUTE = "KEY_SOUND_MUTE";

    void bind(Binder& binder) override;
    void Init() override;

    void OnPlaySound(const std::string& key);
    void OnChangeSettingMusic(bool isMusic);
    void OnChangeSettingSound(bool isSound);
    // An equal listener is not added twice; a new one is called at once with the
    // current flag.
    void AddSettingMusic(OnSettingAudio callback);
    void AddSettingSound(OnSettingAudio callback);
    void RemoveSettingMusic(const OnSettingAudio& callback);
    void RemoveSettingSound(const OnSettingAudio& callback);

    Ref<SoundBase> sound;
    // Mute flags.
    bool isMusic = false;
    bool isSound = false;
    // Handed to each SoundBase when it loads.
    std::any data;
    CallbackList<bool> callbackMusic;
    CallbackList<bool> callbackSound;

  private:
    SoundBase* currentSound();
    static void persist(const char* key, bool muted);
};
