/*
 * Loads the player record from the key-value store, or makes a new one, and writes it back whole
 * as JSON text. Init comes before LoadData, because the daily check in the load reads the time
 * through the provider set there. LoadData then puts the record in userData_, the live copy that
 * the update methods change and save; without it they do nothing. Stored text that could not be
 * used in full is copied under another key before the next save replaces it.
 */
#include "account/AccountManager.h"

#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "account/JsonFields.h"
#include "account/UserConfigs.h"
#include "account/UserStatisticsConfigs.h"
#include "platform/core/Engine.h"
#include "platform/phone/DeviceIdentity.h"
#include "platform/services/Clock.h"
#include "platform/services/JsonText.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/services/Utf8.h"
#include "time/MomentManager.h"

namespace {

// Looks the engine up on each call, so the provider handed to MomentManager follows whichever
// engine is current and falls back to the system time when there is none.
std::int64_t engineNow() {
    return Engine::hasCurrent() ? Engine::current().clock().now()
                                : MomentManager::systemNowFileTime();
}

}  // namespace

void AccountManager::Init() {
    MomentManager::setNowProvider(engineNow);
}

// An absent key is the normal first start and logs nothing. A key whose text cannot be used also
// gives no record, but the text is copied aside first, since LoadData then saves a new account
// under the same key.
std::optional<UserData> AccountManager::readStoredRecord(KeyValueStore& store) {
    if (!store.has(UserConfigs::KEY_USER))
        return std::nullopt;
    const std::string text = store.getString(UserConfigs::KEY_USER);
    if (text.empty()) {
        keepCorruptRecord(store, text, "it is empty");
        return std::nullopt;
    }
    std::string why;
    const std::optional<nlohmann::json> json = JsonText::parse(text, why);
    if (!json) {
        keepCorruptRecord(store, text, "it is not valid JSON: " + why);
        return std::nullopt;
    }
    if (!json->is_object()) {
        keepCorruptRecord(store, text, "it is not a JSON object");
        return std::nullopt;
    }
    UserData record;
    const JsonFields fields(*json, UserConfigs::KEY_USER);
    record.readJson(fields);
    // Called on its own line because inside the condition below a dropped member would
    // short-circuit it and leave the values unmended. It follows readJson, as it works on the
    // values read.
    const bool mended = record.mendValues();
    // A member that is merely missing sets neither flag, so an older record with fewer members
    // loads without a copy being made.
    if (fields.droppedAny() || mended)
        keepOriginalRecord(store, text);
    return record;
}

void AccountManager::keepOriginalRecord(KeyValueStore& store, const std::string& text) {
    // The next save writes the record as read; the text it had goes beside it first.
    const std::string key = kCorruptKeyPrefix + std::to_string(engineNow());
    store.setString(key, text);
    Log::error(
        "AccountManager: some values of the stored {} could not be used and were replaced; "
        "the original is kept as {}",
        UserConfigs::KEY_USER, key);
}

void AccountManager::keepCorruptRecord(KeyValueStore& store, const std::string& text,
                                       const std::string& why) {
    // The unreadable text is kept, never overwritten: it may still be mended by hand.
    const std::string key = kCorruptKeyPrefix + std::to_string(engineNow());
    store.setString(key, text);
    Log::error(
        "AccountManager: the stored {} cannot be read ({}); it is kept as {} and a new "
        "account is created",
        UserConfigs::KEY_USER, why, key);
}

void AccountManager::LoadData() {
    if (!Engine::hasCurrent()) {
        Log::error("AccountManager: no engine, the player record cannot be loaded");
        return;
    }
    KeyValueStore& store = Engine::current().store();
    std::optional<UserData> record = readStoredRecord(store);
    if (record) {
        // Only a stored record needs the daily check; a new one already starts on day 1. The check
        // changes the record in memory and leaves the writing to the save at the end.
        record->InitUserData();
    } else {
        record = CreateAccountOffline();
        if (!record)
            return;
        Log::debug("MONEY: " + std::to_string(record->Money));
    }
    // From here on GetUserData returns the record; the early returns above leave it as it was.
    userData_ = std::make_unique<UserData>(std::move(*record));
    // Chips of a poker table, the win of a slot spin and the prize of a wheel spin left by
    // killing the game go to the wallet, in the one save below.
    if (userData_->TempMoney > 0) {
        // OnAddMoney does not save, so the payment and the cleared amount reach the store
        // together. With Money 9000 and TempMoney 1000 the save holds 10000 and 0; if the game is
        // killed before it, the stored record still holds 9000 and 1000, and the next start pays
        // once.
        userData_->OnAddMoney(userData_->TempMoney);
        userData_->TempMoney = 0;
    }
    if (userData_->UnpaidSpinWin > 0) {
        userData_->OnAddMoney(userData_->UnpaidSpinWin);
        userData_->UnpaidSpinWin = 0;
    }
    if (userData_->UnpaidWheelPrize > 0) {
        userData_->OnAddMoney(userData_->UnpaidWheelPrize);
        userData_->UnpaidWheelPrize = 0;
    }
    SaveUserData();
}

std::optional<UserData> AccountManager::CreateAccountOffline() {
    try {
        // Read once, so that the creation date, the last login and the 777 game's data start from
        // the same moment.
        const std::int64_t now = engineNow();
        UserData record;
        // Must be above 0: UserData::InitUserData skips the daily check otherwise, and the
        // constructed value is -1.
        record.IsNewAccount = 1;
        record.IsLogin = -1;
        record.UserId = 1;
        record.DeviceId = DeviceIdentity::uniqueIdentifier();
        record.NickName = "PLAYER";
        record.Avartar = UserConfigs::randomNewAvatar();
        record.Money = UserConfigs::MONEY_CREATE_ACCOUNT;
        record.DateCreateAccount = now;
        record.TempMoney = 0;
        record.Noads = 0;
        record.DailyReward.DateLastLogin = now;
        record.DailyReward.DayStreak = 1;
        // Day 1 can be claimed at once. With DaysCounted at 0, a start one day later counts as a
        // new gap and moves the streak to 2.
        record.DailyReward.IsReward = false;
        record.DailyReward.DaysCounted = 0;
        record.UserStatistics = UserStatisticsData();
        record.UserStatistics.WheelLuckyTicket = UserStatisticsConfigs::TICKET_WHEEL;
        record.UserStatistics.MiniGame777 = UserGame777Data(now);
        record.FreeReward = FreeReward();
        return record;
    } catch (const std::exception& error) {
        Log::error("AccountManager: the new account could not be made: {}", error.what());
        return std::nullopt;
    }
}

void AccountManager::SaveUserData() {
    if (!userData_ || !Engine::hasCurrent())
        return;
    // A save never throws into the change that asked for it: text that is not UTF-8 is
    // saved with replacement characters, and any other failure is logged and the record
    // is saved again at the next change.
    std::string text;
    try {
        // The ordered type writes the members in the order toJson adds them.
        const nlohmann::ordered_json json = userData_->toJson();
        try {
            text = json.dump();
        } catch (const nlohmann::json::type_error& error) {
            Log::error(
                "AccountManager: the player record holds text that is not UTF-8 ({}); "
                "it is saved with replacement characters",
                error.what());
            // The first three arguments are the defaults of dump, so the text stays compact and
            // only the handling of bad bytes differs.
            text = json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        }
    } catch (const std::exception& error) {
        Log::error("AccountManager: the player record could not be saved: {}", error.what());
        // The store keeps the text of the last successful save.
        return;
    }
    Engine::current().store().setString(UserConfigs::KEY_USER, text);
}

// Repeats the daily check on the live record without saving. DaysCounted keeps a repeat in the
// same gap from moving the streak twice.
void AccountManager::InitUserData() {
    if (userData_)
        userData_->InitUserData();
}

// Takes the new total, not an amount to add.
void AccountManager::OnUpdateMoney(std::int64_t money) {
    if (!userData_)
        return;
    userData_->Money = money;
    SaveUserData();
}

void AccountManager::OnUpdateNickname(const std::string& nickname) {
    if (!userData_)
        return;
    userData_->NickName = Utf8::valid(nickname);
    SaveUserData();
}

void AccountManager::OnUpdateAvatar(int avatar) {
    if (!userData_)
        return;
    userData_->Avartar = avatar;
    SaveUserData();
}

// Removes only the stored text. The live record stays in userData_, so a later save writes the key
// again, and copies kept under kCorruptKeyPrefix remain.
void AccountManager::DeleteData() {
    if (Engine::hasCurrent())
        Engine::current().store().remove(UserConfigs::KEY_USER);
}
