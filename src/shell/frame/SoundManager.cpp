/*
 * Holds the two mute flags, stores them and passes changes on to listeners, and sends named cues
 * to a SoundBase. A change sets the flag, saves it, then calls the listeners. Cues go to the
 * registered player, or to one looked up in the scene when none is registered.
 */
#include "shell/frame/SoundManager.h"

#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/services/KeyValueStore.h"
#include "shell/frame/SoundBase.h"

namespace {

// A stored switch, or the value the scene gave when nothing is stored.
bool storedFlag(const char* key, bool fallback) {
    if (!Engine::hasCurrent())
        return fallback;
    KeyValueStore& store = Engine::current().store();
    return store.has(key) ? store.getInt(key) != 0 : fallback;
}

void addListener(CallbackList<bool>& listeners, OnSettingAudio callback, bool flag) {
    // A listener already present is neither added nor called again.
    if (!callback || listeners.contains(callback))
        return;
    // Called before the add, since the move below gives the callback away.
    callback(flag);
    listeners.add(std::move(callback));
}

}  // namespace

void SoundManager::bind(Binder& binder) {
    binder.value("isMusic", isMusic);
    binder.value("isSound", isSound);
}

void SoundManager::Init() {
    // The current flag is the fallback, so values from the scene file must be bound before this
    // runs.
    isMusic = storedFlag(KEY_MUSIC_MUTE, isMusic);
    isSound = storedFlag(KEY_SOUND_MUTE, isSound);
}

SoundBase* SoundManager::currentSound() {
    // Without a known player the scene is searched first, then the kept root. A failed search
    // stores null, so the next cue searches again.
    if (SoundBase* current = sound.get())
        return current;
    if (!Engine::hasCurrent())
        return nullptr;
    Engine& engine = Engine::current();
    SoundBase* found = engine.sceneRoot().getComponentInChildren<SoundBase>();
    if (!found)
        found = engine.keptRoot().getComponentInChildren<SoundBase>();
    sound = found;
    return found;
}

void SoundManager::OnPlaySound(const std::string& key) {
    // A true flag means muted, so the cue is dropped before any lookup.
    if (isSound)
        return;
    if (SoundBase* player = currentSound())
        player->PlayOnShot(key);
}

void SoundManager::OnChangeSettingMusic(bool muted) {
    isMusic = muted;
    persist(KEY_MUSIC_MUTE, muted);
    callbackMusic.invoke(muted);
}

void SoundManager::OnChangeSettingSound(bool muted) {
    isSound = muted;
    persist(KEY_SOUND_MUTE, muted);
    callbackSound.invoke(muted);
}

void SoundManager::AddSettingMusic(OnSettingAudio callback) {
    addListener(callbackMusic, std::move(callback), isMusic);
}

void SoundManager::AddSettingSound(OnSettingAudio callback) {
    addListener(callbackSound, std::move(callback), isSound);
}

void SoundManager::RemoveSettingMusic(const OnSettingAudio& callback) {
    callbackMusic.remove(callback);
}

void SoundManager::RemoveSettingSound(const OnSettingAudio& callback) {
    callbackSound.remove(callback);
}

void SoundManager::persist(const char* key, bool muted) {
    if (Engine::hasCurrent())
        Engine::current().store().setInt(key, muted ? 1 : 0);
}
