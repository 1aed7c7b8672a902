/*
 * Drives SoundManager and the scene's SoundBase player against a recording audio device, then
 * checks the packaged clips themselves. The fixture writes tiny clips and two scenes, and a test
 * starts at one of them, sends cues or mute switches to the manager and reads what the device
 * recorded. Tests clear that record first when the start of a scene or a dialog could have added
 * to it. The last test uses no engine and reads the shipped WAV files byte by byte.
 */
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Callback.h"
#include "platform/core/SceneManager.h"
#include "platform/services/KeyValueStore.h"
#include "shell/frame/FrameFixture.h"
#include "shell/frame/GameManager.h"
#include "shell/frame/MessageBox.h"
#include "shell/frame/SoundBase.h"
#include "shell/frame/SoundManager.h"

namespace {

using Kind = RecordingAudioDevice::Played::Kind;

class SoundTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        // The tests on this fixture compare clip names, not samples, so four bytes are enough for
        // each clip.
        for (const char* clip : {"BG", "BT", "COIN", "Other/Thing"})
            resources.write(std::string("Sounds/") + clip + ".wav", "RIFF");
        // An entry is either a clip name that doubles as its cue, or cue=path. BT is listed twice
        // on purpose, to show which entry is used.
        const char* player =
            R"({"name": "Sound", "components": [{"type": "SoundBase",
                 "audios": ["BG", "BT", "COIN", "BT=Sounds/Other/Thing", "THING=Sounds/Other/Thing"]}]})";
        resources.write(
            "Scenes/S.json",
            std::string(R"({"views": [)") +
                R"({"name": "Managers", "components": [{"type": "GameManager"}, {"type": "SoundManager"}, {"type": "LanguageManager"}]},)" +
                player + "]}");
        // Scene T has a player but no managers, so a test that moves there from S still talks to
        // the managers of S.
        resources.write("Scenes/T.json", std::string(R"({"views": [)") + player + "]}");
    }

    SoundManager& sounds() { return *SoundManager::Instance(); }
    // Keeps the order of playing. Clips are recorded without their folder, so Sounds/Other/Thing
    // appears as Thing.
    std::vector<std::string> played(Kind kind) const {
        std::vector<std::string> names;
        for (const auto& entry : audio->played())
            if (entry.kind == kind)
                names.push_back(entry.clip);
        return names;
    }
};

TEST_F(SoundTest, CuesPlayTheirClipOnceAndUnknownCuesPlayNothing) {
    startAt("S");
    // The volume loop below covers every recorded entry, so whatever the scene start played has to
    // go first.
    audio->clear();
    for (const char* cue : {"BT", "COIN", "THING", "REEL_SPIN", "BT"})
        sounds().OnPlaySound(cue);
    // The first entry of a key wins, so "BT" is the BT clip, not Other/Thing.
    EXPECT_EQ(played(Kind::Effect), (std::vector<std::string>{"BT", "COIN", "Thing", "BT"}));
    for (const auto& entry : audio->played())
        EXPECT_FLOAT_EQ(entry.volume, 1.0f);
}

TEST_F(SoundTest, MutedEffectsPlayNothingThenOrLater) {
    startAt("S");
    // The argument means muted, not enabled: true silences the effects.
    sounds().OnChangeSettingSound(true);
    EXPECT_TRUE(audio->effectsMuted());
    audio->clear();
    sounds().OnPlaySound("BT");
    sounds().OnChangeSettingSound(false);
    EXPECT_FALSE(audio->effectsMuted());
    // A cue that was merely held back while muted would come out in these frames.
    step(3);
    EXPECT_TRUE(played(Kind::Effect).empty());
    sounds().OnPlaySound("COIN");
    EXPECT_EQ(played(Kind::Effect), std::vector<std::string>{"COIN"});
}

TEST_F(SoundTest, MusicLoopsAndRestartsFromTheStartWhenTurnedBackOn) {
    startAt("S");
    EXPECT_EQ(audio->music(), "BG");
    EXPECT_TRUE(audio->musicLoops());
    audio->clear();
    sounds().OnChangeSettingMusic(true);
    EXPECT_TRUE(audio->musicMuted());
    // Muting must not start a clip. Unmuting below records a new play of BG, which is how a
    // restart differs from a resume.
    EXPECT_TRUE(played(Kind::Music).empty());
    sounds().OnChangeSettingMusic(false);
    EXPECT_FALSE(audio->musicMuted());
    EXPECT_EQ(played(Kind::Music), std::vector<std::string>{"BG"});
    EXPECT_TRUE(audio->musicLoops());
}

TEST_F(SoundTest, MuteSwitchesPersistAcrossStarts) {
    // All three engine starts use this folder, so the stored switches are what carries over
    // between them.
    TempFolder data;
    startEngine(data.path().string());
    engine->scenes().loadNow("S");
    step();
    EXPECT_FALSE(sounds().isMusic);
    EXPECT_FALSE(sounds().isSound);
    sounds().OnChangeSettingMusic(true);
    sounds().OnChangeSettingSound(true);

    startEngine(data.path().string());
    // Read before the scene is loaded, so the value comes from the store and not from a manager of
    // this run.
    EXPECT_EQ(engine->store().getInt(SoundManager::KEY_MUSIC_MUTE), 1);
    engine->scenes().loadNow("S");
    step();
    EXPECT_TRUE(sounds().isMusic);
    EXPECT_TRUE(sounds().isSound);
    EXPECT_TRUE(audio->musicMuted());
    EXPECT_TRUE(audio->effectsMuted());
    sounds().OnPlaySound("BT");
    EXPECT_TRUE(played(Kind::Effect).empty());

    // Turning back just one switch shows that the two are stored apart: music stays muted in the
    // third run.
    sounds().OnChangeSettingSound(false);
    startEngine(data.path().string());
    engine->scenes().loadNow("S");
    step();
    EXPECT_TRUE(sounds().isMusic);
    EXPECT_FALSE(sounds().isSound);
}

TEST_F(SoundTest, AListenerIsCalledAtOnceAndRegisteredOnlyOnce) {
    startAt("S");
    std::vector<bool> calls;
    int owner = 0;
    // Each call builds a new callback with the same owner and name. The second add and the removal
    // can therefore match the first one by those two, not by being the same object.
    auto listener = [&] {
        return OnSettingAudio(&owner, "probe", [&calls](bool m) { calls.push_back(m); });
    };
    sounds().AddSettingSound(listener());
    sounds().AddSettingSound(listener());
    sounds().OnChangeSettingSound(true);
    sounds().RemoveSettingSound(listener());
    sounds().OnChangeSettingSound(false);
    // The first add reports the current state, false, and the repeated add reports nothing. The
    // switch to true is heard, and the switch back comes after the removal.
    EXPECT_EQ(calls, (std::vector<bool>{false, true}));
}

TEST_F(SoundTest, ANewScenesPlayerTakesOverAndTheOldOneIsForgotten) {
    startAt("S");
    engine->scenes().loadNow("T");
    step();
    audio->clear();
    // The old player is gone; switching must reach only the new one.
    sounds().OnChangeSettingMusic(true);
    sounds().OnChangeSettingMusic(false);
    EXPECT_EQ(played(Kind::Music), std::vector<std::string>{"BG"});
    // The manager must point at the player found in the current scene, which is T's.
    EXPECT_EQ(sounds().sound.get(), engine->sceneRoot().getComponentInChildren<SoundBase>());
    sounds().OnPlaySound("BT");
    EXPECT_EQ(played(Kind::Effect), std::vector<std::string>{"BT"});
}

TEST_F(SoundTest, MessageBoxButtonsPlayTheButtonCue) {
    startAt("S");
    for (MESSAGETYPE type : {MESSAGETYPE::OK, MESSAGETYPE::YES_NO}) {
        GameManager::Instance()->ShowMessageBox("t", "c", type, nullptr);
        // Opening the box may have recorded sounds too; clearing here leaves just the click.
        audio->clear();
        MessageBox* box = GameManager::Instance()->messageBox.get();
        ASSERT_NE(box, nullptr);
        if (type == MESSAGETYPE::OK)
            box->OnClickOk();
        else
            box->OnClickCancel();
        EXPECT_EQ(played(Kind::Effect), std::vector<std::string>{"BT"});
    }
}

// Every cue the game plays, and the music, ships as a playable clip: a RIFF WAVE of
// 16-bit PCM with some sound in it.
TEST(PackagedSoundsTest, EveryCueHasAClip) {
    const char* cues[] = {"BT",      "COIN",         "Popup",     "BIG_WIN",
                          "WIN_POT", "SPECIAL_CARD", "FLIP_CARD", "FLIP_CARD_DEALT",
                          "DEALING", "REEL_SPIN",    "REEL_STOP", "MINI_777_SPIN",
                          "NONE",    "CHECK",        "CALL",      "RAISE",
                          "ALLIN",   "FOLD",         "BG"};
    for (const char* cue : cues) {
        // Reads the real resource folder, not the fixture's files. A missing file gives an empty
        // string.
        std::ifstream in(std::string(CASINO_RESOURCE_DIR) + "/Sounds/" + cue + ".wav",
                         std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The size check must come first and end the test, because the lines below index into the
        // header. 44 bytes is a plain WAV header, so more than that means there are samples.
        ASSERT_GT(bytes.size(), 44u) << cue;
        EXPECT_EQ(bytes.substr(0, 4), "RIFF") << cue;
        // Expecting the format chunk right after WAVE is what makes the fixed offsets 20, 34 and
        // 44 below valid.
        EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ") << cue;
        EXPECT_EQ(bytes[20], 1) << cue;   // PCM
        EXPECT_EQ(bytes[34], 16) << cue;  // bits per sample
        bool audible = false;
        // The test on i + 1 keeps an odd last byte from being read as half a sample.
        for (size_t i = 44; i + 1 < bytes.size() && !audible; i += 2) {
            // Samples are little-endian. The unsigned casts stop a low byte of 0x80 or more from
            // spreading its sign: bytes 17 FC join to 0xFC17, which is -1001 and just counts as
            // audible.
            auto sample =
                static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                          (static_cast<unsigned char>(bytes[i + 1]) << 8));
            audible = sample > 1000 || sample < -1000;
        }
        EXPECT_TRUE(audible) << cue;
    }
}

}  // namespace
