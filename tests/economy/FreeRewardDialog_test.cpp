/*
 * Checks a dialog that either has 500 coins ready or makes the player wait or watch a video. A
 * ready record decides first; otherwise the random generator does: a first draw below 20 out of
 * 100 is ready at once, and any other is followed by a second draw for the seconds to wait. The
 * tests pick a seed for the branch they want. The answer reaches the caller through a callback,
 * here a list: 500 for a reward, -1 for closing.
 */
#include "economy/FreeRewardDialog.h"

#include "RewardsFixture.h"
#include "shell/frame/GameManager.h"

namespace {

const std::string kPanel = "Root/Popup/FreeReward/Panel/";

class FreeRewardDialogTest : public RewardsFixture {
  protected:
    // Opens the dialog as the lobby does; the outcome is drawn with the engine's
    // generator seeded as given.
    // settle: let it scale in, so that its buttons can be pressed.
    FreeRewardDialog* open(std::uint64_t seed, bool settle = true) {
        // Seeded right before the dialog is shown, because showing it makes the draws. A draw in
        // between would shift the outcome.
        engine->random().seed(seed);
        FreeRewardDialog* dialog =
            GameManager::Instance()->OnShowDialog<FreeRewardDialog>(FreeRewardDialog::kPath);
        if (dialog)
            dialog->SetFreeReward(0, [this](std::int64_t amount) { results.push_back(amount); });
        if (settle)
            step(15);
        return dialog;
    }
    // A started game has a reward ready in its record, so the flag is cleared after start() to
    // make the dialog draw.
    void startWaiting() {
        start();
        record().FreeReward.IsReward = false;
    }

    std::vector<std::int64_t> results;
};

TEST_F(FreeRewardDialogTest, AReadyRecordOffersTheCoinsAtOnce) {
    start();
    ASSERT_TRUE(record().FreeReward.IsReward);
    // This seed would make the player wait, so a ready dialog here can only come from the record.
    // No frames run yet, which is why the description is still empty at first.
    FreeRewardDialog* dialog = open(seedWithFirstDrawBelow20(false), false);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isReward);
    EXPECT_TRUE(isActive(kPanel + "Collect"));
    EXPECT_FALSE(isActive(kPanel + "WatchVideo"));
    EXPECT_EQ(textOf(kPanel + "Amount/Value"), "+500");
    EXPECT_EQ(textOf(kPanel + "Description"), "");
    step(15);
    EXPECT_EQ(textOf(kPanel + "Description"), "Your 500 coins are ready!");

    click(kPanel + "Collect");
    click(kPanel + "Collect");
    EXPECT_EQ(results, std::vector<std::int64_t>{500});
    // As the record's own Reward(): one fewer ready reward left, still ready.
    EXPECT_EQ(record().FreeReward.Count, FreeReward::kCountAfterReset - 1);
    EXPECT_TRUE(record().FreeReward.IsReward);
}

TEST_F(FreeRewardDialogTest, OneDrawInFiveIsReadyAtOnce) {
    startWaiting();
    FreeRewardDialog* dialog = open(seedWithFirstDrawBelow20(true));
    EXPECT_TRUE(dialog->isReward);
    EXPECT_TRUE(isActive(kPanel + "Collect"));
    EXPECT_EQ(record().FreeReward.TimeRemain, 0);
}

TEST_F(FreeRewardDialogTest, OtherDrawsCountDownWhileTheDialogIsOpen) {
    startWaiting();
    std::uint64_t seed = seedWithFirstDrawBelow20(false);
    // A second generator with the same seed foretells the wait. Its first draw is the one-in-five
    // chance and has to be used up; the next one is the wait in seconds.
    Random predicted(seed);
    predicted.range(0, 100);
    float wait = static_cast<float>(predicted.range(60, 200));
    // Opened without settling, since those frames would already have been taken off timeDelay and
    // it would no longer equal the drawn wait.
    FreeRewardDialog* dialog = open(seed, false);
    EXPECT_FALSE(dialog->isReward);
    EXPECT_EQ(dialog->timeDelay, wait);
    EXPECT_EQ(record().FreeReward.TotalTime, wait);
    EXPECT_NE(record().FreeReward.TimeRemain, 0);
    EXPECT_TRUE(isActive(kPanel + "WatchVideo"));
    EXPECT_FALSE(isActive(kPanel + "Collect"));
    // Called directly because the Collect button is hidden. The dialog itself has to refuse while
    // it is counting down.
    dialog->ClickReward();
    EXPECT_TRUE(results.empty());

    // The wait is rounded up to whole frames, with one more for the rounding errors of many small
    // subtractions.
    step(static_cast<int>(std::ceil(wait / kFrame)) + 1);
    EXPECT_TRUE(dialog->isReward);
    EXPECT_TRUE(isActive(kPanel + "Collect"));
    EXPECT_EQ(textOf(kPanel + "Description"), "Your 500 coins are ready!");
}

struct Countdown {
    float secondsLeft;
    const char* shown;
};

class CountdownTextTest : public FreeRewardDialogTest,
                          public ::testing::WithParamInterface<Countdown> {};

// Whole seconds are cut, never rounded: 124.9 s left is still 02:04.
TEST_P(CountdownTextTest, ShowsMinutesAndWholeSecondsOnBothTexts) {
    startWaiting();
    FreeRewardDialog* dialog = open(seedWithFirstDrawBelow20(false));
    dialog->timeDelay = GetParam().secondsLeft + kFrame;
    // One frame, whose length is taken off the countdown.
    step();
    std::string left = GetParam().shown;
    EXPECT_EQ(textOf(kPanel + "Description"), "Your reward will be ready in:\n" + left);
    EXPECT_EQ(textOf(kPanel + "WatchVideo/Label"), left + "\nWatch a video to skip");
}

// 125.01 instead of 125 leaves room for float error: a value just under 125 would be cut to 02:04.
// 59.5 checks that the minutes are still shown when there are none.
INSTANTIATE_TEST_SUITE_P(Times, CountdownTextTest,
                         ::testing::Values(Countdown{125.01f, "02:05"}, Countdown{124.9f, "02:04"},
                                           Countdown{59.5f, "00:59"}));

// A video left early pays nothing and can be started again. A watched one pays at once, without a
// press on Collect, and closes the dialog.
TEST_F(FreeRewardDialogTest, AWatchedVideoSkipsTheCountdownAndPays) {
    startWaiting();
    open(seedWithFirstDrawBelow20(false));
    click(kPanel + "WatchVideo");
    finishVideo(false);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(isActive(kPanel + "WatchVideo"));

    click(kPanel + "WatchVideo");
    finishVideo(true);
    EXPECT_EQ(results, std::vector<std::int64_t>{500});
    step(30);
    EXPECT_FALSE(isActive("Root/Popup/FreeReward"));
}

TEST_F(FreeRewardDialogTest, ClosingAnswersMinusOneOnce) {
    startWaiting();
    open(seedWithFirstDrawBelow20(false));
    click(kPanel + "Close");
    // The second press comes while the dialog is closing and must not send another answer.
    click(kPanel + "Close");
    EXPECT_EQ(results, std::vector<std::int64_t>{-1});
}

TEST_F(FreeRewardDialogTest, TheCountdownStopsWhileClosedAndReopeningDrawsAgain) {
    startWaiting();
    std::uint64_t seed = seedWithFirstDrawBelow20(false);
    FreeRewardDialog* dialog = open(seed);
    click(kPanel + "Close");
    EXPECT_EQ(results, std::vector<std::int64_t>{-1});
    step(30);
    EXPECT_FALSE(isActive("Root/Popup/FreeReward"));
    // These are 18000 frames, five minutes at sixty a second and longer than the longest wait of
    // 200 seconds. A countdown that ran on while hidden would have ended by now.
    step(60 * 300);
    EXPECT_FALSE(dialog->isReward) << dialog->timeDelay;
    // This seed gives a first draw below 20, so the reward is ready although the old wait never
    // ran out. That shows reopening does not resume the earlier countdown.
    open(seedWithFirstDrawBelow20(true));
    EXPECT_TRUE(dialog->isReward);
}

}  // namespace
