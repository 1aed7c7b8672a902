/*
 * Loads a scene's clips into a key lookup and plays them on the engine's audio device. On awake
 * the clips are loaded, then the player registers with SoundManager, whose mute switches reach it
 * through two listeners. On destroy the same two listeners are taken off again.
 */
#include "shell/frame/SoundBase.h"

#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "shell/frame/SoundManager.h"

namespace {

// onDestroy builds this listener anew to remove it, so owner and name must match those used when
// it was added.
OnSettingAudio musicListener(SoundBase* player) {
    return OnSettingAudio(player, "OnPlayMusic",
                          [player](bool muted) { player->OnPlayMusic(muted); });
}

OnSettingAudio soundListener(SoundBase* player) {
    return OnSettingAudio(player, "OnPlaySound",
                          [player](bool muted) { player->OnPlaySound(muted); });
}

}  // namespace

void SoundBase::bind(Binder& binder) {
    binder.value("audios", audioEntries_);
    binder.value("musicChannel", musicChannel_);
    binder.value("soundChannel", soundChannel_);
}

void SoundBase::awake() {
    // Must come before OnLoadSound: adding a listener calls it at once, and that call may already
    // start the music.
    loadAudios();
    SoundManager* manager = SoundManager::Instance();
    OnLoadSound(manager ? manager->data : std::any());
}

void SoundBase::onDestroy() {
    // Listeners of a scene that is gone would call into freed memory.
    if (!SoundManager::HasInstance())
        return;
    SoundManager* manager = SoundManager::Instance();
    manager->RemoveSettingMusic(musicListener(this));
    manager->RemoveSettingSound(soundListener(this));
}

void SoundBase::loadAudios() {
    Engine& engine = Engine::current();
    // Both pointers lead to the same device; null is what marks a channel as switched off.
    audioMusic = musicChannel_ ? &engine.audio() : nullptr;
    audioSound = soundChannel_ ? &engine.audio() : nullptr;
    audios.clear();
    models.clear();
    for (const std::string& entry : audioEntries_) {
        size_t equals = entry.find('=');
        AudioModel model;
        model.key = entry.substr(0, equals);
        // "BG" gives key "BG" and path "Sounds/BG"; "BG=Music/Theme" gives key "BG" and path
        // "Music/Theme".
        std::string path =
            equals == std::string::npos ? kDefaultFolder + model.key : entry.substr(equals + 1);
        model.audioClip = engine.resources().audioClip(path);
        // The list keeps repeated keys, unlike the map below.
        audios.push_back(model);
        models.emplace(model.key, model);  // the first entry of a key wins
    }
}

void SoundBase::OnLoadSound(std::any value) {
    data = std::move(value);
    SoundManager* manager = SoundManager::Instance();
    if (!manager)
        return;
    manager->sound = this;
    manager->AddSettingMusic(musicListener(this));
    manager->AddSettingSound(soundListener(this));
}

void SoundBase::OnPlayMusic(bool isMusic) {
    if (!audioMusic)
        return;
    audioMusic->setMusicMuted(isMusic);
    // Unmuting goes on to start the "BG" clip again, as a loop.
    if (isMusic)
        return;
    const AudioModel* music = getAudioModelByKey(kMusicKey);
    if (music && music->audioClip)
        audioMusic->playMusic(music->audioClip, true);
}

void SoundBase::OnPlaySound(bool isSound) {
    if (audioSound)
        audioSound->setEffectsMuted(isSound);
}

void SoundBase::PlayOnShot(const std::string& key) {
    if (!audioSound)
        return;
    const AudioModel* model = getAudioModelByKey(key);
    if (model && model->audioClip)
        audioSound->playEffect(model->audioClip, 1.0f);
}

const SoundBase::AudioModel* SoundBase::getAudioModelByKey(const std::string& key) const {
    auto it = models.find(key);
    // The pointer leads into models, so it is good only until loadAudios clears the map.
    return it == models.end() ? nullptr : &it->second;
}
