/*
 * Plays whole spins on the slot machines with fixed reel results and checks coins, free spins,
 * jackpot, controls and win displays at chosen moments. A test picks a grid, openFruit() installs
 * it and opens the machine with a given number of coins, and the test then calls the click
 * handlers and advances time. A spin's outcome is decided and its stake charged at the press,
 * while the payment normally follows when the reels stop. Several tests therefore leave, reopen or
 * press again in between, to check that nothing is lost or paid twice.
 */
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "account/UserProfile.h"
#include "platform/core/Input.h"
#include "platform/core/SceneManager.h"
#include "platform/services/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/startup/LanguageManager.h"
#include "slots/machines/ISlotFreeSpin.h"
#include "slots/machines/ISlotGame.h"
#include "slots/machines/ISlotJackpot.h"
#include "slots/machines/SlotSceneFixture.h"
#include "slots/machines/SlotWinShow.h"

namespace {

using Grid = std::array<std::array<int, 3>, 5>;

// No two neighbouring reels share a symbol, and there is no wild or scatter.
constexpr Grid kLosingGrid = {{{4, 5, 6}, {7, 8, 9}, {10, 11, 12}, {4, 5, 6}, {7, 8, 9}}};
// Cherries everywhere: every middle-row line pays five of a kind.
constexpr Grid kCherryGrid = {{{7, 7, 7}, {7, 7, 7}, {7, 7, 7}, {7, 7, 7}, {7, 7, 7}}};
// The jackpot symbol across the middle row.
constexpr Grid kJackpotGrid = {{{4, 1, 5}, {6, 1, 8}, {9, 1, 10}, {11, 1, 12}, {4, 1, 5}}};

// Comma-separated objects without enclosing brackets. For symbol 7 the numbers multiply the line
// stake, so five of them on a line at stake 1 pay 100. For symbol 2, the scatter, they count free
// spins: three give 10.
const char* kPayTable = R"({"id": 1, "two": 0, "three": 0, "four": 0, "five": 1},
    {"id": 2, "two": 0, "three": 10, "four": 15, "five": 20},
    {"id": 7, "two": 0, "three": 5, "four": 20, "five": 100})";

// Rows count from 1 at the top, and lineRow applies to all twenty paylines alike: 2 is the middle
// row, and 4 lies outside the window, which makes the rules fail on purpose.
FixedMachine machine(const Grid& grid, int lineRow = 2) {
    return FixedMachine{grid, kPayTable, lineRow};
}

// A result that awards free spins, for starting a machine with some.
SlotDataResult freeSpinsWon(int count) {
    SlotDataResult won;
    won.winType = WinType::FREE_SPIN;
    won.freeSpin = count;
    return won;
}

class SlotMachineTest : public SlotSceneTest {
  protected:
    ISlotGame& openFruit(const Grid& grid, std::int64_t coins = 1'000'000, int lineRow = 2) {
        // The fixed rules are put in place before the scene opens, so the machine never starts
        // with its packaged ones.
        useMachine("Games/Slots/Fruit", machine(grid, lineRow));
        return open("Game_Slot_Fruit", coins);
    }
    std::string label(const std::string& path) const { return textOf("Game_Slot_Fruit/" + path); }
    int shownLines(const ISlotGame& game) const {
        int count = 0;
        for (const auto& line : game.lineWins)
            count += line && line->isShown() ? 1 : 0;
        return count;
    }
    // Entries that are null or carry no Button are skipped, but the last entry, taken as the spin
    // control, must exist. The list must not be empty, since back() is called on it before the
    // loop.
    bool controlsUnlocked(const ISlotGame& game) const {
        View* spin = game.buttons.back().get();
        for (const auto& control : game.buttons) {
            Button* button = control ? control->getComponent<Button>() : nullptr;
            if (button && !button->interactable())
                return false;
        }
        return spin != nullptr;
    }
    // Reels travel 1 s each and start 0.2 s apart.
    void letReelsStop() { advance(1.85); }
};

TEST_F(SlotMachineTest, StakeAndLineControlsWrapAroundAndTheTotalFollows) {
    ISlotGame& game = openFruit(kLosingGrid);
    EXPECT_EQ(label("BottomBar/Bet/Value/Text"), "1");
    EXPECT_EQ(label("BottomBar/Lines/Value/Text"), "20");
    EXPECT_EQ(game.session().Stake().Total(), 20);

    std::vector<std::int64_t> stakes;
    for (int press = 0; press < 7; ++press) {
        game.OnClickAddBet();
        stakes.push_back(game.session().Stake().BetInLine());
    }
    // Seven presses run through the stakes above 1 and wrap to 1 again, so one step down from
    // there lands on 200. With 20 lines that makes the 4.000 shown as the total.
    EXPECT_EQ(stakes, (std::vector<std::int64_t>{5, 10, 20, 50, 100, 200, 1}));
    game.OnClickSubBet();
    EXPECT_EQ(game.session().Stake().BetInLine(), 200);
    EXPECT_EQ(label("BottomBar/TotalBet/Value/Text"), "4.000");

    game.OnClickAddLine();
    EXPECT_EQ(game.session().Stake().Lines(), std::vector<int>{1});
    EXPECT_EQ(game.session().Stake().Total(), game.session().Stake().BetInLine());
    EXPECT_EQ(shownLines(game), 1);
    game.OnClickSubLine();
    EXPECT_EQ(game.session().Stake().Lines().size(), 20u);
    EXPECT_EQ(game.session().Stake().Lines().back(), 20);
    EXPECT_EQ(shownLines(game), 20);
    game.OnClickSubLine();
    EXPECT_EQ(label("BottomBar/Lines/Value/Text"), "19");
    EXPECT_EQ(game.session().Stake().Total(), 19 * 200);
}

TEST_F(SlotMachineTest, MaxBetOnTheOceanMachineChargesTheHighestStakeAndSpinsAtOnce) {
    useMachine("Games/Slots/Ocean", machine(kLosingGrid));
    ISlotGame& game = open("Game_Slot_Ocean", 1'000'000);
    game.OnClickMaxBet();
    // The coins are gone right after the press, before a reel has stopped: one press both raises
    // the stake and starts the spin.
    EXPECT_EQ(coins(), 1'000'000 - 400'000);
    EXPECT_TRUE(game.isSpin);
    EXPECT_FALSE(controlsUnlocked(game));
    // The fifth reel starts at 4 * 0.2 = 0.8 s and travels for 1 s, so the last stop comes at 1.8
    // s, just inside the 1.85 s waited here.
    letReelsStop();
    EXPECT_FALSE(game.isSpin);
    EXPECT_TRUE(controlsUnlocked(game));
}

TEST_F(SlotMachineTest, FreeSpinsAreCountedDownWithoutChargeAndThePanelLeavesAtZero) {
    ISlotGame& game = openFruit(kLosingGrid, 1000);
    // The spins are awarded straight to the session, together with the current bet, because they
    // are played at the stake they were won with.
    game.session().FreeSpins().Award(freeSpinsWon(3), game.session().Stake().Bet());
    View* panel = find("Game_Slot_Fruit/FreeSpin/Panel");
    ASSERT_NE(panel, nullptr);
    for (int left : {2, 1, 0}) {
        game.OnClickSpin();
        EXPECT_EQ(coins(), 1000) << left;
        EXPECT_EQ(label("FreeSpin/Panel/Text"), "FREE SPIN: " + std::to_string(left));
        letReelsStop();
        advance(0.5);
    }
    EXPECT_FLOAT_EQ(panel->localPosition().y, ISlotFreeSpin::kHiddenHeight);
    // With no free spins left, the fourth press is an ordinary spin and costs 20 again.
    game.OnClickSpin();
    EXPECT_EQ(coins(), 1000 - 20);
}

TEST_F(SlotMachineTest, ScattersAddTheirFreeSpinsEvenWhenTheNextSpinComesBeforeTheWinDisplay) {
    // Three scatters in the top row, nothing on the lines.
    Grid scatters = {{{2, 5, 6}, {2, 8, 9}, {2, 11, 12}, {4, 5, 6}, {7, 8, 9}}};
    ISlotGame& game = openFruit(scatters, 1000);
    game.OnClickSpin();
    letReelsStop();
    game.OnClickSpin();  // within the 0.2 s before the win sequence adds them
    // The first spin costs 20 and wins 10, and the second uses one of them. If the award waited
    // for the win display, the second press would be charged as well and leave 960 coins.
    EXPECT_EQ(game.freeSpin(), 9);
    EXPECT_EQ(coins(), 1000 - 20);
}

// Free spins won are the player's: leaving, or a kill while the reels turn, keeps them
// (with their stake) for the next opening, which offers them and plays them at that stake.
TEST_F(SlotMachineTest, FreeSpinsLeftAreOfferedAtTheNextOpeningAndPlayedAtTheirStake) {
    Grid scatters = {{{2, 5, 6}, {2, 8, 9}, {2, 11, 12}, {4, 5, 6}, {7, 8, 9}}};
    keepsRecord = true;
    for (const bool killedWhileTurning : {false, true}) {
        ISlotGame& won = openFruit(scatters, 1000);
        // One step up from the default stake of 1 gives 5 on each of 20 lines, a total of 100. The
        // different stake shows later whether it was kept with the free spins.
        won.OnClickAddBet();
        won.OnClickSpin();
        EXPECT_EQ(coins(), 1000 - 100);
        // After 0.5 s the reels are still turning, while 4 s are enough for them to stop and for
        // the award to be added. Both ways must leave the same ten spins for the next opening.
        advance(killedWhileTurning ? 0.5 : 4);
        // The next run: the reels no longer show scatters.
        ISlotGame& game = openFruit(kLosingGrid, 1000);
        EXPECT_EQ(game.freeSpin(), 10) << killedWhileTurning;
        EXPECT_EQ(label("FreeSpin/Panel/Text"), "FREE SPIN: 10");
        EXPECT_TRUE(shown("Game_Slot_Fruit/Popup/MessageBox"));
        EXPECT_EQ(label("Popup/MessageBox/Panel/Title"),
                  LanguageManager::Text(ISlotGame::kFreeSpinsKeptTitle));
        EXPECT_EQ(label("BottomBar/Bet/Value/Text"), "5");
        EXPECT_TRUE(shown("Game_Slot_Fruit/BottomBar/StakeLocked"));
        game.OnClickSpin();
        EXPECT_EQ(coins(), 1000);
        // The spin costs nothing, yet its wins are worked out from the kept stake of 5 * 20 = 100,
        // not from the default 20.
        EXPECT_EQ(game.session().SpinTotalStake(), 100);
        letReelsStop();
        // Leaving with nine left keeps nine.
        ISlotGame& again = openFruit(kLosingGrid, 1000);
        EXPECT_EQ(again.freeSpin(), 9);
        // Playing the rest down to zero lifts the lock on the stake and empties the record, so the
        // next opening offers nothing and the second round of the loop starts clean.
        while (again.freeSpin() > 0) {
            again.OnClickSpin();
            letReelsStop();
        }
        EXPECT_FALSE(shown("Game_Slot_Fruit/BottomBar/StakeLocked"));
        EXPECT_EQ(openFruit(kLosingGrid, 1000).freeSpin(), 0);
    }
}

// Free spins are played at the stake that won them, so the stake cannot change meanwhile.
TEST_F(SlotMachineTest, BetLinesAndMaxBetAreLockedWhileFreeSpinsRemain) {
    ISlotGame& game = openFruit(kLosingGrid, 1000);
    game.session().FreeSpins().Award(freeSpinsWon(2), game.session().Stake().Bet());
    // The award above did not come from a spin, so the test refreshes the controls itself to bring
    // up the lock.
    game.OnInteractiveButton(true);
    EXPECT_TRUE(shown("Game_Slot_Fruit/BottomBar/StakeLocked"));
    for (const auto& control : game.stakeButtons)
        EXPECT_FALSE(control->getComponent<Button>()->interactable()) << control->name();
    // The handlers are called directly, past the disabled buttons, so they must refuse by
    // themselves. Max bet may neither raise the stake nor start a spin.
    game.OnClickAddBet();
    game.OnClickSubLine();
    game.OnClickMaxBet();
    EXPECT_EQ(game.session().Stake().Total(), 20);
    EXPECT_FALSE(game.isSpin);
    for (int spin = 0; spin < 2; ++spin) {
        game.OnClickSpin();
        letReelsStop();
    }
    EXPECT_TRUE(controlsUnlocked(game));
    EXPECT_FALSE(shown("Game_Slot_Fruit/BottomBar/StakeLocked"));
    game.OnClickAddBet();
    EXPECT_EQ(game.session().Stake().BetInLine(), 5);
}

TEST_F(SlotMachineTest, AutoPlayStopsWithTheMessageWhenCoinsRunOutAndKeepsTheToggleOn) {
    ISlotGame& game = openFruit(kLosingGrid, 40);
    ASSERT_TRUE(game.toggleAuto);
    // Switching the toggle on starts a spin at once, which takes the first 20 of the 40 coins. The
    // second spin takes the rest, and the third cannot be paid, so it brings up the message.
    game.toggleAuto->setIsOn(true);
    EXPECT_TRUE(game.isAutoPlaying());
    EXPECT_EQ(coins(), 20);
    advance(8);
    EXPECT_EQ(coins(), 0);
    EXPECT_FALSE(game.isSpin);
    EXPECT_TRUE(shown("Game_Slot_Fruit/Popup/MessageBox"));
    EXPECT_EQ(label("Popup/MessageBox/Panel/Content"),
              LanguageManager::Text(ISlotGame::kNoMoneyText));
    EXPECT_TRUE(log.contains(Log::Level::Debug, "BAN KHONG DU TIEN DE THUC HIEN LUOT QUAY"));
    EXPECT_TRUE(game.toggleAuto->isOn());
    // No reel is turning, but the controls stay locked for as long as the toggle is on; switching
    // it off releases them.
    EXPECT_FALSE(controlsUnlocked(game));
    game.toggleAuto->setIsOn(false);
    EXPECT_TRUE(controlsUnlocked(game));
}

TEST_F(SlotMachineTest, TheWinDisplayFollowsTheSizeOfTheWin) {
    struct Case {
        WinType type;
        std::int64_t win;
        const char* dialog;
    };
    // The limits are multiples of the total stake, here 20: 10 times (200) is a big win, 25 times
    // (500) a mega win and 50 times (1000) a super win, with each limit belonging to the higher
    // class. Free spins and jackpots go by type before size, or the 100000 would come out as
    // "SuperWin".
    for (const Case& c : std::vector<Case>{{WinType::NONE, 0, ""},
                                           {WinType::NORMAL, 20, "Win"},
                                           {WinType::NORMAL, 199, "Win"},
                                           {WinType::NORMAL, 200, "BigWin"},
                                           {WinType::NORMAL, 499, "BigWin"},
                                           {WinType::NORMAL, 500, "MegaWin"},
                                           {WinType::NORMAL, 999, "MegaWin"},
                                           {WinType::NORMAL, 1000, "SuperWin"},
                                           {WinType::FREE_SPIN, 0, "FreeSpin"},
                                           {WinType::JACKPOT, 100000, "Jackpot"}}) {
        SlotDataResult result;
        result.winType = c.type;
        result.moneyWin = c.win;
        EXPECT_EQ(SlotWinShow::WinDialogName(result, 20), c.dialog) << c.win;
    }
}

TEST_F(SlotMachineTest, AWinIsPaidThenShownThenItsLinesLightUpOneAfterAnother) {
    ISlotGame& game = openFruit(kCherryGrid, 1000);
    game.OnClickSpin();
    letReelsStop();
    // Twenty lines of five cherries at 100 times the stake of 1.
    EXPECT_EQ(coins(), 1000 - 20 + 2000);
    EXPECT_EQ(label("BottomBar/Win/Value/Text"), "2.000");
    // A hundred times the stake: the super win display, its amount counting up.
    advance(0.25);
    EXPECT_TRUE(shown("Game_Slot_Fruit/Popup/SuperWin"));
    const std::string early = label("Popup/SuperWin/Panel/Amount");
    EXPECT_NE(early, "2.000");
    advance(0.5);
    EXPECT_NE(label("Popup/SuperWin/Panel/Amount"), early);
    advance(0.6);
    EXPECT_EQ(label("Popup/SuperWin/Panel/Amount"), "2.000");
    // Of the 2.3 s that the display needs to finish and leave, 0.5 + 0.6 = 1.1 s have already
    // passed since it was first seen.
    advance(2.0 + 0.3 - 1.1);
    EXPECT_FALSE(shown("Game_Slot_Fruit/Popup/SuperWin"));
    EXPECT_EQ(shownLines(game), 1);
    EXPECT_TRUE(game.OnGetLineWinById(1)->isShown());
    advance(0.6 * 19);
    EXPECT_EQ(shownLines(game), 1);
    EXPECT_TRUE(game.OnGetLineWinById(20)->isShown());
    EXPECT_TRUE(log.contains(Log::Level::Debug, "WIN LINE: 20 TOTAL: 5"));
    // Showing the win must not pay it a second time.
    EXPECT_EQ(coins(), 1000 - 20 + 2000);
}

TEST_F(SlotMachineTest, AStakeTheRulesCannotPlayIsGivenBack) {
    // A payline row outside the three visible rows: the rules give no result.
    for (bool freeSpin : {false, true}) {
        ISlotGame& game = openFruit(kLosingGrid, 1000, 4);
        if (freeSpin)
            game.session().FreeSpins().Award(freeSpinsWon(2), game.session().Stake().Bet());
        // Clearing the log keeps the error of the first round from satisfying the check in the
        // second.
        log.clear();
        game.OnClickSpin();
        EXPECT_FALSE(game.isSpin);
        EXPECT_EQ(coins(), 1000);
        EXPECT_EQ(game.freeSpin(), freeSpin ? 2 : 0);
        EXPECT_TRUE(log.contains(Log::Level::Error, "the rules gave no result; nothing is taken"));
    }
}

TEST_F(SlotMachineTest, LeavingBeforeTheReelsStopStillPaysWhatTheSpinDecided) {
    ISlotGame& game = openFruit(kCherryGrid, 1000);
    game.OnClickSpin();
    // At 0.5 s no reel has stopped, so the win of 2000 has not been paid yet and leaving the scene
    // has to settle it.
    advance(0.5);
    engine->scenes().loadNow("Elsewhere");
    step();
    EXPECT_EQ(coins(), 1000 - 20 + 2000);
}

TEST_F(SlotMachineTest, AWinIsPaidOnceWhenTheMachineIsLeftAfterTheReelsStopped) {
    ISlotGame& game = openFruit(kCherryGrid, 1000);
    game.OnClickSpin();
    // Here the win is already paid when the scene is left. A second settlement would show as 4980
    // coins instead of 2980.
    letReelsStop();
    engine->scenes().loadNow("Elsewhere");
    step();
    EXPECT_EQ(coins(), 1000 - 20 + 2000);
}

TEST_F(SlotMachineTest, AJackpotLeftUnfinishedIsPaidAndTheJackpotStartsAgain) {
    ISlotGame& game = openFruit(kJackpotGrid, 1000);
    advance(3);
    ISlotJackpot* jackpot = ISlotJackpot::Instance();
    ASSERT_NE(jackpot, nullptr);
    // Amount and key are copied before the machine is left, since the checks at the end run when
    // its scene is gone.
    std::int64_t amount = jackpot->GetJackpot();
    std::string key = jackpot->key();
    EXPECT_GT(amount, ISlotJackpot::DEFAULT_JACKPOT);
    game.OnClickSpin();
    advance(1);
    engine->scenes().loadNow("Elsewhere");
    step();
    // Every one of the twenty lines is a jackpot line; the spin wins the share of the pool
    // its stake of 20 is of the top stake of 4 000, and the rest of the pool stays.
    const std::int64_t share = amount * 20 / 4000;
    EXPECT_EQ(coins(), 1000 - 20 + share);
    // The saved pool never drops below the default. A pool of 100300, for instance, gives a share
    // of 501 after integer division, and since 99799 would remain, 100000 is saved.
    EXPECT_EQ(engine->store().getString(key),
              std::to_string(std::max(amount - share, ISlotJackpot::DEFAULT_JACKPOT)));
}

// A game killed while the reels turn pays the spin's win at the next start, so the pool
// it won must already be gone from the saves; the machine still shows it meanwhile.
TEST_F(SlotMachineTest, AWonJackpotLeavesTheSavesWithTheChargeAndStaysShownUntilTheWin) {
    ISlotGame& game = openFruit(kJackpotGrid, 1000);
    advance(3);
    ISlotJackpot* jackpot = ISlotJackpot::Instance();
    ASSERT_NE(jackpot, nullptr);
    const std::int64_t amount = jackpot->GetJackpot();
    ASSERT_GT(amount, ISlotJackpot::DEFAULT_JACKPOT);
    ASSERT_EQ(engine->store().getString(jackpot->key()), std::to_string(amount));
    game.OnClickSpin();
    const std::int64_t share = amount * 20 / 4000;
    const std::string rest =
        std::to_string(std::max(amount - share, ISlotJackpot::DEFAULT_JACKPOT));
    // Long enough for the pool to grow once, but short of the 1.8 s at which the last reel stops.
    advance(1.2);
    EXPECT_EQ(engine->store().getString(jackpot->key()), rest);
    EXPECT_GT(jackpot->GetJackpot(), amount);
    // Growth during the spin changes only the amount on show. Saving it now would put the share
    // already won back into the store.
    EXPECT_EQ(engine->store().getString(jackpot->key()), rest);
    letReelsStop();
    // The share comes from the pool as it stood at the press, not from the amount it has grown to
    // since.
    EXPECT_EQ(coins(), 1000 - 20 + share);
}

TEST_F(SlotMachineTest, TheBackKeyAsksWhetherToLeave) {
    openFruit(kLosingGrid);
    engine->input().keyDown(Key::Back);
    step(2);
    advance(0.4);
    EXPECT_TRUE(shown("Game_Slot_Fruit/Popup/MessageBox"));
    EXPECT_EQ(label("Popup/MessageBox/Panel/Title"),
              LanguageManager::Text(GameHost::kLeaveTitleId));
}

}  // namespace
