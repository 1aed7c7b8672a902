#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Callback.h"
#include "platform/KeyValueStore.h"
#include "platform/SceneManager.h"
#include "shell/GameManager.h"
#include "shell/MessageBox.h"
#include "shell/SoundBase.h"
#include "shell/SoundManager.h"
#include "shell/frame/FrameFixture.h"

namespace {

using Kind = RecordingAudioDevice::Played::Kind;

class SoundTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        for (const char* clip : {"BG", "BT", "COIN", "Other/Thing"})
            resources.write(std::string("Sounds/") + clip + ".wav", "RIFF");
        const char* player =
            R"({"name": "Sound", "components": [{"type": "SoundBase",
                 "audios": ["BG", "BT", "COIN", "BT=Sounds/Other/Thing", "THING=Sounds/Other/Thing"]}]})";
        resources.write(
            "Scenes/S.json",
            std::string(R"({"views": [)") +
                R"({"name": "Managers", "components": [{"type": "GameManager"}, {"type": "SoundManager"}, {"type": "LanguageManager"}]},)" +
                player + "]}");
        resources.write("Scenes/T.json", std::string(R"({"views": [)") + player + "]}");
    }

    SoundManager& sounds() { return *SoundManager::Instance(); }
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
    sounds().OnChangeSettingSound(true);
    EXPECT_TRUE(audio->effectsMuted());
    audio->clear();
    sounds().OnPlaySound("BT");
    sounds().OnChangeSettingSound(false);
    EXPECT_FALSE(audio->effectsMuted());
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
    EXPECT_TRUE(played(Kind::Music).empty());
    sounds().OnChangeSettingMusic(false);
    EXPECT_FALSE(audio->musicMuted());
    EXPECT_EQ(played(Kind::Music), std::vector<std::string>{"BG"});
    EXPECT_TRUE(audio->musicLoops());
}

TEST_F(SoundTest, MuteSwitchesPersistAcrossStarts) {
    FrameTempDir data;
    startEngine(data.path().string());
    engine->scenes().loadNow("S");
    step();
    EXPECT_FALSE(sounds().isMusic);
    EXPECT_FALSE(sounds().isSound);
    sounds().OnChangeSettingMusic(true);
    sounds().OnChangeSettingSound(true);

    startEngine(data.path().string());
    EXPECT_EQ(engine->store().getInt(SoundManager::KEY_MUSIC_MUTE), 1);
    engine->scenes().loadNow("S");
    step();
    EXPECT_TRUE(sounds().isMusic);
    EXPECT_TRUE(sounds().isSound);
    EXPECT_TRUE(audio->musicMuted());
    EXPECT_TRUE(audio->effectsMuted());
    sounds().OnPlaySound("BT");
    EXPECT_TRUE(played(Kind::Effect).empty());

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
    auto listener = [&] {
        return OnSettingAudio(&owner, "probe", [&calls](bool m) { calls.push_back(m); });
    };
    sounds().AddSettingSound(listener());
    sounds().AddSettingSound(listener());
    sounds().OnChangeSettingSound(true);
    sounds().RemoveSettingSound(listener());
    sounds().OnChangeSettingSound(false);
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
    EXPECT_EQ(sounds().sound.get(), engine->sceneRoot().getComponentInChildren<SoundBase>());
    sounds().OnPlaySound("BT");
    EXPECT_EQ(played(Kind::Effect), std::vector<std::string>{"BT"});
}

TEST_F(SoundTest, MessageBoxButtonsPlayTheButtonCue) {
    startAt("S");
    for (MESSAGETYPE type : {MESSAGETYPE::OK, MESSAGETYPE::YES_NO}) {
        GameManager::Instance()->ShowMessageBox("t", "c", type, nullptr);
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

}  // namespace
