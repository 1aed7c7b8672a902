/*
 * Drives the lobby through simulated taps and frames, then checks what its settings, rating, quit
 * and ranking popups show and what they leave in the sound manager, the language manager and the
 * store. The fixture tests begin with startGame(), which builds a new engine over the same data
 * folder, so a second call within one test acts as a restart that keeps saved values. Popups are
 * given time to open or close before they are looked at. Two plain tests need no engine: they
 * check how the store link is built and which addresses reach the opener.
 */
#include <string>
#include <vector>

#include "account/UserData.h"
#include "platform/services/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "shell/frame/GameManager.h"
#include "shell/frame/SoundManager.h"
#include "shell/startup/HomeScene.h"
#include "shell/startup/LanguageManager.h"
#include "shell/startup/RateDialog.h"
#include "shell/startup/SettingDialog.h"
#include "shell/startup/StartupFixture.h"
#include "shell/startup/StoreSettings.h"

namespace {

constexpr const char* kDialog = "Home/Popup/Setting";
constexpr const char* kStorePage =
    "https://play.google.com/store/apps/details?id=com.tavrin.casino";

class SettingTest : public StartupTest {
  protected:
    // A failing ASSERT leaves only this helper, not the test that called it, so the caller carries
    // on and its own checks fail too.
    void openSettings() {
        click("Home/TopBar/Setting");
        advance(0.3);
        ASSERT_TRUE(isActive(kDialog));
    }
};

TEST_F(SettingTest, ShowsOffForAMutedChannelAndOnOtherwise) {
    struct Case {
        bool musicMuted, soundMuted;
        std::string music, sound;
    };
    const std::vector<Case> cases = {
        {false, false, "ON", "ON"},
        {true, false, "OFF", "ON"},
        {false, true, "ON", "OFF"},
        {true, true, "OFF", "OFF"},
    };
    startGame();
    // The game starts once for the whole table. The flags change while the dialog is closed, so
    // each row also checks that reopening reads the current flags instead of keeping the labels of
    // the row before.
    for (const Case& c : cases) {
        SoundManager::Instance()->OnChangeSettingMusic(c.musicMuted);
        SoundManager::Instance()->OnChangeSettingSound(c.soundMuted);
        openSettings();
        EXPECT_EQ(textOf("Home/Popup/Setting/Panel/Music/State"), c.music);
        EXPECT_EQ(textOf("Home/Popup/Setting/Panel/Sound/State"), c.sound);
        click("Home/Popup/Setting/Panel/Close");
        advance(0.3);
        EXPECT_FALSE(isActive(kDialog));
    }
}

TEST_F(SettingTest, SwitchesFlipTheSoundManagersFlags) {
    startGame();
    openSettings();
    click("Home/Popup/Setting/Panel/Music");
    // These flags are true for a muted channel: one tap from ON makes isMusic true and the label
    // OFF, and isSound must not move with it.
    EXPECT_TRUE(SoundManager::Instance()->isMusic);
    EXPECT_FALSE(SoundManager::Instance()->isSound);
    EXPECT_EQ(textOf("Home/Popup/Setting/Panel/Music/State"), "OFF");

    // Music has now been flipped twice and sound once, so music is back to ON and only sound is
    // muted.
    click("Home/Popup/Setting/Panel/Sound");
    click("Home/Popup/Setting/Panel/Music");
    EXPECT_FALSE(SoundManager::Instance()->isMusic);
    EXPECT_TRUE(SoundManager::Instance()->isSound);
    EXPECT_EQ(textOf("Home/Popup/Setting/Panel/Music/State"), "ON");
    EXPECT_EQ(textOf("Home/Popup/Setting/Panel/Sound/State"), "OFF");
}

TEST_F(SettingTest, ChoosingALanguageRelabelsTheGameAndPersists) {
    startGame();
    openSettings();
    EXPECT_EQ(textOf("Home/Popup/Setting/Panel/Language/Label"), "English");
    click("Home/Popup/Setting/Panel/Language");
    click("Home/Popup/Setting/Panel/Language/List/LanguageOption_1");
    step();

    EXPECT_EQ(LanguageManager::Instance()->language, LANGUAGE::VIE);
    // The fallback of -1 tells a missing entry from a saved one, so this passes only if the choice
    // was really written.
    EXPECT_EQ(store().getInt(LanguageManager::KEY_LANGUAGE, -1), 1);
    EXPECT_EQ(textOf("Home/Popup/Setting/Panel/Language/Label"), "Tiếng Việt");
    EXPECT_EQ(textOf("Home/Popup/Setting/Panel/Title"), "Cài Đặt");
    EXPECT_EQ(textOf("Home/TopBar/Rank/Label"), "Xếp Hạng");
    EXPECT_FALSE(isActive("Home/Popup/Setting/Panel/Language/List"));

    // A restart on the same data folder: the language must come from the store, as nothing is
    // chosen in this run.
    startGame();
    EXPECT_EQ(LanguageManager::Instance()->language, LANGUAGE::VIE);
    EXPECT_EQ(textOf("Home/TopBar/Rank/Label"), "Xếp Hạng");
}

TEST_F(SettingTest, RatingOpensTheStorePageAndIsRememberedWhileTheDialogStays) {
    startGame();
    openSettings();
    click("Home/Popup/Setting/Panel/Rate");
    advance(0.3);
    EXPECT_FALSE(isActive(kDialog));
    ASSERT_TRUE(isActive("Home/Popup/RateDialog"));
    // Opening the rating dialog must not count as having rated; the key appears only after the
    // RateNow tap below.
    EXPECT_FALSE(store().has("KEY_RATE"));

    // Capturing starts just before the tap, so the link line found later comes from this tap and
    // not from starting the game.
    LogCapture log;
    click("Home/Popup/RateDialog/Panel/RateNow");
    EXPECT_EQ(opened, std::vector<std::string>{kStorePage});
    EXPECT_TRUE(log.has(Log::Level::Error, std::string("LINK: ") + kStorePage));
    EXPECT_EQ(store().getInt("KEY_RATE", 0), 1);
    EXPECT_TRUE(isActive("Home/Popup/RateDialog"));

    click("Home/Popup/RateDialog/Panel/Later");
    advance(0.3);
    EXPECT_FALSE(isActive("Home/Popup/RateDialog"));
}

TEST(StoreSettings, TheDetailsLinkEncodesTheIdentifierUnderTheHost) {
    struct Case {
        std::string host, identifier, link;
    };
    // A slash at the end of the host must not be doubled, and letters, dots, hyphens, underscores
    // and tildes stay as they are. In the last row "&" becomes %26, "=" becomes %3D and the space
    // %20, so the whole identifier remains one query value.
    const std::vector<Case> cases = {
        {"https://play.google.com", "com.tavrin.casino",
         "https://play.google.com/store/apps/details?id=com.tavrin.casino"},
        {"https://store.example/", "a_b-c~d",
         "https://store.example/store/apps/details?id=a_b-c~d"},
        {"http://localhost:8080", "x&id=evil y",
         "http://localhost:8080/store/apps/details?id=x%26id%3Devil%20y"},
    };
    for (const Case& c : cases) {
        StoreSettings settings;
        settings.storeHost = c.host;
        settings.packageIdentifier = c.identifier;
        EXPECT_EQ(settings.detailsLink(), c.link);
    }
}

TEST(UrlOpenerTest, OnlyWebAddressesReachTheSystem) {
    struct Case {
        std::string url;
        bool opened;
    };
    // To be opened, an address needs the http or https scheme, a host after the slashes, and no
    // space or line break.
    const std::vector<Case> cases = {
        {"https://play.google.com/store/apps/details?id=a", true},
        {"http://localhost/x", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://host/a b", false},
        {"https://host/\n--flag", false},
        {"", false},
    };
    std::vector<std::string> opened;
    UrlOpener::install(std::make_unique<RecordingUrlOpener>(opened));
    for (const Case& c : cases) {
        opened.clear();
        // A new capture for each row keeps the "refused" line of an earlier address from
        // satisfying a later one.
        LogCapture log;
        EXPECT_EQ(UrlOpener::openUrl(c.url), c.opened) << c.url;
        EXPECT_EQ(opened.size(), c.opened ? 1u : 0u) << c.url;
        EXPECT_EQ(log.contains(Log::Level::Error, "refused"), !c.opened) << c.url;
    }
    // The recorder holds a reference to the local vector, so it has to be uninstalled before that
    // vector goes out of scope.
    UrlOpener::install(nullptr);
}

class HomeTest : public StartupTest {};

TEST_F(HomeTest, RankButtonShowsTheRankingToastInTheCurrentLanguage) {
    startGame();
    click("Home/TopBar/Rank");
    advance(0.3);
    EXPECT_EQ(textOf("Home/Popup/Notification/Panel/Content"), "Rankings are coming soon!");
}

TEST_F(HomeTest, BackKeyAsksBeforeQuitting) {
    struct Case {
        const char* button;
        bool quits;
    };
    // Each turn starts a new engine, so the quit request left by "Yes" cannot show up in the "No"
    // case.
    for (const Case& c : {Case{"Yes", true}, Case{"No", false}}) {
        startGame();
        engine->input().keyDown(Key::Back);
        step();
        advance(0.4);
        MessageBox* box = GameManager::Instance()->messageBox.get();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Title(), "Quit Game?");
        EXPECT_EQ(box->Content(), "Do you really want to quit the game?");
        EXPECT_EQ(box->Type(), MESSAGETYPE::YES_NO);
        EXPECT_FALSE(engine->quitRequested());
        click(std::string("Home/Popup/MessageBox/Panel/Buttons/") + c.button);
        EXPECT_EQ(engine->quitRequested(), c.quits) << c.button;
    }
}

TEST_F(HomeTest, TheRatingDialogIsOfferedNowAndThenUntilThePlayerRated) {
    // The unrated round has to come first: both rounds share one data folder, and the second
    // writes KEY_RATE into it.
    for (bool rated : {false, true}) {
        startGame();
        if (rated)
            store().setInt("KEY_RATE", 1);
        bool offered = false;
        // One chance in 20 per entry for a player who has had today's reward.
        for (int entry = 0; entry < 60; ++entry) {
            UserData::Instance()->DailyReward.IsReward = true;
            GameManager::Instance()->OnLoadScene("Home");
            advance(0.3);
            ASSERT_EQ(engine->scenes().currentScene(), "Home");
            offered = offered || isActive("Home/Popup/RateDialog");
        }
        EXPECT_EQ(offered, !rated) << (rated ? "rated" : "not rated");
    }
}

}  // namespace
