#include <vector>

#include <gtest/gtest.h>

#include "slots/rules/SlotFreeSpinAccount.h"

namespace {

const SlotBet kBet{5, {1, 2, 3}};

SlotDataResult spin(WinType type, int freeSpin) {
    SlotDataResult result;
    result.winType = type;
    result.freeSpin = freeSpin;
    return result;
}

TEST(SlotFreeSpinAccountTest, AddsScatterAwardsAndUsesThemOneSpinAtATime) {
    SlotFreeSpinAccount account;
    EXPECT_FALSE(account.TakeFreeSpin());
    EXPECT_EQ(account.Award(spin(WinType::FREE_SPIN, 3), kBet), 3);
    for (int left = 2; left >= 0; --left) {
        EXPECT_TRUE(account.TakeFreeSpin());
        EXPECT_EQ(account.Remaining(), left);
        EXPECT_EQ(account.Played(), 3 - left);
    }
    EXPECT_FALSE(account.TakeFreeSpin());
    EXPECT_EQ(account.Remaining(), 0);
    EXPECT_EQ(account.Won(), 3);
    EXPECT_EQ(account.Played(), 3);
    EXPECT_EQ(account.Bet().betInLine, 5);
    EXPECT_EQ(account.Bet().lines, (std::vector<int>{1, 2, 3}));
}

TEST(SlotFreeSpinAccountTest, OnlyAFreeSpinResultAddsSpins) {
    struct Case {
        WinType type;
        int freeSpin;
        int added;
    };
    const Case cases[] = {
        {WinType::FREE_SPIN, 8, 8}, {WinType::JACKPOT, 8, 0},  // shown with the jackpot, not added
        {WinType::NORMAL, -1, 0},   {WinType::NONE, -1, 0},
        {WinType::FREE_SPIN, 0, 0}, {WinType::FREE_SPIN, -1, 0},
    };
    for (const Case& c : cases) {
        SlotFreeSpinAccount account;
        EXPECT_EQ(account.Award(spin(c.type, c.freeSpin), kBet), c.added);
        EXPECT_EQ(account.Remaining(), c.added);
    }
}

TEST(SlotFreeSpinAccountTest, GivesBackASpinThatCouldNotBePlayed) {
    SlotFreeSpinAccount account;
    account.Award(spin(WinType::FREE_SPIN, 1), kBet);
    ASSERT_TRUE(account.TakeFreeSpin());
    account.ReturnFreeSpin();
    EXPECT_EQ(account.Remaining(), 1);
    EXPECT_EQ(account.Played(), 0);
    account.Clear();
    EXPECT_FALSE(account.TakeFreeSpin());
}

}  // namespace
