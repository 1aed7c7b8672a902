/*
 * Plays generated sounds through the SDL audio device and checks what it reports as playing.
 * SetUp() makes one valid tone and one file that is no sound at all, and the tests load them with
 * real mixing on a dummy output or with the silent device. Music and effects are counted apart and
 * react differently to muting.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/sdl/SdlAudioDevice.h"
#include "platform/services/LogCapture.h"

namespace {

namespace fs = std::filesystem;

// A mono 16-bit tone, long enough that nothing ends while a test looks at it.
void writeWav(const fs::path& file, float seconds) {
    const std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(rate * seconds);
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The size of all that follows this field: 36 more header bytes and two bytes per sample. Five
    // seconds make 110250 samples, so 220500 + 36 = 220536.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    // Bytes per second, then bytes per sample frame, then bits per sample; all three must agree
    // with mono 16-bit.
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    // The sine swings to 8000 either way. Going through the signed type first keeps the bit
    // pattern of negative samples; converting a negative floating-point value straight to an
    // unsigned type is undefined.
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.1))));
}

class SdlAudioDeviceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // SDL's dummy output mixes like a sound card would, without one.
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        folder = fs::temp_directory_path() / ("casino-audio-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        tone = (folder / "tone.wav").string();
        writeWav(tone, 5);
        garbage = (folder / "garbage.ogg").string();
        std::ofstream(garbage) << "not a sound";
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
    std::string tone;
    std::string garbage;
};

TEST_F(SdlAudioDeviceTest, MusicLoopsOnItsChannelAndEffectsOverlap) {
    SdlAudioDevice audio;
    ASSERT_TRUE(audio.isOpen());
    auto clip = audio.loadClip(tone, "Sounds/tone");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "Sounds/tone");

    audio.playMusic(clip, true);
    EXPECT_TRUE(audio.musicPlaying());
    EXPECT_EQ(audio.effectsPlaying(), 0);
    // Muted music keeps its place underneath.
    audio.setMusicMuted(true);
    EXPECT_TRUE(audio.musicPlaying());
    audio.setMusicMuted(false);

    // The same clip may sound several times at once, each on its own channel. Of the 30 more
    // started below, 13 fill the channels up to 16 and 17 are dropped.
    for (int i = 0; i < 3; ++i)
        audio.playEffect(clip, 0.5f);
    EXPECT_EQ(audio.effectsPlaying(), 3);
    // More at once than there are channels: the extra ones are dropped.
    for (int i = 0; i < 30; ++i)
        audio.playEffect(clip, 1);
    EXPECT_EQ(audio.effectsPlaying(), 16);

    // Muting ends the effects that are playing and keeps new ones from starting, unlike music,
    // which plays on unheard. After unmuting, only the newly started effect counts.
    audio.setEffectsMuted(true);
    EXPECT_EQ(audio.effectsPlaying(), 0);
    audio.playEffect(clip, 1);
    EXPECT_EQ(audio.effectsPlaying(), 0);
    audio.setEffectsMuted(false);
    audio.playEffect(clip, 1);
    EXPECT_EQ(audio.effectsPlaying(), 1);
    EXPECT_TRUE(audio.musicPlaying());

    audio.stopMusic();
    EXPECT_FALSE(audio.musicPlaying());
}

TEST_F(SdlAudioDeviceTest, FilesThatCannotBeReadAreReportedWithTheirPath) {
    // A missing file is reported even by the silent device, so a wrong path shows up on machines
    // without sound as well.
    for (auto output : {SdlAudioDevice::Output::System, SdlAudioDevice::Output::Silent}) {
        SdlAudioDevice audio(output);
        std::string missing = (folder / "missing.wav").string();
        LogCapture log;
        EXPECT_EQ(audio.loadClip(missing, "missing"), nullptr);
        EXPECT_TRUE(log.contains(Log::Level::Error, missing));
        // The content check is made only with an open device, which the silent one never is.
        if (audio.isOpen()) {
            EXPECT_EQ(audio.loadClip(garbage, "garbage"), nullptr);
            EXPECT_TRUE(log.contains(Log::Level::Error, garbage));
        }
    }
}

TEST_F(SdlAudioDeviceTest, SilentDeviceKeepsClipsAndPlaysNothing) {
    SdlAudioDevice audio(SdlAudioDevice::Output::Silent);
    EXPECT_FALSE(audio.isOpen());
    // Loading still returns a clip, so callers can use the same calls with or without sound.
    auto clip = audio.loadClip(tone, "tone");
    ASSERT_TRUE(clip);
    audio.playMusic(clip, true);
    audio.playEffect(clip, 1);
    EXPECT_FALSE(audio.musicPlaying());
    EXPECT_EQ(audio.effectsPlaying(), 0);
    // Stopping with no music playing must be accepted too.
    audio.stopMusic();
}

}  // namespace
