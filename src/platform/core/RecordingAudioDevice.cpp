/*
 * Turns each playback request into a log entry and tracks the current music and mute switches
 * separately from that log. Stopping music or changing a mute switch alters only the present
 * state, so entries already logged stay as they were.
 */
#include "platform/core/RecordingAudioDevice.h"

#include <fstream>

#include "platform/services/Log.h"

std::shared_ptr<AudioClip> RecordingAudioDevice::loadClip(const std::string& file,
                                                          const std::string& name) {
    // Nothing is decoded, but a clip that a real device could not open must not load
    // here either, so headless runs see the same missing sounds.
    std::ifstream in(file, std::ios::binary);
    // An empty file opens without error, so peeking for a first byte is what rejects it.
    if (!in || in.peek() == std::ifstream::traits_type::eof()) {
        Log::error("cannot read audio clip {}: missing or empty file", file);
        return nullptr;
    }
    return std::make_shared<AudioClip>(name);
}

void RecordingAudioDevice::playMusic(const std::shared_ptr<AudioClip>& clip, bool loop) {
    // A null clip, as loadClip returns on failure, leaves both the log and the current music
    // unchanged.
    if (!clip)
        return;
    // The mute flag is copied at the time of the call; unmuting later does not make this entry
    // audible.
    played_.push_back({Played::Kind::Music, clip->name(), loop, 1, musicMuted_});
    music_ = clip->name();
    musicLoops_ = loop;
}

void RecordingAudioDevice::stopMusic() {
    music_.clear();
    musicLoops_ = false;
}

void RecordingAudioDevice::setMusicMuted(bool muted) {
    musicMuted_ = muted;
}

void RecordingAudioDevice::playEffect(const std::shared_ptr<AudioClip>& clip, float volume) {
    if (!clip)
        return;
    played_.push_back({Played::Kind::Effect, clip->name(), false, volume, effectsMuted_});
}

void RecordingAudioDevice::setEffectsMuted(bool muted) {
    effectsMuted_ = muted;
}

std::vector<std::string> RecordingAudioDevice::audibleEffects() const {
    std::vector<std::string> names;
    for (const auto& entry : played_) {
        // An effect played at volume 0 is logged but left out here, just like a muted one.
        if (entry.kind == Played::Kind::Effect && !entry.muted && entry.volume > 0)
            names.push_back(entry.clip);
    }
    return names;
}
