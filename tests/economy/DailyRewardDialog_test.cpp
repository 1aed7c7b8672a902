/*
 * Opens the daily reward dialog with a given streak and checks what its day cells show and what
 * Collect does to the money and the saved record. The streak counts days already taken, so streak
 * 1 makes day 2 today's cell. The tests call start() first, show the dialog through GameManager,
 * step frames so that it can move, and click buttons by their path.
 */
#include "economy/DailyRewardDialog.h"

#include "RewardsFixture.h"
#include "shell/frame/GameManager.h"
#include "support/RecordingGameHost.h"
#include "time/MomentManager.h"

namespace {

const std::string kDays = "Root/Popup/DailyReward/Panel/Days/Day";

class DailyRewardDialogTest : public RewardsFixture {
  protected:
    DailyRewardDialog* open(int dayStreak) {
        DailyRewardDialog* dialog = GameManager::Instance()->OnShowDialog<DailyRewardDialog>(
            DailyRewardDialog::kPath, dayStreak);
        step();
        return dialog;
    }
};

struct Calendar {
    int dayStreak;
    int today;
    // Days before today are shown collected.
    std::int64_t amount;
    const char* shown;
};

class CalendarTest : public DailyRewardDialogTest,
                     public ::testing::WithParamInterface<Calendar> {};

TEST_P(CalendarTest, MarksTheDaysBeforeTodayAndCollectsTodaysAmount) {
    const Calendar& c = GetParam();
    start();
    // Cleared beforehand, so that finding it true after the click shows that Collect set it.
    record().DailyReward.IsReward = false;
    DailyRewardDialog* dialog = open(c.dayStreak);
    ASSERT_NE(dialog, nullptr);
    for (int day = 1; day <= 7; ++day) {
        std::string cell = kDays + std::to_string(day);
        EXPECT_EQ(isActive(cell + "/Glow"), day == c.today) << cell;
        EXPECT_EQ(isActive(cell + "/Done"), day < c.today) << cell;
        EXPECT_EQ(textOf(cell + "/Day"), "Day " + std::to_string(day));
    }
    EXPECT_EQ(textOf("Root/Popup/DailyReward/Panel/Total/Value"), c.shown);

    std::int64_t before = money();
    // Taken before the click, so the login time recorded by Collect can be the same or later but
    // not earlier.
    std::int64_t now = MomentManager::nowFileTime();
    click("Root/Popup/DailyReward/Panel/Collect");
    EXPECT_EQ(money(), before + c.amount);
    EXPECT_TRUE(record().DailyReward.IsReward);
    EXPECT_GE(record().DailyReward.DateLastLogin, now);
    // The saved record holds the coins too.
    EXPECT_NE(engine->store()
                  .getString("USER_PROFILE")
                  .find("\"Money\":" + std::to_string(before + c.amount)),
              std::string::npos);
}

// Streaks 7 and 14 wrap round to day 1, and 13 lands on day 7 as 6 does. Thousands are shown with
// a dot.
INSTANTIATE_TEST_SUITE_P(Streaks, CalendarTest,
                         ::testing::Values(Calendar{1, 2, 200, "200"},
                                           Calendar{6, 7, 7000, "7.000"},
                                           Calendar{7, 1, 100, "100"},
                                           Calendar{13, 7, 7000, "7.000"},
                                           Calendar{14, 1, 100, "100"}));

TEST_F(DailyRewardDialogTest, PaysOnceHoweverOftenCollectIsPressed) {
    start();
    // Records the sounds played, so that a single COIN shows the second press had no effect at
    // all, not just that it paid nothing.
    RecordingGameHost host;
    open(1)->setHost(&host);
    click("Root/Popup/DailyReward/Panel/Collect");
    // The dialog is still scaling out: a second press must not pay again.
    click("Root/Popup/DailyReward/Panel/Collect");
    step(30);
    EXPECT_EQ(money(), kStartMoney + 200);
    EXPECT_EQ(host.sounds, std::vector<std::string>{"COIN"});
    EXPECT_FALSE(isActive("Root/Popup/DailyReward"));
    // Shown again (the next day), it pays again.
    open(2);
    click("Root/Popup/DailyReward/Panel/Collect");
    EXPECT_EQ(money(), kStartMoney + 200 + 300);
}

// Streak 2 puts today on day 3 and streak 3 on day 4. The swing is seen as a rotation other than
// zero, and the frames stepped after hiding give the dialog time to close before it is opened
// again.
TEST_F(DailyRewardDialogTest, TodaysHighlightSwingsOnlyOnTodaysCell) {
    start();
    open(2);
    step(30);
    EXPECT_NE(find(kDays + "3/Glow")->rotation(), 0.0f);
    // Reopened for another day, the old cell stops swinging and stands straight.
    GameManager::Instance()->OnHideDialog(
        GameManager::Instance()->tempDialog.begin()->second.get());
    step(30);
    open(3);
    step(30);
    EXPECT_FALSE(isActive(kDays + "3/Glow"));
    EXPECT_EQ(find(kDays + "3/Glow")->rotation(), 0.0f);
    EXPECT_NE(find(kDays + "4/Glow")->rotation(), 0.0f);
}

TEST_F(DailyRewardDialogTest, AnEmptyTableShowsNoAmountAndPaysNothing) {
    // A heading with no rows, written before start() so that the game does not begin with the
    // filled table. Streak 3 then has a due day but no amount for it.
    resources.write("Configs/DailyReward/DailyConfigs.txt", "day\tmoney\n");
    start();
    open(3);
    EXPECT_EQ(textOf("Root/Popup/DailyReward/Panel/Total/Value"), "0");
    click("Root/Popup/DailyReward/Panel/Collect");
    EXPECT_EQ(money(), kStartMoney);
}

}  // namespace
