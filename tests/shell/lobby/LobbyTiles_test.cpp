/*
 * Runs the real lobby and checks its game tiles: their animations, how they rest when hidden, the
 * ticket badge, the translated message boxes and the paging news strip. Most tests enter through
 * enterLobby, which picks the language, starts the game and puts the daily dialog away, and then
 * find views by path. Time moves only by step and advance, so each click or change to the record
 * is followed by enough of it for the effect to show. The news test builds its own small strip
 * instead of using the lobby.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "account/UserData.h"
#include "account/UserProfile.h"
#include "platform/core/Tweens.h"
#include "shell/frame/GameManager.h"
#include "shell/frame/MessageBox.h"
#include "shell/lobby/IconSlot.h"
#include "shell/lobby/IconWheel.h"
#include "shell/lobby/PageNews.h"
#include "shell/startup/HomeScene.h"
#include "shell/startup/StartupFixture.h"

namespace {

constexpr const char* kTiles = "Home/Games/List/";

// The real lobby, entered by a new account whose daily calendar is put away.
class LobbyTilesTest : public StartupTest {
  protected:
    // The language is set before the game starts so that the first texts already use it. Showing
    // the daily dialog again is a way to get hold of it for the hide; the 30 frames let it leave
    // the screen.
    void enterLobby(const std::string& language = "") {
        LanguageManager::SetStartLanguage(language);
        startGame();
        GameManager::Instance()->OnHideDialog(
            GameManager::Instance()->OnShowDialog<BaseDialog>(HomeScene::kDailyRewardPath));
        step(30);
    }
    View& tile(const std::string& name) {
        View* view = find(kTiles + name);
        EXPECT_NE(view, nullptr) << name;
        return *view;
    }
    MessageBox& messageBox() {
        MessageBox* box = GameManager::Instance()->messageBox.get();
        EXPECT_NE(box, nullptr);
        return *box;
    }
};

TEST_F(LobbyTilesTest, SlotReelsRollToTheirPositionAndTheWheelTurns) {
    enterLobby();
    IconSlot* slot = tile("SlotFruitTile").getComponent<IconSlot>();
    ASSERT_NE(slot, nullptr);
    ASSERT_EQ(slot->reels.size(), 3u);
    IconWheel* wheel = tile("WheelTile").getComponent<IconWheel>();
    ASSERT_NE(wheel, nullptr);
    // Extremes are kept for every frame because the end state proves nothing: a reel is back at 0
    // after its roll.
    float lowest[3] = {0, 0, 0};
    float turned = 0;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        step();
        for (size_t i = 0; i < 3; ++i)
            lowest[i] = std::min(lowest[i], slot->reels[i]->localPosition().y);
        turned = std::max(turned, wheel->circle->rotation());
    }
    // Each strip gets close to its stop (the frame it arrives it jumps back to 0).
    for (float y : lowest)
        EXPECT_LT(y, slot->position * 0.9f);
    EXPECT_GT(turned, 90.0f);
    EXPECT_LE(turned, IconWheel::kTurnDegrees);
}

TEST_F(LobbyTilesTest, AHiddenTileStopsAndRestsItsPanelsAndReels) {
    enterLobby();
    // Gives the animations time to be under way, so hiding has something to stop.
    step(150);
    click("Home/Categories/Casino");
    for (const char* name : {"SlotFruitTile", "SlotOceanTile", "WheelTile", "Mini777Tile"}) {
        SCOPED_TRACE(name);
        View& hidden = tile(name);
        EXPECT_FALSE(hidden.activeInHierarchy());
        // Asking for the base type finds the slot and wheel icons too; the casts below pick out
        // their extra parts.
        IconGame* icon = hidden.getComponent<IconGame>();
        ASSERT_NE(icon, nullptr);
        for (const Ref<View>& panel : icon->panels) {
            // Resetting the scale is not enough. A tween left running would write over the resting
            // value on a later frame.
            EXPECT_FALSE(Tweens::isTweening(panel.get()));
            EXPECT_EQ(panel->localScale().x, 1.0f);
            EXPECT_EQ(panel->localScale().y, 1.0f);
        }
        if (auto* slot = dynamic_cast<IconSlot*>(icon)) {
            for (const Ref<View>& reel : slot->reels) {
                EXPECT_FALSE(Tweens::isTweening(reel.get()));
                EXPECT_EQ(reel->localPosition().y, 0.0f);
            }
        }
        if (auto* wheel = dynamic_cast<IconWheel*>(icon)) {
            // Just the motion is checked here; the angle at which the wheel stops is left open.
            EXPECT_FALSE(Tweens::isTweening(wheel->circle.get()));
        }
    }
    // Shown again, they move again.
    click("Home/Categories/All");
    step(3);
    EXPECT_TRUE(Tweens::isTweening(tile("WheelTile").getComponent<IconWheel>()->circle.get()));
}

TEST_F(LobbyTilesTest, TheWheelBadgeCountsFreeTicketsInThePlayersLanguage) {
    struct Case {
        const char* language;
        int tickets;
        const char* shown;  // null: the badge is hidden
    };
    // Zero and negative counts both hide the badge. Each row enters the lobby anew, since the
    // language is chosen at the start.
    for (const Case& c : {Case{"en", 0, nullptr}, Case{"en", -2, nullptr}, Case{"en", 4, "4 Free"},
                          Case{"vi", 1, "1 Miễn phí"}}) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.tickets));
        enterLobby(c.language);
        // The count is written straight into the record, so the badge needs the following frame to
        // pick it up.
        UserData::Instance()->UserStatistics.WheelLuckyTicket = c.tickets;
        step();
        const std::string badge = std::string(kTiles) + "WheelTile/Badge";
        EXPECT_EQ(isActive(badge), c.shown != nullptr);
        if (c.shown) {
            EXPECT_EQ(textOf(badge + "/Text"), c.shown);
        }
    }
}

TEST_F(LobbyTilesTest, TheQuitBoxAndTheVideoOfferSpeakThePlayersLanguage) {
    enterLobby("vi");
    engine->input().keyDown(Key::Back);
    step();
    advance(0.4);
    EXPECT_EQ(messageBox().Title(), "Thoát Trò Chơi?");
    EXPECT_EQ(messageBox().Content(), "Bạn có chắc chắn muốn thoát trò chơi không?");
    // The quit box is closed first, because messageBox() is a single slot and must hold the video
    // offer next.
    click("Home/Popup/MessageBox/Panel/Buttons/No");
    advance(0.4);

    // One coin below the minimum, the nearest balance that must bring the offer instead of the
    // buy-in dialog.
    UserProfile::Instance()->setMoney(HomeScene::kPokerMinMoney - 1);
    click(std::string(kTiles) + "PokerTile");
    advance(0.4);
    EXPECT_FALSE(isActive("Home/Popup/Buyin"));
    EXPECT_EQ(messageBox().Title(), "Không đủ xu!");
    EXPECT_EQ(messageBox().Content(), "Bạn có muốn xem một video ngắn để nhận xu miễn phí không?");
    EXPECT_EQ(messageBox().Type(), MESSAGETYPE::YES_NO);
}

TEST_F(LobbyTilesTest, NewsTurnsAPageEveryTwoSecondsAndWrapsToTheFirst) {
    startEngine();
    // Built inactive, as a file builds it: the fields are set before the strip wakes.
    View* strip = engine->sceneRoot().createChild("Strip");
    strip->setActive(false);
    View* panel = strip->createChild("Panel");
    for (int i = 0; i < 3; ++i)
        panel->createChild("Page" + std::to_string(i));
    PageNews* news = strip->addComponent<PageNews>();
    news->panel = panel;
    news->size = 100;
    strip->setActive(true);
    step();
    // Three pages of size 100. Waking the strip sets this width.
    EXPECT_EQ(panel->size().x, 300.0f);
    struct Turn {
        int page;
        float x;
    };
    // The panel's x is -150 - 100 * page: page 0 rests at -150, page 2 at -350. The third turn
    // wraps to page 0.
    for (const Turn& turn : {Turn{1, -250}, Turn{2, -350}, Turn{0, -150}, Turn{1, -250}}) {
        SCOPED_TRACE(turn.page);
        // The page number changes as soon as the page time is up, while the slide takes kTurnTime
        // more. The extra 0.05 gets past its end before the position is compared.
        advance(PageNews::kPageTime);
        EXPECT_EQ(news->currentPage, turn.page);
        advance(PageNews::kTurnTime + 0.05);
        EXPECT_NEAR(panel->localPosition().x, turn.x, 0.01);
    }
}

}  // namespace
