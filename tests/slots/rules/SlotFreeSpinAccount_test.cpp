/*
 * Follows a count of free spins as awards add to it and spins use it up. Award adds what a result
 * won and remembers the stake, TakeFreeSpin moves one spin from remaining to played, and
 * ReturnFreeSpin undoes that. LeftAfter works out what would remain after a result without
 * changing the account, and Restore puts such a remainder into a new one.
 */
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "slots/rules/SlotFreeSpinAccount.h"

namespace {

const SlotBet kBet{5, {1, 2, 3}};

// Sets the two fields these tests vary and leaves the rest of the result at its defaults.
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
    // Each spin taken moves one across: 2 left and 1 played, then 1 and 2, then 0 and 3.
    for (int left = 2; left >= 0; --left) {
        EXPECT_TRUE(account.TakeFreeSpin());
        EXPECT_EQ(account.Remaining(), left);
        EXPECT_EQ(account.Played(), 3 - left);
    }
    EXPECT_FALSE(account.TakeFreeSpin());
    EXPECT_EQ(account.Remaining(), 0);
    // Using up the last spin does not wipe the account: the number won and the stake that won them
    // can still be read.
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
    // The win type decides first, then the count: a free spin result with 0 or -1 adds nothing, so
    // the remaining count cannot go down through an award.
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
    // Giving the spin back raises remaining from 0 to 1 and lowers played from 1 to 0, as if it
    // had not been taken.
    account.ReturnFreeSpin();
    EXPECT_EQ(account.Remaining(), 1);
    EXPECT_EQ(account.Played(), 0);
    account.Clear();
    EXPECT_FALSE(account.TakeFreeSpin());
}

TEST(SlotFreeSpinAccountTest, AHugeAwardStopsAtTheLargestCountInsteadOfWrapping) {
    constexpr int kMost = std::numeric_limits<int>::max();
    SlotFreeSpinAccount account;
    EXPECT_EQ(account.Award(spin(WinType::FREE_SPIN, 5), kBet), 5);
    // LeftAfter stops at the largest count too. It leaves the 5 spins in place, which is why the
    // award below has room for just kMost - 5.
    EXPECT_EQ(account.LeftAfter(spin(WinType::FREE_SPIN, kMost), kBet).count, kMost);
    EXPECT_EQ(account.Award(spin(WinType::FREE_SPIN, kMost), kBet), kMost - 5);
    EXPECT_EQ(account.Remaining(), kMost);
    // Award returns the spins it really added, so a full account gives 0, and the total won stays
    // at the limit as well.
    EXPECT_EQ(account.Award(spin(WinType::FREE_SPIN, kMost), kBet), 0);
    EXPECT_EQ(account.Won(), kMost);
    EXPECT_TRUE(account.TakeFreeSpin());
    EXPECT_EQ(account.Remaining(), kMost - 1);
}

// What the save of a spin keeps: the spins left after it, at the stake that won them.
TEST(SlotFreeSpinAccountTest, WhatIsLeftAfterASpinCountsItsAwardAtItsStake) {
    const SlotBet other{20, {1}};
    struct Case {
        int before;
        SlotDataResult result;
        int left;
        // The stake expected to go with the spins left; null when none are left, which is checked
        // as a total of 0.
        const SlotBet* bet;
    };
    const Case cases[] = {
        {0, spin(WinType::NONE, -1), 0, nullptr},
        {0, spin(WinType::FREE_SPIN, 10), 10, &other},
        {4, spin(WinType::NORMAL, -1), 4, &kBet},
        {4, spin(WinType::FREE_SPIN, 10), 14, &other},
        // A jackpot spin's scatters are not added.
        {4, spin(WinType::JACKPOT, 10), 4, &kBet},
    };
    for (const Case& c : cases) {
        SlotFreeSpinAccount account;
        if (c.before > 0)
            account.Award(spin(WinType::FREE_SPIN, c.before), kBet);
        // The spin is played at the other stake, but that stake is kept only if the spin wins free
        // spins. With 4 left from kBet, an award of 10 gives 14 at the other stake, while a normal
        // win leaves 4 at kBet.
        const SlotFreeSpinAccount::Left left = account.LeftAfter(c.result, other);
        EXPECT_EQ(left.count, c.left) << c.before;
        EXPECT_EQ(left.bet.Total(), c.bet ? c.bet->Total() : 0) << c.before;
        SlotFreeSpinAccount restored;
        restored.Restore(left);
        EXPECT_EQ(restored.Remaining(), c.left);
    }
}

}  // namespace
