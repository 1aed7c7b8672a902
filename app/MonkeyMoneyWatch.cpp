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
    return MoneyLedger::Change::Set;
}

UserData* liveRecord() {
    return AccountManager::HasInstance() ? UserData::Instance() : nullptr;
}

}  // namespace

MonkeyMoneyWatch::MonkeyMoneyWatch(Engine& engine) : engine_(engine) {}

MonkeyMoneyWatch::~MonkeyMoneyWatch() {
    if (observing_ && UserProfile::HasInstance())
        UserProfile::Instance()->setMoneyObserver({});
}

void MonkeyMoneyWatch::observe() {
    if (observing_ || !UserProfile::HasInstance())
        return;
    observing_ = true;
    UserProfile::Instance()->setMoneyObserver(
        [this](UserProfile::MoneyChange change, std::int64_t amount, std::int64_t balance) {
            ledger_.record(ledgerChange(change), amount, balance);
        });
}

std::optional<MoneySnapshot> MonkeyMoneyWatch::snapshot() const {
    const UserData* record = liveRecord();
    if (!record || !UserProfile::HasInstance())
        return std::nullopt;
    MoneySnapshot now;
    now.wallet = UserProfile::Instance()->getMoney();
    now.tableChips = record->TempMoney;
    now.recordWallet = record->Money;
    now.atTable = engine_.scenes().currentScene() == kTableScene;
    return now;
}

std::optional<std::string> MonkeyMoneyWatch::checkFrame() {
    std::optional<MoneySnapshot> now = snapshot();
    if (!now)
        return std::nullopt;
    // The wallet is loaded from the record by the loading screen: that is the opening.
    if (!ledger_.isOpen()) {
        if (now->wallet != now->recordWallet)
            return std::nullopt;
        ledger_.open(*now);
        observe();
        return std::nullopt;
    }
    return ledger_.endFrame(*now);
}

std::optional<std::string> MonkeyMoneyWatch::checkSaved(const std::string& dataDir) const {
    const UserData* live = liveRecord();
    if (!live)
        return "there is no live player record";
    KeyValueStore store;
    if (!store.open(dataDir))
        return "the saves in " + dataDir + " cannot be opened";
    const std::string text = store.getString(UserConfigs::KEY_USER);
    std::string why;
    const std::optional<nlohmann::json> json = JsonText::parse(text, why);
    if (!json || !json->is_object())
        return "the saved record cannot be read: " + (why.empty() ? text : why);
    UserData saved;
    saved.readJson(JsonFields(*json, UserConfigs::KEY_USER));
    if (saved.toJson() != live->toJson())
        return "the saved record " + saved.toJson().dump() + " differs from the live one " +
               live->toJson().dump();
    return std::nullopt;
}
