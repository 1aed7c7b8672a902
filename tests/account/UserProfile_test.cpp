/*
 * Drives a player profile through its wallet, table, spin, wheel, mission and free-spin
 * operations, then compares the in-memory record with the JSON read back from storage. A test
 * typically puts the wallet at a known sum, calls one operation and checks both copies, so a
 * change that reached only memory shows up as a mismatch. Refused operations are checked too: they
 * must leave the sums, and sometimes the stored text itself, as they were. Other tests register
 * listeners and look at what they are told, how often and whether before the save.
 */
#include <any>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "AccountFixture.h"
#include "account/UserProfile.h"
#include "platform/services/LogCapture.h"

namespace {

// The two ends of the balance's range, used to show that sums stop there instead of wrapping
// round.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

class UserProfileTest : public AccountFixture {
  protected:
    // GoogleTest builds a new fixture object for each test, so the account is loaded again before
    // every test body runs.
    UserProfileTest() { account().LoadData(); }

    UserProfile& profile() { return *UserProfile::Instance(); }
    // A money listener named `tag` that records what it is told.
    OnCallbackProfile moneyListener(const void* target, std::vector<std::int64_t>& seen) {
        // The callback keeps a reference to `seen`, so the vector must live until the listener is
        // removed. The cast needs the exact type: a balance sent as a plain int would throw
        // std::bad_any_cast.
        return OnCallbackProfile(target, "OnUpdateProfile", [&seen](const std::any& value) {
            seen.push_back(std::any_cast<std::int64_t>(value));
        });
    }
};

TEST_F(UserProfileTest, MoneyOperations) {
    struct Case {
        const char* name;
        std::int64_t start;
        char operation;  // '+' addMoney, '-' subMoney
        std::int64_t amount;
        bool accepted;
        std::int64_t result;
    };
    // The limits are tried one step beyond: kMax - 10 plus 11 would be kMax + 1 and stays at kMax,
    // and kMin + 5 minus 6 stays at kMin. Adding may take the wallet below zero (100 - 150 = -50),
    // while subtracting more than it holds is refused. Subtracting -1 from kMax is accepted as a
    // raise and stops at the top.
    const Case cases[] = {
        {"add", 100, '+', 50, true, 150},
        {"add a negative amount lowers", 100, '+', -150, true, -50},
        {"add stops at the top", kMax - 10, '+', 11, true, kMax},
        {"add stops at the bottom", kMin + 5, '+', -6, true, kMin},
        {"sub to exactly 0", 300, '-', 300, true, 0},
        {"sub one coin too many", 300, '-', 301, false, 300},
        {"sub from a fortune of a negative amount", kMax, '-', -1, true, kMax},
        {"sub a huge amount", 0, '-', kMax, false, 0},
    };
    // Only the address of this variable matters: it is the target that identifies the listener
    // when it is added and removed.
    int listener = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        profile().setMoney(c.start);
        std::vector<std::int64_t> seen;
        profile().AddCallbackMoney(moneyListener(&listener, seen));
        // Registering reports the current balance at once, so that first call is dropped and only
        // the operation's own report is left.
        seen.clear();
        bool accepted = true;
        if (c.operation == '+')
            profile().addMoney(c.amount);
        else
            accepted = profile().subMoney(c.amount);
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(profile().getMoney(), c.result);
        EXPECT_EQ(storedRecord()["Money"], c.result);
        // One accepted operation gives exactly one report, carrying the balance after clamping. A
        // refused subtraction must stay silent.
        EXPECT_EQ(seen,
                  accepted ? std::vector<std::int64_t>{c.result} : std::vector<std::int64_t>{});
        // `seen` ends with this pass of the loop, so the listener has to go first or the next
        // setMoney would write into a destroyed vector.
        profile().RemoveCallbackMoney(moneyListener(&listener, seen));
    }
}

// The wallet and the chips kept for a seat move together in one save, or not at all.
TEST_F(UserProfileTest, CoinsTakenToATableAndBackMoveWithTheKeptChips) {
    profile().setMoney(1000);
    // Chips already kept for a seat, so the test can tell adding to them from overwriting them.
    record().TempMoney = 200;
    // One coin more than the wallet's 1000, so neither side may move.
    EXPECT_FALSE(profile().takeToTable(1001));
    EXPECT_EQ(record().TempMoney, 200);
    EXPECT_EQ(storedRecord()["Money"], 1000);

    // 1000 - 600 leaves 400 in the wallet, and the kept chips grow from 200 to 800.
    EXPECT_TRUE(profile().takeToTable(600));
    EXPECT_EQ(storedRecord()["Money"], 400);
    EXPECT_EQ(storedRecord()["TempMoney"], 800);

    // The exact reverse: 600 leaves the kept chips and both sums are back where they began.
    profile().returnFromTable(600);
    EXPECT_EQ(storedRecord()["Money"], 1000);
    EXPECT_EQ(storedRecord()["TempMoney"], 200);
}

// A slot spin's win is owed in the save that charges the spin and no longer owed in the
// save that pays it; a charge the wallet cannot pay changes nothing.
TEST_F(UserProfileTest, ASpinIsChargedWithItsWinOwedAndPaidWithNothingOwed) {
    struct Case {
        const char* name;
        std::int64_t stake;
        std::int64_t win;
        bool charged;
        std::int64_t coinsAfterCharge;
        std::int64_t owedAfterCharge;
    };
    const Case cases[] = {
        {"a paid spin", 20, 2000, true, 980, 2000},
        {"a spin that costs nothing", 0, 40, true, 1000, 40},
        {"a losing spin", 20, 0, true, 980, 0},
        {"a stake above the wallet", 1001, 5000, false, 1000, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        profile().setMoney(1000);
        // An older debt of 7 makes both outcomes visible: an accepted charge replaces it (2000,
        // not 2007), a refused one leaves the 7.
        record().UnpaidSpinWin = 7;
        // Assigning a field changes memory only. Without this save the refused case, which writes
        // nothing, would not find the 7 in storage.
        record().SaveData();
        EXPECT_EQ(profile().chargeSpin(c.stake, c.win), c.charged);
        // The win is not in the wallet yet: 1000 - 20 = 980, with 2000 noted as owed beside it.
        EXPECT_EQ(storedRecord()["Money"], c.coinsAfterCharge);
        EXPECT_EQ(storedRecord()["UnpaidSpinWin"], c.owedAfterCharge);
        EXPECT_EQ(record().UnpaidSpinWin, c.owedAfterCharge);
        // A refused spin has no win to pay, so the payment checks do not apply to it.
        if (!c.charged)
            continue;
        profile().payOwedWin(c.win);
        // For the paid spin 980 + 2000 = 2980, and the debt is cleared so that it cannot be paid
        // again after a reload.
        EXPECT_EQ(storedRecord()["Money"], c.coinsAfterCharge + c.win);
        EXPECT_EQ(storedRecord()["UnpaidSpinWin"], 0);
    }
}

// The wheel's ticket and its prize move in the save that starts it: spent and owed, then
// paid with nothing owed; without a ticket nothing changes, nothing is saved.
TEST_F(UserProfileTest, AWheelSpinSpendsItsTicketAndOwesItsPrizeInOneSave) {
    profile().setMoney(1000);
    // Set in memory only; the save made by startWheelSpin is what brings the ticket count to
    // storage, already down to 0.
    record().UserStatistics.WheelLuckyTicket = 1;
    EXPECT_TRUE(profile().startWheelSpin(5000));
    EXPECT_EQ(storedRecord()["UserStatistics"]["WheelLuckyTicket"], 0);
    EXPECT_EQ(storedRecord()["UnpaidWheelPrize"], 5000);
    // The prize is owed but not yet paid, so the wallet still holds 1000.
    EXPECT_EQ(storedRecord()["Money"], 1000);

    // Overwrites the stored record with plain text. A save of any kind would replace it, so
    // finding the marker afterwards proves that the refused spin wrote nothing.
    store().setString(UserConfigs::KEY_USER, "marker");
    EXPECT_FALSE(profile().startWheelSpin(300));
    EXPECT_EQ(store().getString(UserConfigs::KEY_USER), "marker");
    // The prize of the first spin is still owed; the refused 300 neither replaces it nor adds to
    // it.
    EXPECT_EQ(record().UnpaidWheelPrize, 5000);

    profile().payWheelPrize(5000);
    EXPECT_EQ(storedRecord()["Money"], 6000);
    EXPECT_EQ(storedRecord()["UnpaidWheelPrize"], 0);
}

TEST_F(UserProfileTest, AMissionTierIsPaidWithItsClaimInOneSave) {
    profile().setMoney(1000);
    // The marker wipes out what setMoney stored, so the sums read below can only come from a save
    // made by the claim.
    store().setString(UserConfigs::KEY_USER, "marker");
    profile().claimMissionTier("101001/0", 500);
    EXPECT_EQ(storedRecord()["Money"], 1500);
    // The tier's key is stored beside the raised balance, so the claim is remembered together with
    // its payment.
    EXPECT_EQ(storedRecord()["ClaimedMissionTiers"], nlohmann::json::array({"101001/0"}));
}

// A slot machine's free spins left are written in the same save as the spin's charge,
// under the machine's name; a charge the wallet cannot pay keeps the old ones; a machine
// the record does not know is refused with nothing changed; a count or stake that could
// not be played reads back as nothing owed.
TEST_F(UserProfileTest, AMachinesFreeSpinsLeftAreSavedWithTheSpinsCharge) {
    // The two values differ in all three numbers, so a half-written update could not pass for
    // either of them.
    const UserSlotFreeSpins before{3, 5, 20};
    const UserSlotFreeSpins after{12, 10, 7};
    struct Case {
        const char* name;
        std::int64_t stake;
        const char* machine;
        bool charged;
    };
    for (const Case& c :
         {Case{"a paid spin", 20, "fruit", true}, Case{"a free spin", 0, "ocean", true},
          Case{"a stake above the wallet", 1001, "fruit", false},
          Case{"an unknown machine", 20, "poker", false}}) {
        SCOPED_TRACE(c.name);
        profile().setMoney(1000);
        // Clears what the previous case left, so each machine starts from `before` alone.
        record().SlotFreeSpins = {};
        // find gives null for a name the record does not know, so "poker" has nothing to prepare.
        if (UserSlotFreeSpins* kept = record().SlotFreeSpins.find(c.machine))
            *kept = before;
        record().SaveData();
        // "poker" is refused although the wallet could pay 20: the machine's name is checked as
        // well as the stake.
        EXPECT_EQ(profile().chargeSpin(c.stake, 50, c.machine, after), c.charged);
        const UserSlotFreeSpins expected = c.charged ? after : before;
        // An unknown machine has no entry to compare, so for it only the money and the owed win
        // are checked.
        if (record().SlotFreeSpins.find(c.machine)) {
            EXPECT_EQ(profile().keptFreeSpins(c.machine), expected);
            EXPECT_EQ(storedRecord()["SlotFreeSpins"][c.machine]["Count"], expected.Count);
            EXPECT_EQ(storedRecord()["SlotFreeSpins"][c.machine]["BetInLine"], expected.BetInLine);
        }
        EXPECT_EQ(storedRecord()["Money"], c.charged ? 1000 - c.stake : 1000);
        EXPECT_EQ(storedRecord()["UnpaidSpinWin"], c.charged ? 50 : 0);
        // Settles the 50 so the next case starts with nothing owed; the refused cases rely on that
        // when they expect 0.
        profile().payOwedWin(c.charged ? 50 : 0);
    }
    // Asking for an unknown machine gives an empty value, not an error.
    EXPECT_EQ(profile().keptFreeSpins("poker"), UserSlotFreeSpins());

    // Each value has a single bad number: a negative count, then a zero in each of the other two.
    // One is enough to empty the whole entry and make mendValues report a repair.
    for (UserSlotFreeSpins unplayable :
         {UserSlotFreeSpins{-4, 5, 20}, UserSlotFreeSpins{4, 0, 20}, UserSlotFreeSpins{4, 5, 0}}) {
        UserData data;
        data.SlotFreeSpins.fruit = unplayable;
        EXPECT_TRUE(data.mendValues());
        EXPECT_EQ(data.SlotFreeSpins.fruit, UserSlotFreeSpins());
    }
    // Spins all played leave their stake behind: nothing owed, and no damage to keep.
    UserData played;
    // A count of 0 is an ordinary end of play, so the entry is emptied but mendValues returns
    // false.
    played.SlotFreeSpins.ocean = UserSlotFreeSpins{0, 5, 20};
    EXPECT_FALSE(played.mendValues());
    EXPECT_EQ(played.SlotFreeSpins.ocean, UserSlotFreeSpins());
}

TEST_F(UserProfileTest, ListenerRegisteredTwiceIsCalledOncePerChange) {
    profile().setMoney(10);
    int label = 0;
    std::vector<std::int64_t> seen;
    profile().AddCallbackMoney(moneyListener(&label, seen));
    profile().AddCallbackMoney(moneyListener(&label, seen));
    profile().addMoney(5);
    // Removal works with an equal, freshly made listener.
    profile().RemoveCallbackMoney(moneyListener(&label, seen));
    profile().addMoney(5);
    // 10 comes from the first registration and 15 from the first addMoney, once each. The second
    // registration adds no call, and the change to 20 comes after the removal.
    EXPECT_EQ(seen, (std::vector<std::int64_t>{10, 15}));
}

TEST_F(UserProfileTest, ListenersAreCalledInOrderBeforeTheRecordIsSaved) {
    std::vector<std::string> calls;
    int first = 0;
    int second = 0;
    auto nicknameListener = [&](const void* target, std::string tag) {
        // `tag` is copied because the parameter is gone by the time the callback runs. The
        // callback reads storage while being called, which is how the test sees whether the save
        // has happened yet.
        return OnCallbackProfile(target, "OnUpdateProfile", [&, tag](const std::any& value) {
            calls.push_back(tag + ":" + std::any_cast<std::string>(value) + ":" +
                            storedRecord()["NickName"].get<std::string>());
        });
    };
    profile().AddCallbackNickname(nicknameListener(&first, "first"));
    profile().AddCallbackNickname(nicknameListener(&second, "second"));
    calls.clear();
    profile().setNickname("Mai");
    // Both listeners hear "Mai" while storage still says "PLAYER", and the first registered is
    // called first.
    EXPECT_EQ(calls, (std::vector<std::string>{"first:Mai:PLAYER", "second:Mai:PLAYER"}));
    EXPECT_EQ(storedRecord()["NickName"], "Mai");
}

TEST_F(UserProfileTest, AvatarListenersGetTheNumber) {
    std::vector<int> seen;
    int label = 0;
    profile().setAvartar(4);
    profile().AddCallbackAvartar(OnCallbackProfile(
        &label, "OnUpdateProfile",
        [&](const std::any& value) { seen.push_back(std::any_cast<int>(value)); }));
    profile().setAvartar(10);
    // Announces the current avatar again without changing it, which gives the second 10.
    profile().ChangeCallbackAvatar();
    // 4 is reported on registration, 10 by the change and 10 by the repeated announcement.
    EXPECT_EQ(seen, (std::vector<int>{4, 10, 10}));
    // The getter returns the number as text, while listeners and storage get it as a number.
    EXPECT_EQ(profile().getAvartar(), "10");
    EXPECT_EQ(storedRecord()["Avartar"], 10);
}

}  // namespace

namespace {

// A name that is not UTF-8 is mended where it enters, and a record that holds such text
// anyway is still saved: later changes are never lost to it.
TEST_F(UserProfileTest, TextThatIsNotUtf8NeverStopsTheSaves) {
    LogCapture log;
    // The literal is split because a hex escape takes in every hex digit that follows: "\xFFe"
    // would be read as one escape. The bad byte becomes EF BF BD, the UTF-8 form of the
    // replacement character U+FFFD.
    profile().setNickname(
        "Ann\xFF"
        "e");
    EXPECT_EQ(profile().getNickname(),
              "Ann\xEF\xBF\xBD"
              "e");
    EXPECT_EQ(record().NickName,
              "Ann\xEF\xBF\xBD"
              "e");
    EXPECT_EQ(storedRecord()["NickName"],
              "Ann\xEF\xBF\xBD"
              "e");

    // Written straight into the record, past the mending done by the setter, so the save itself
    // has to cope with it.
    record().UserName = "\xC0\xAF";
    // The JSON library throws by default when it writes text that is not UTF-8; that exception
    // must not reach the caller or cost the avatar change.
    EXPECT_NO_THROW(profile().setAvartar(7));
    EXPECT_EQ(storedRecord()["Avartar"], 7);
    // Two bad bytes give two replacement characters.
    EXPECT_EQ(storedRecord()["UserName"], "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_TRUE(log.contains(Log::Level::Error, "holds text that is not UTF-8"));
}

}  // namespace

TEST_F(UserProfileTest, MoneyObserverIsToldTheAmountAppliedOfEveryChange) {
    using Change = UserProfile::MoneyChange;
    struct Told {
        Change change;
        std::int64_t amount;
        std::int64_t balance;
        // Lets the vectors be compared as a whole, so order, amounts and balances are checked
        // together.
        bool operator==(const Told&) const = default;
    };
    std::vector<Told> told;
    profile().setMoney(100);
    // Installed after the opening setMoney(100), which is therefore not in the list.
    profile().setMoneyObserver([&told](Change change, std::int64_t amount, std::int64_t balance) {
        told.push_back({change, amount, balance});
    });
    profile().addMoney(50);
    // Refused, since the wallet holds 150, and so not told.
    EXPECT_FALSE(profile().subMoney(151));
    EXPECT_TRUE(profile().subMoney(150));
    profile().addMoney(kMax);
    profile().addMoney(5);  // stops at the top: nothing is added
    profile().setMoney(20);
    // An empty function detaches the observer, so the last addMoney is not recorded.
    profile().setMoneyObserver({});
    profile().addMoney(1);
    // Amounts are signed and are what was really applied: a subtraction is told as -150, an
    // addition at the top as 0, and setting 20 as the difference from the old balance.
    const std::vector<Told> expected = {{Change::Add, 50, 150},
                                        {Change::Sub, -150, 0},
                                        {Change::Add, kMax, kMax},
                                        {Change::Add, 0, kMax},
                                        {Change::Set, 20 - kMax, 20}};
    EXPECT_EQ(told, expected);
}
