/*
 * Checks what LoadData does at a game start: it creates an account, settles money still owed, runs
 * the daily check and copes with damaged records. A test usually loads once to get an account,
 * changes it or writes raw JSON to the store, moves the clock and loads again as the next start.
 * Results are read mostly from the stored text, because a change that stays in memory would be
 * lost at the next start. Tables of cases share one engine, so each row resets or overwrites the
 * record itself.
 */
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "AccountFixture.h"
#include "account/UserProfile.h"
#include "platform/phone/DeviceIdentity.h"
#include "platform/services/LogCapture.h"

namespace {

using AccountManagerTest = AccountFixture;

TEST_F(AccountManagerTest, FirstStartStoresTheNewAccountWithItsMembersInOrder) {
    LogCapture log;
    account().LoadData();

    const UserData& created = record();
    // The avatar can be any number from 1 to 9, so only its range is checked here, and the number
    // found goes into the expected text.
    EXPECT_GE(created.Avartar, 1);
    EXPECT_LE(created.Avartar, 9);
    EXPECT_EQ(created.DeviceId, DeviceIdentity::uniqueIdentifier(store()));
    // The whole text is compared, so the order of the members counts, and so does 0.0 against 0.
    // Doubled braces stand for single ones in fmt; {2} puts kStart into all three dates.
    const std::string expected = fmt::format(
        R"({{"IsNewAccount":1,"IsLogin":-1,"UserId":1,"DeviceId":"{0}","FacebookId":"",)"
        R"("UserName":"","PassWord":"","NickName":"PLAYER","Avartar":{1},"Money":10000,)"
        R"("DateCreateAccount":{2},"TempMoney":0,"Noads":0,)"
        R"("DailyReward":{{"DateLastLogin":{2},"DayStreak":1,"IsReward":false,"DaysCounted":0}},)"
        R"("UserStatistics":{{"WheelLuckyTicket":3,)"
        R"("MiniGame777":{{"DateLastSpin":{2},"MinuteRemain":0.0,"IsSpin":true}},)"
        R"("PokerStatistics":{{"TotalMatch":0.0,"TotalWinMatch":0.0}},"BuyInRate":0.0}},)"
        R"("FreeReward":{{"TimeRemain":0,"IsReward":true,"Count":3,"TotalTime":0.0}},)"
        R"("UnpaidSpinWin":0,"GrantedPurchases":[],"UnpaidWheelPrize":0,"ClaimedMissionTiers":[],)"
        R"("SlotFreeSpins":{{"fruit":{{"Count":0,"BetInLine":0,"Lines":0}},)"
        R"("ocean":{{"Count":0,"BetInLine":0,"Lines":0}}}}}})",
        created.DeviceId, created.Avartar, kStart);
    EXPECT_EQ(store().getString(UserConfigs::KEY_USER), expected);
    EXPECT_TRUE(log.has(Log::Level::Debug, "MONEY: 10000"));
}

TEST_F(AccountManagerTest, ChipsLeftOnATableAndAnUnpaidSpinWinGoToTheWallet) {
    account().LoadData();
    record().Money = 1000;
    record().SetTempMoney(2500);
    // Leaves a win of 40 recorded as unpaid, which the next load has to pay.
    UserProfile::Instance()->chargeSpin(0, 40);

    account().LoadData();  // the next start
    // 1000 in the wallet, 2500 from the table and the win of 40 make 3540. The two sources must
    // then read 0, or a further start would pay them again.
    EXPECT_EQ(record().Money, 3540);
    EXPECT_EQ(record().TempMoney, 0);
    EXPECT_EQ(record().UnpaidSpinWin, 0);
    EXPECT_EQ(storedRecord()["Money"], 3540);
    EXPECT_EQ(storedRecord()["TempMoney"], 0);
    EXPECT_EQ(storedRecord()["UnpaidSpinWin"], 0);
}

TEST_F(AccountManagerTest, DailyCheckAtLoad) {
    struct Case {
        const char* name;
        int isNewAccount;
        // Hours between the claim at kStart and the second load.
        int hoursAfterClaim;
        int days;  // logged, -1 when the check does not run
        int streak;
        // True means the day's reward has been claimed; a load that moves the streak sets it back
        // to false.
        bool isReward;
        int tickets;
        // Stands for two stored facts at once: IsReward is true and TimeRemain is 0.
        bool freeRewardReady;
        int freeRewardCount;
    };
    // The claimed streak is 4 with one ticket left. After 23 h nothing moves; 30 h counts as one
    // day and gives 5; 50 h counts as two, so the streak restarts at 1 and the free reward is
    // ready again.
    const Case cases[] = {
        {"23 h: already claimed today", 1, 23, 0, 4, true, 1, false, 0},
        {"30 h: the streak goes on", 1, 30, 1, 5, false, 3, false, 0},
        {"50 h: the streak starts again", 1, 50, 2, 1, false, 3, true, 3},
        {"no account on this device: no check", -1, 50, -1, 4, true, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine->clock().setNow(kStart);
        // Without this the row would load the account left by the row before it.
        store().remove(UserConfigs::KEY_USER);
        account().LoadData();
        UserData& claimed = record();
        claimed.IsNewAccount = c.isNewAccount;
        claimed.GetDailyReward();
        // Set after the claim, so the row starts from 4 whatever the claim did to the streak.
        claimed.DailyReward.DayStreak = 4;
        claimed.UserStatistics.WheelLuckyTicket = 1;
        // Starts a wait and, with Count at 0, leaves no free reward. A ready one with Count 3 can
        // then only come from the load under test.
        claimed.FreeReward.TimeReward(600);
        claimed.FreeReward.Count = 0;
        claimed.SaveData();

        engine->clock().setNow(kStart + c.hoursAfterClaim * kHour);
        // Created after the preparing load, so only lines of the second load are captured.
        LogCapture log;
        account().LoadData();
        const nlohmann::json saved = storedRecord();
        EXPECT_EQ(saved["DailyReward"]["DayStreak"], c.streak);
        EXPECT_EQ(saved["DailyReward"]["IsReward"], c.isReward);
        EXPECT_EQ(saved["UserStatistics"]["WheelLuckyTicket"], c.tickets);
        EXPECT_EQ(saved["FreeReward"]["IsReward"], c.freeRewardReady);
        EXPECT_EQ(saved["FreeReward"]["Count"], c.freeRewardCount);
        // Comparing the two truth values checks both directions: no wait left when the reward is
        // ready, some wait left when it is not.
        EXPECT_EQ(saved["FreeReward"]["TimeRemain"] == 0, c.freeRewardReady);
        if (c.days >= 0)
            EXPECT_TRUE(log.has(Log::Level::Debug, "DAY: " + std::to_string(c.days)));
        else
            EXPECT_FALSE(log.contains(Log::Level::Debug, "DAY: "));
    }
}

// However often the game starts, one gap since the last claim moves the streak (and
// refills the wheel's tickets) once: restarting is no way to climb the calendar. Before
// each start the tickets are spent, so a refill shows.
TEST_F(AccountManagerTest, StartsInOneGapSinceAClaimMoveTheStreakOnce) {
    struct Case {
        const char* name;
        bool claimed;  // day 2 claimed at the start; otherwise a new account, unclaimed
        // Hours from kStart, not from the previous start, so they must rise within a row.
        std::vector<int> startHours;
        int streak;
        bool isReward;
        // How many of the starts filled the tickets again.
        int refills;
    };
    // In the first row the start at 25 h moves the streak from 2 to 3 and the other four change
    // nothing. In the fourth row 30 h moves it to 3 and 50 h back to 1, which makes two refills,
    // and 55 h adds none.
    const Case cases[] = {
        {"five starts 24 to 48 h after the claim", true, {25, 30, 36, 42, 47}, 3, false, 1},
        {"starts within a day of the claim", true, {1, 8, 23}, 2, true, 0},
        {"starts after a missed day", true, {50, 60, 70}, 1, false, 1},
        {"a start in the gap, then after a missed day", true, {30, 50, 55}, 1, false, 2},
        {"a new account's first day, unclaimed, stays on offer", false, {2, 10, 23}, 1, false, 0},
        {"a new account left unclaimed moves on once a day later", false, {25, 40}, 2, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine->clock().setNow(kStart);
        store().remove(UserConfigs::KEY_USER);
        account().LoadData();
        if (c.claimed) {
            record().GetDailyReward();
            // Set after the claim, so the claimed day is 2 in each such row.
            record().DailyReward.DayStreak = 2;
        }
        int refills = 0;
        for (int hour : c.startHours) {
            record().UserStatistics.WheelLuckyTicket = 0;
            // The load reads the stored text, so the spent tickets have to be saved first.
            record().SaveData();
            engine->clock().setNow(kStart + hour * kHour);
            account().LoadData();
            // The tickets were stored as 0 just before, so another value means that this start
            // refilled them.
            if (storedRecord()["UserStatistics"]["WheelLuckyTicket"] != 0)
                ++refills;
        }
        EXPECT_EQ(storedRecord()["DailyReward"]["DayStreak"], c.streak);
        EXPECT_EQ(storedRecord()["DailyReward"]["IsReward"], c.isReward);
        EXPECT_EQ(refills, c.refills);
    }
}

// Saved unclaimed before the record kept which gap it counted: that start moved it.
TEST_F(AccountManagerTest, AnOlderRecordFoundUnclaimedIsNotMovedAgain) {
    // DaysCounted is left out on purpose. The claim lies 30 h back, a gap of one day, so counting
    // it again would show a streak of 4 and refilled tickets.
    storeRecord({{"IsNewAccount", 1},
                 {"DailyReward",
                  {{"DateLastLogin", kStart - 30 * kHour}, {"DayStreak", 3}, {"IsReward", false}}},
                 {"UserStatistics", {{"WheelLuckyTicket", 0}}}});
    account().LoadData();
    EXPECT_EQ(storedRecord()["DailyReward"]["DayStreak"], 3);
    EXPECT_EQ(storedRecord()["UserStatistics"]["WheelLuckyTicket"], 0);
    engine->clock().setNow(kStart + 20 * kHour);  // 50 h after the claim: a day missed
    account().LoadData();
    // A second missed day is still noticed: the old record is excused only from the gap it had
    // already counted.
    EXPECT_EQ(storedRecord()["DailyReward"]["DayStreak"], 1);
}

TEST_F(AccountManagerTest, AWheelPrizeOwedByAKilledSpinIsPaidOnceAtTheNextStart) {
    account().LoadData();
    record().Money = 1000;
    // Starts a spin with a prize of 700 that is never paid out here, as if the game had been
    // killed while the wheel turned.
    ASSERT_TRUE(UserProfile::Instance()->startWheelSpin(700));

    account().LoadData();  // the next start
    EXPECT_EQ(storedRecord()["Money"], 1700);
    EXPECT_EQ(storedRecord()["UnpaidWheelPrize"], 0);
    // With nothing owed any more, this start must leave the wallet alone; a second payment would
    // show 2400.
    account().LoadData();
    EXPECT_EQ(storedRecord()["Money"], 1700);
}

// Bounded, the list still knows every transaction the store may deliver again: the
// newest, kept however many came before, and read back so from an older, longer list.
TEST_F(AccountManagerTest, GrantedPurchasesKeepTheNewestAndStillKnowThem) {
    account().LoadData();
    const std::size_t kept = UserData::kGrantsKept;
    const auto id = [](std::size_t n) { return fmt::format("t{}", n); };
    // Marks t0 up to t(kept + 99), a hundred more than the list holds, so t0 to t99 have to drop
    // out.
    for (std::size_t n = 0; n < kept + 100; ++n)
        record().MarkGranted(id(n));
    EXPECT_EQ(record().GrantedPurchases.size(), kept);
    EXPECT_TRUE(record().WasGranted(id(kept + 99)));
    // The oldest survivor and, on the next line, the newest one dropped: together they fix the
    // exact edge of the list.
    EXPECT_TRUE(record().WasGranted(id(100)));
    EXPECT_FALSE(record().WasGranted(id(99)));

    // Writes a list twice the limit straight into the store, past MarkGranted, so that the load
    // itself has to shorten it.
    nlohmann::json older = storedRecord();
    std::vector<std::string> all;
    for (std::size_t n = 0; n < 2 * kept; ++n)
        all.push_back(id(n));
    older["GrantedPurchases"] = all;
    storeRecord(older);
    account().LoadData();
    EXPECT_EQ(record().GrantedPurchases.size(), kept);
    // Of t0 to t(2 * kept - 1) the second half remains, in its old order.
    EXPECT_EQ(record().GrantedPurchases.front(), id(kept));
    EXPECT_EQ(record().GrantedPurchases.back(), id(2 * kept - 1));
    EXPECT_EQ(storedRecord()["GrantedPurchases"].size(), kept);
}

TEST_F(AccountManagerTest, UnreadableRecordIsKeptAsideAndANewAccountMade) {
    struct Case {
        std::string text;
        // A piece of the reason expected in the error line.
        const char* why;
    };
    const std::vector<Case> cases = {
        {"", "it is empty"},
        {"{\"Money\": 5", "not valid JSON"},
        {"[1, 2]", "not a JSON object"},
        {"null", "not a JSON object"},
        // Deep enough to overflow the stack if it were read member by member.
        {"{\"Money\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
         "nested deeper than 128 levels"},
    };
    std::int64_t now = kStart;
    for (const auto& [text, why] : cases) {
        // The nested case is over 200000 characters long, so only its start goes into the trace.
        SCOPED_TRACE(text.substr(0, 20));
        // The key of the copy ends in the clock's value. Moving the clock gives each case a key of
        // its own, so a copy left by an earlier case cannot satisfy the check.
        now += kHour;
        engine->clock().setNow(now);
        store().setString(UserConfigs::KEY_USER, text);
        LogCapture log;
        account().LoadData();

        const std::string kept = AccountManager::kCorruptKeyPrefix + std::to_string(now);
        ASSERT_TRUE(store().has(kept));
        // The copy must match the text exactly, damage included, so that nothing of the old record
        // is lost.
        EXPECT_EQ(store().getString(kept), text);
        EXPECT_TRUE(log.contains(Log::Level::Error, kept));
        EXPECT_TRUE(log.contains(Log::Level::Error, why));
        // The load goes on with a fresh account, which is also saved under the normal key.
        EXPECT_EQ(record().Money, UserConfigs::MONEY_CREATE_ACCOUNT);
        EXPECT_EQ(storedRecord()["NickName"], "PLAYER");
    }
}

TEST_F(AccountManagerTest, AWrongMemberIsReportedWithAShortExcerpt) {
    // Text where a number belongs, and long enough that quoting it whole would flood the log.
    storeRecord({{"Money", std::string(5000, '7')}});
    LogCapture log;
    account().LoadData();
    ASSERT_TRUE(log.contains(Log::Level::Warning, "Money"));
    // Applies to each line of the load, not just the warning, so the long value cannot slip out
    // through another message.
    for (const auto& line : log.lines())
        EXPECT_LT(line.text.size(), 300u) << line.text.substr(0, 120);
    // The three dots show that the excerpt was cut.
    EXPECT_TRUE(log.contains(Log::Level::Warning, "777..."));
}

TEST_F(AccountManagerTest, DamagedMemberKeepsItsDefaultAndTheRestLoads) {
    // NickName has the wrong type and TempMoney is the largest 64-bit number, so adding it to
    // Money at 5 would overflow. FreeReward names only one of its members.
    storeRecord({{"IsNewAccount", 0},
                 {"NickName", 42},
                 {"Money", 5},
                 {"TempMoney", 9223372036854775807LL},
                 {"FreeReward", {{"Count", 1}}}});
    LogCapture log;
    account().LoadData();
    EXPECT_EQ(record().NickName, "");
    EXPECT_TRUE(log.contains(Log::Level::Warning, "NickName"));
    // The returned chips stop at the top of the range instead of wrapping.
    EXPECT_EQ(record().Money, 9223372036854775807LL);
    // Count comes from the text, while IsReward is missing there and keeps its default of true.
    EXPECT_EQ(record().FreeReward.Count, 1);
    EXPECT_TRUE(record().FreeReward.IsReward);
}

TEST_F(AccountManagerTest, ADamagedValueCostsOnlyItselfAndTheOriginalIsKept) {
    struct Case {
        const char* name;
        nlohmann::json money;
        std::int64_t loaded;
        // Whether the original text must be copied aside, which is expected just where the value
        // could not be used.
        bool kept;
    };
    // A float is accepted when it is whole and in range: 5000.0 loads as 5000, 12.5 is refused.
    // 9223372036854775808 is one more than a signed 64-bit number can hold. Refused values load as
    // 0, and so does a negative balance.
    const std::vector<Case> cases = {
        {"whole float", 5000.0, 5000, false},
        {"float at the top", 9.2e18, 9200000000000000000LL, false},
        {"plain integer", 777777, 777777, false},
        {"text", "5000", 0, true},
        {"past the range", 9223372036854775808ULL, 0, true},
        {"null", nullptr, 0, true},
        {"fraction", 12.5, 0, true},
        {"debt", -500, 0, true},
    };
    std::int64_t now = kStart;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new time means a new key for the copy, so the rows that expect none are not misled by
        // an earlier row's.
        now += kHour;
        engine->clock().setNow(now);
        storeRecord({{"IsNewAccount", 0}, {"NickName", "LUCKY"}, {"Money", c.money}});
        // Read back from the store, so the later comparison is with the very text that the load
        // was given.
        const std::string original = store().getString(UserConfigs::KEY_USER);
        LogCapture log;
        account().LoadData();
        EXPECT_EQ(record().Money, c.loaded);
        // The name beside the bad amount must survive: one damaged member does not cost the whole
        // record.
        EXPECT_EQ(record().NickName, "LUCKY");
        const std::string kept = AccountManager::kCorruptKeyPrefix + std::to_string(now);
        EXPECT_EQ(store().has(kept), c.kept);
        if (c.kept) {
            EXPECT_EQ(store().getString(kept), original);
            EXPECT_TRUE(log.contains(Log::Level::Error, kept));
        }
    }
}

TEST_F(AccountManagerTest, ANicknameLongerThanTheFieldIsCutToIt) {
    storeRecord({{"IsNewAccount", 0}, {"NickName", "Ünïcode-" + std::string(1000000, 'x')}});
    account().LoadData();
    // The limit counts characters, not bytes: 8 before the x's and 8 of them make 16 characters,
    // but 18 bytes in UTF-8. Cutting at 16 bytes would leave only six x's.
    EXPECT_EQ(record().NickName, "Ünïcode-xxxxxxxx");
    EXPECT_EQ(storedRecord()["NickName"], "Ünïcode-xxxxxxxx");
}

TEST_F(AccountManagerTest, AStreakAtTheTopOfItsRangeDoesNotWrap) {
    // A claimed day 30 h ago makes this load move the streak by one, and the stored number is
    // already the largest a 32-bit int holds.
    storeRecord({{"IsNewAccount", 1},
                 {"DailyReward",
                  {{"DateLastLogin", kStart - 30 * kHour},
                   {"DayStreak", 2147483647},
                   {"IsReward", true}}}});
    account().LoadData();
    EXPECT_EQ(storedRecord()["DailyReward"]["DayStreak"], 2147483647);
    // Shows that the new day did begin, so the unchanged streak is the limit at work and not a
    // skipped check.
    EXPECT_EQ(storedRecord()["DailyReward"]["IsReward"], false);
}

TEST_F(AccountManagerTest, NoAdsSavesOnlyWhenItChanges) {
    account().LoadData();
    record().NoAds(0);
    EXPECT_TRUE(record().IsNoAds());
    EXPECT_EQ(storedRecord()["Noads"], 1);
    // A second purchase leaves the stored text as it is.
    store().setString(UserConfigs::KEY_USER, "marker");
    // A save would replace the marker with the record's JSON, so finding it intact proves that
    // nothing was written.
    record().NoAds(0);
    EXPECT_EQ(store().getString(UserConfigs::KEY_USER), "marker");
}

}  // namespace
