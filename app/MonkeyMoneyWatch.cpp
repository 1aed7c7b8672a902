/*
 * Feeds the profile's wallet changes into a ledger and holds that ledger against the live wallet
 * and the record in the saves. checkFrame waits until wallet and record agree, opens the ledger
 * there and only then subscribes to changes. checkSaved compares the file with the live record, so
 * it needs the game's account objects, while checkShutDown uses just the file and the ledger and
 * works after they are gone. Both return nothing on a match and a message otherwise.
 */
#include "MonkeyMoneyWatch.h"

#include "account/AccountManager.h"
#include "account/JsonFields.h"
#include "account/UserConfigs.h"
#include "account/UserData.h"
#include "account/UserProfile.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/services/JsonText.h"
#include "platform/services/KeyValueStore.h"

namespace {

// The one scene that seats the player at a table whose chips the record keeps.
constexpr const char* kTableScene = "Game_Poker";

MoneyLedger::Change ledgerChange(UserProfile::MoneyChange change) {
    switch (change) {
        case UserProfile::MoneyChange::Add:
            return MoneyLedger::Change::Paid;
        case UserProfile::MoneyChange::Sub:
            return MoneyLedger::Change::Charged;
        case UserProfile::MoneyChange::Set:
            break;
    }
    // Set leaves the switch by its break, so it shares this return with a value outside the enum.
    return MoneyLedger::Change::Set;
}

// HasInstance is asked first, so without an account manager this gives null and
// UserData::Instance() is not called.
UserData* liveRecord() {
    return AccountManager::HasInstance() ? UserData::Instance() : nullptr;
}

}  // namespace

// The observer captures this, so it must be unhooked before the watch goes. The profile may
// already be gone by then, and nothing is left to unhook.
MonkeyMoneyWatch::~MonkeyMoneyWatch() {
    if (observing_ && UserProfile::HasInstance())
        UserProfile::Instance()->setMoneyObserver({});
}

void MonkeyMoneyWatch::observe() {
    // At most one subscription is made. Without a profile observing_ stays false, so the
    // destructor has nothing to undo.
    if (observing_ || !UserProfile::HasInstance())
        return;
    observing_ = true;
    UserProfile::Instance()->setMoneyObserver(
        [this](UserProfile::MoneyChange change, std::int64_t amount, std::int64_t balance) {
            ledger_.record(ledgerChange(change), amount, balance);
        });
}

// Empty until both the record and the profile exist. The wallet is taken twice, from the profile
// and from the record, so that the two copies can be compared.
std::optional<MoneySnapshot> MonkeyMoneyWatch::snapshot(Engine& engine) const {
    const UserData* record = liveRecord();
    if (!record || !UserProfile::HasInstance())
        return std::nullopt;
    MoneySnapshot now;
    now.wallet = UserProfile::Instance()->getMoney();
    now.tableChips = record->TempMoney;
    now.recordWallet = record->Money;
    now.atTable = engine.scenes().currentScene() == kTableScene;
    return now;
}

std::optional<std::string> MonkeyMoneyWatch::checkFrame(Engine& engine) {
    std::optional<MoneySnapshot> now = snapshot(engine);
    if (!now)
        return std::nullopt;
    // The wallet is loaded from the record by the loading screen: that is the opening.
    if (!ledger_.isOpen()) {
        // A wallet of 0 beside a record of 5000, for example, is not loaded yet; the next frame
        // tries again.
        if (now->wallet != now->recordWallet)
            return std::nullopt;
        // The ledger gets its opening balances before the observer can report a change. This frame
        // is not checked; the first endFrame comes with the next call.
        ledger_.open(*now);
        observe();
        return std::nullopt;
    }
    return ledger_.endFrame(*now);
}

namespace {

// The record as a new start would read it from the saves, or why it cannot be read.
std::optional<UserData> savedRecord(const std::string& dataDir, std::string& why) {
    KeyValueStore store;
    if (!store.open(dataDir)) {
        why = "the saves in " + dataDir + " cannot be opened";
        return std::nullopt;
    }
    const std::string text = store.getString(UserConfigs::KEY_USER);
    const std::optional<nlohmann::json> json = JsonText::parse(text, why);
    if (!json || !json->is_object()) {
        // Valid JSON that is no object, such as [1], may come without a parser message; the text
        // itself is then quoted.
        why = "the saved record cannot be read: " + (why.empty() ? text : why);
        return std::nullopt;
    }
    UserData saved;
    saved.readJson(JsonFields(*json, UserConfigs::KEY_USER));
    return saved;
}

}  // namespace

std::optional<std::string> MonkeyMoneyWatch::checkSaved(const std::string& dataDir) const {
    const UserData* live = liveRecord();
    if (!live)
        return "there is no live player record";
    std::string why;
    const std::optional<UserData> saved = savedRecord(dataDir, why);
    if (!saved)
        return why;
    // Both sides go through toJson, so only the record's content counts, not how the saved text is
    // laid out.
    if (saved->toJson() != live->toJson())
        return "the saved record " + saved->toJson().dump() + " differs from the live one " +
               live->toJson().dump();
    return std::nullopt;
}

std::optional<std::string> MonkeyMoneyWatch::checkShutDown(const std::string& dataDir,
                                                           std::int64_t& savedTotal) const {
    std::string why;
    const std::optional<UserData> saved = savedRecord(dataDir, why);
    if (!saved)
        return why;
    // Set even when the check below fails, but left untouched when the record cannot be read.
    // Saved amounts of 900, 100, 50 and 0 give 1050; only the first of them, Money, is compared
    // with the ledger.
    savedTotal = saved->Money + saved->TempMoney + saved->UnpaidSpinWin + saved->UnpaidWheelPrize;
    if (saved->Money != ledger_.pendingWallet())
        return "the game shut down with " + std::to_string(saved->Money) +
               " coins saved, but the changes it made leave " +
               std::to_string(ledger_.pendingWallet());
    return std::nullopt;
}
