#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/UserConfigs.h"
#include "account/UserData.h"
#include "dev/DevComponents.h"
#include "economy/RewardsComponents.h"
#include "minigames/Mini777Rule.h"
#include "minigames/dialogs/Mini777Game.h"
#include "minigames/dialogs/MiniGameComponents.h"
#include "minigames/dialogs/WheelLuckyGame.h"
#include "platform/core/Input.h"
#include "platform/services/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "shell/frame/GameManager.h"
#include "slots/machines/SlotComponents.h"
#include "support/PackagedSceneFixture.h"
#include "support/RecordingGameHost.h"
#include "time/MomentManager.h"

namespace {

constexpr std::int64_t kMinute = 60 * MomentManager::kTicksPerSecond;

class MiniGamesTest : public PackagedSceneFixture {
  protected:
    void SetUp() override {
        fixedNow = MomentManager::systemNowFileTime();
        start();
    }
    // A run of the game on the same data folder, its clock at fixedNow.
    void start() {
        SlotComponents::Register();
        RewardsComponents::Register();
        MiniGameComponents::Register();
        DevComponents::Register();
        openScene("Dev/MiniGames");
        advance(0.1);
    }

    Mini777Game* openMini777() {
        // No frame yet: the countdown shows what the opening found.
        return GameManager::Instance()->OnShowDialog<Mini777Game>(Mini777Game::kPath);
    }
    WheelLuckyGame* openWheel() {
        auto* game = GameManager::Instance()->OnShowDialog<WheelLuckyGame>(WheelLuckyGame::kPath);
        advance(0.3);
        return game;
    }
    std::string timeText() const { return textAt("MiniGames/Popup/Mini777/Panel/Progress/Time"); }
    float progress() const {
        View* fill = engine->findView("MiniGames/Popup/Mini777/Panel/Progress/Fill");
        return fill ? fill->getComponent<Image>()->fillAmount() : -1;
    }
    // The prize of the digits the reels show.
    std::int64_t reelsPrize(Mini777Game& game) const {
        Mini777Rule::Reels digits{};
        for (size_t i = 0; i < game.reels.size(); ++i)
            digits[i] = game.reels[i]->group->symbols.front()->getId();
        return Mini777Rule::Prize(digits);
    }
    UserData& record() const { return *UserData::Instance(); }
    nlohmann::json storedRecord() const {
        return nlohmann::json::parse(engine->store().getString(UserConfigs::KEY_USER));
    }
    // A press of the back key, dispatched; true when the screens behind were told of it.
    bool backKeyReachesTheScreen() {
        engine->input().keyDown(Key::Back);
        advance(1.0 / 60);
        return engine->input().wasPressed(Key::Back);
    }
};

TEST_F(MiniGamesTest, Mini777SpinsOnceAnHourAndPaysTheReels) {
    Mini777Game* game = openMini777();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(timeText(), "Ready!");
    EXPECT_FLOAT_EQ(progress(), 1);

    game->OnClickSpin();
    EXPECT_TRUE(game->spinning());
    // The press itself starts the hour and uses up the spin, before the reels have stopped.
    EXPECT_EQ(timeText(), "01:00:00");
    EXPECT_FALSE(record().GetStatisticsData().MiniGame777.IsSpin);
    advance(2.5);
    EXPECT_FALSE(game->spinning());
    const std::int64_t prize = reelsPrize(*game);
    // Even three zeros pay, so a finished spin is worth at least one coin.
    EXPECT_GE(prize, 1);
    EXPECT_EQ(wallet(), kWallet + prize);

    // Not ready yet: the spin offers the video instead and pays nothing.
    game->OnClickSpin();
    advance(0.3);
    EXPECT_TRUE(isActive("MiniGames/Popup/FreeCoin"));
    EXPECT_EQ(wallet(), kWallet + prize);

    struct Later {
        std::int64_t minutes;
        const char* shown;
        float fill;
    };
    // Frames run since the press have not moved fixedNow, so it still equals the instant of the
    // spin.
    const std::int64_t spunAt = fixedNow;
    // The fill is the share of the hour gone by: 30 of 60 minutes is 0.5. After the hour it stays
    // at 1 however long the wait.
    for (const Later& later : {Later{30, "00:30:00", 0.5f}, Later{59, "00:01:00", 59 / 60.0f},
                               Later{60, "Ready!", 1}, Later{600, "Ready!", 1}}) {
        SCOPED_TRACE(later.minutes);
        fixedNow = spunAt + later.minutes * kMinute;
        // After the restart the countdown can come only from the saved instant, not from a running
        // timer.
        start();
        game = openMini777();
        EXPECT_EQ(timeText(), later.shown);
        EXPECT_NEAR(progress(), later.fill, 1e-3);
    }
}

TEST_F(MiniGamesTest, AWatchedVideoMakesTheSpinReadyAcrossARestart) {
    Mini777Game* game = openMini777();
    game->OnClickSpin();
    advance(2.5);
    // 3600 - 2.5 = 3597.5 seconds, shown without its fraction.
    EXPECT_EQ(timeText(), "00:59:57");
    // Called directly, in place of watching the video.
    game->OnSkipSpinSuccess();
    EXPECT_EQ(timeText(), "Ready!");
    EXPECT_TRUE(record().GetStatisticsData().MiniGame777.IsSpin);
    // Far less than the hour, so being ready after the restart must come from the saved mark.
    fixedNow += 5 * kMinute;
    start();
    openMini777();
    EXPECT_EQ(timeText(), "Ready!");
}

TEST_F(MiniGamesTest, ClosingTheMini777WhileTheReelsTurnStillPays) {
    Mini777Game* game = openMini777();
    game->OnClickSpin();
    // The reels are still turning here; the other tests give a spin 2.5 seconds to end.
    advance(0.2);
    game->OnCloseDialog();
    advance(1);
    EXPECT_GT(wallet(), kWallet);
    // Closing pays the prize but does not give the spin back.
    EXPECT_FALSE(record().GetStatisticsData().MiniGame777.IsSpin);
}

// A press that lands while the dialog scales out is too late: a spin started then
// would stop with the hidden dialog, its prize unpaid and its buttons locked for good.
TEST_F(MiniGamesTest, SpinPressedWhileTheDialogClosesIsIgnored) {
    Mini777Game* game = openMini777();
    advance(0.3);
    game->OnCloseDialog();
    advance(0.05);
    game->OnClickSpin();
    // Long enough for a whole spin, so one wrongly started would have shown itself.
    advance(3);
    game = openMini777();
    advance(0.3);
    EXPECT_FALSE(game->spinning());
    EXPECT_EQ(timeText(), "Ready!");
    game->OnClickSpin();
    advance(2.5);
    EXPECT_FALSE(game->spinning());
    EXPECT_GT(wallet(), kWallet);

    record().GetStatisticsData().WheelLuckyTicket = 1;
    WheelLuckyGame* wheel = openWheel();
    wheel->OnCloseDialog();
    advance(0.05);
    wheel->OnClickSpin();
    // Longer than the 8.5 seconds in which a wheel spin ends elsewhere in these tests.
    advance(9);
    EXPECT_EQ(record().GetStatisticsData().WheelLuckyTicket, 1);
    EXPECT_FALSE(wheel->spinning());
}

TEST_F(MiniGamesTest, WheelSpendsTicketsLandsOnThePrizeAndPays) {
    record().GetStatisticsData().WheelLuckyTicket = 3;
    WheelLuckyGame* wheel = openWheel();
    ASSERT_NE(wheel, nullptr);
    ASSERT_EQ(wheel->prizes().size(), 8u);
    EXPECT_EQ(textAt("MiniGames/Popup/LuckySpin/Panel/Spin/Tickets"), "3 Free");
    View* circle = engine->findView("MiniGames/Popup/LuckySpin/Panel/Wheel/Circle");
    ASSERT_NE(circle, nullptr);
    std::int64_t expected = kWallet;
    for (int left : {2, 1, 0}) {
        SCOPED_TRACE(left);
        wheel->OnClickSpin();
        // The ticket is spent at the press, before the wheel has moved.
        EXPECT_EQ(textAt("MiniGames/Popup/LuckySpin/Panel/Spin/Tickets"),
                  std::to_string(left) + " Free");
        advance(4);
        EXPECT_TRUE(wheel->spinning());
        // The prize is held back until the wheel stops.
        EXPECT_EQ(wallet(), expected);
        advance(4.5);
        ASSERT_FALSE(wheel->spinning());
        // The caption under the pointer names what was paid.
        View* top = nullptr;
        // The pointer is at the top, so the caption with the greatest height is the one it names.
        for (int i = 0; i < 8; ++i) {
            View* caption = engine->findView("MiniGames/Popup/LuckySpin/Panel/Wheel/Circle/Gold" +
                                             std::to_string(i));
            if (!top || caption->worldPosition().y > top->worldPosition().y)
                top = caption;
        }
        // Being level with the centre means the wheel stopped in the middle of a segment and not
        // near its edge.
        EXPECT_NEAR(top->worldPosition().x, circle->worldPosition().x, 1.0);
        std::string paid = top->getComponent<Text>()->text();
        // The grouping dots have to go first, since stoll stops at the first character that is not
        // a digit and would read 1.000 as 1.
        paid.erase(std::remove(paid.begin(), paid.end(), '.'), paid.end());
        expected += std::stoll(paid);
        EXPECT_EQ(wallet(), expected);
        EXPECT_EQ(record().GetStatisticsData().WheelLuckyTicket, left);
    }
    // Out of tickets: the press offers a video instead.
    wheel->OnClickSpin();
    advance(0.3);
    EXPECT_TRUE(isActive("MiniGames/Popup/FreeCoin"));
    EXPECT_FALSE(wheel->spinning());
    // The video's ticket is spent on a spin at once.
    wheel->OnSkipSpinSuccess();
    EXPECT_TRUE(wheel->spinning());
    EXPECT_EQ(wheel->tickets(), 0);
}

TEST_F(MiniGamesTest, EachPaidWheelSpinIsReportedToTheHostOnceItPays) {
    record().GetStatisticsData().WheelLuckyTicket = 2;
    WheelLuckyGame* wheel = openWheel();
    ASSERT_NE(wheel, nullptr);
    RecordingGameHost host;
    wheel->setHost(&host);
    wheel->OnClickSpin();
    advance(4);
    EXPECT_TRUE(host.events.empty()) << "nothing counts while the wheel turns";
    advance(4.5);
    ASSERT_FALSE(wheel->spinning());
    const std::vector<std::pair<GameEvent, int>> once = {{GameEvent::WheelSpin, 1}};
    EXPECT_EQ(host.events, once);
    EXPECT_EQ(host.questions.size() + host.toasts.size(), 0u);
}

TEST_F(MiniGamesTest, ClosingTheWheelWhileItTurnsPaysTheDrawnPrizeAndKeepsTheTicketSpent) {
    record().GetStatisticsData().WheelLuckyTicket = 2;
    WheelLuckyGame* wheel = openWheel();
    wheel->OnClickSpin();
    advance(1);
    ASSERT_TRUE(wheel->spinning());
    wheel->OnCloseDialog();
    // Less time than the wheel needs to stop, so the payment must come from the closing.
    advance(0.5);
    EXPECT_GT(wallet(), kWallet);
    EXPECT_EQ(record().GetStatisticsData().WheelLuckyTicket, 1);
    // Reopened, the wheel offers the one ticket left, not two.
    wheel = openWheel();
    EXPECT_EQ(wheel->tickets(), 1);
}

// The ticket is spent and the prize owed in the save that starts the wheel: a game killed
// while it turns pays that prize at the next start and never draws again. Meanwhile the
// back key is the wheel's, not a question to quit over it.
TEST_F(MiniGamesTest, AWheelSpinIsSavedAsItStartsAndHoldsTheBackKeyWhileItTurns) {
    record().GetStatisticsData().WheelLuckyTicket = 2;
    WheelLuckyGame* wheel = openWheel();
    EXPECT_TRUE(backKeyReachesTheScreen());
    wheel->OnClickSpin();
    advance(1);
    ASSERT_TRUE(wheel->spinning());
    const nlohmann::json started = storedRecord();
    EXPECT_EQ(started["UserStatistics"]["WheelLuckyTicket"], 1);
    EXPECT_EQ(started["Money"], kWallet);
    const std::int64_t prize = started["UnpaidWheelPrize"];
    EXPECT_GT(prize, 0);
    EXPECT_FALSE(backKeyReachesTheScreen());

    advance(8);
    ASSERT_FALSE(wheel->spinning());
    EXPECT_EQ(storedRecord()["Money"], kWallet + prize);
    EXPECT_EQ(storedRecord()["UnpaidWheelPrize"], 0);
    EXPECT_TRUE(backKeyReachesTheScreen());
}

}  // namespace
