/*
 * Follows the start-up scene from its first frame to the lobby. Loading spreads its work over
 * frames beneath an overlay: the account record, bot names, language strings and ticker text, then
 * the hand-over to the profile. One test times those steps frame by frame, and the others check
 * the resulting lobby after a first start, after a restart and with nearly all data files absent.
 */
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/AccountManager.h"
#include "account/UserProfile.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Text.h"
#include "shell/startup/LanguageManager.h"
#include "shell/startup/MessageRunManager.h"
#include "shell/startup/StartupFixture.h"
#include "table/BotManager.h"

namespace {

class LoadingTest : public StartupTest {
  protected:
    bool overlayShown() const { return isActive("Loading/Popup/Loading"); }
};

TEST_F(LoadingTest, StepsRunOneFramePerStepInOrderUnderTheOverlay) {
    startEngine();
    engine->scenes().loadNow("Loading");
    // The frame in which each step's work is first seen.
    std::map<std::string, int> seen;
    // Keeps the first frame in which a condition held; later frames do not overwrite it.
    auto note = [&](const std::string& what, bool now, int frame) {
        if (now && !seen.count(what))
            seen[what] = frame;
    };
    std::vector<bool> overlay;
    // The limit of 60 frames turns a loading scene that never finishes into a failed check instead
    // of an endless loop.
    for (int frame = 1; frame <= 60 && engine->scenes().currentScene() == "Loading"; ++frame) {
        step();
        overlay.push_back(overlayShown());
        note("overlay", overlayShown(), frame);
        note("record", AccountManager::Instance()->GetUserData() != nullptr, frame);
        note("bots", !BotManager::Instance()->nameLists.names.empty(), frame);
        note("strings", !LanguageManager::Instance()->languages.empty(), frame);
        note("ticker", MessageRunManager::Instance()->autoTextRun.rfind("Welcome", 0) == 0, frame);
        note("profile", UserProfile::Instance()->getNickname() == "PLAYER", frame);
    }
    ASSERT_EQ(engine->scenes().currentScene(), "Home");
    // Checked before the comparisons because seen[...] would quietly insert 0 for a step that was
    // never noted.
    for (const char* what : {"overlay", "record", "bots", "strings", "ticker", "profile"})
        ASSERT_TRUE(seen.count(what)) << what << " never seen";
    // All frames are counted from the overlay's. If it appears in frame 1, the record is due in 2,
    // the bots in 3, the strings in 6, the ticker in 7 and the profile in 9.
    const int first = seen["overlay"];
    EXPECT_EQ(seen["record"], first + 1);
    EXPECT_EQ(seen["bots"], first + 2);
    // Two frames are kept for the shop's steps.
    EXPECT_EQ(seen["strings"], first + 5);
    EXPECT_EQ(seen["ticker"], first + 6);
    // One frame with no work, then the hand-over to the profile and the lobby.
    EXPECT_EQ(seen["profile"], first + 8);
    // Hidden after the hand-over, and shown again at once by the scene change: the
    // player sees it without a gap until the lobby replaces the scene (the last frame).
    for (size_t frame = static_cast<size_t>(first); frame < overlay.size(); ++frame)
        EXPECT_TRUE(overlay[frame - 1]) << "frame " << frame;
}

TEST_F(LoadingTest, FirstStartEntersTheLobbyWithTheNewAccount) {
    startGame();
    EXPECT_EQ(textOf("Home/TopBar/Coins/Value"), "10.000");
    EXPECT_EQ(textOf("Home/TopBar/Nickname"), "PLAYER");
    EXPECT_EQ(store().getInt(LanguageManager::KEY_LANGUAGE, -1), 0);

    nlohmann::json record = nlohmann::json::parse(store().getString("USER_PROFILE"));
    EXPECT_EQ(record["Money"], 10000);
    EXPECT_EQ(record["NickName"], "PLAYER");
    // The picture number is not fixed here; the record and the profile just have to agree on it.
    EXPECT_EQ(record["Avartar"], UserProfile::Instance()->getAvatar());
}

TEST_F(LoadingTest, AStoredRecordIsHandedToTheProfile) {
    startGame();
    UserProfile::Instance()->setNickname("Ana");
    UserProfile::Instance()->setMoney(2750);
    UserProfile::Instance()->setAvartar(7);

    // The second start acts as a restart: the three values set above must come back from the
    // store, not from the new-account defaults.
    startGame();
    EXPECT_EQ(UserProfile::Instance()->getNickname(), "Ana");
    EXPECT_EQ(UserProfile::Instance()->getMoney(), 2750);
    EXPECT_EQ(UserProfile::Instance()->getAvatar(), 7);
    EXPECT_EQ(UserProfile::Instance()->getUserId(), 1);
    EXPECT_EQ(textOf("Home/TopBar/Coins/Value"), "2.750");
}

TEST_F(LoadingTest, MissingDataStillReachesTheLobby) {
    // Only the start-up scene itself: no tables, rosters, templates or lobby file.
    TempFolder bare;
    // Copies the packaged start-up scene to the same path in the empty folder, so the engine finds
    // that scene and nothing else.
    bare.write("Scenes/Loading.json",
               *Resources(CASINO_RESOURCE_DIR, nullptr, nullptr).text("Scenes/Loading"));
    startEngine(bare.path().string());
    LogCapture log;
    engine->scenes().loadNow("Loading");
    // One second is about 60 frames, far more than the steps need.
    advance(1.0);
    EXPECT_EQ(engine->scenes().currentScene(), "Home");
    // With no tables loaded, a lookup gives the id's digits. The new account does not depend on
    // the files and still gets its 10000 coins.
    EXPECT_EQ(LanguageManager::Instance()->GetString(2006), "2006");
    EXPECT_EQ(UserProfile::Instance()->getMoney(), 10000);
    EXPECT_TRUE(log.contains(Log::Level::Error, "Configs/Languages/Commoms"));
}

}  // namespace
