// Feeds arbitrary text to the player record loader as the stored "USER_PROFILE" row
// and loads it the way the game starts (daily check and chip recovery included). Any
// text must end in a sound record that is saved at once: the saved text reads back to
// the very same record, no table chips are left in it, and text that could not be read
// is kept aside unchanged rather than lost.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzWorkspace.h"
#include "account/AccountManager.h"
#include "account/JsonFields.h"
#include "account/UserConfigs.h"
#include "platform/core/Engine.h"
#include "platform/services/KeyValueStore.h"

namespace {

FuzzWorkspace& workspace() {
    static FuzzWorkspace instance({});
    return instance;
}

bool isJsonObject(const std::string& text) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    return !json.is_discarded() && json.is_object();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    workspace();
    AccountManager::Instance();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    KeyValueStore& store = workspace().engine().store();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string corruptKey =
        AccountManager::kCorruptKeyPrefix + std::to_string(FuzzWorkspace::kNow);
    store.remove(corruptKey);
    store.setString(UserConfigs::KEY_USER, text);

    AccountManager& account = *AccountManager::Instance();
    account.LoadData();
    const UserData* record = account.GetUserData();
    if (!record || record->TempMoney > 0)
        __builtin_trap();

    const std::string saved = store.getString(UserConfigs::KEY_USER);
    const nlohmann::json savedJson = nlohmann::json::parse(saved, nullptr, false);
    if (savedJson.is_discarded() || !savedJson.is_object())
        __builtin_trap();
    UserData reread;
    reread.readJson(JsonFields(savedJson, UserConfigs::KEY_USER));
    if (reread.toJson().dump() != saved || saved != record->toJson().dump())
        __builtin_trap();

    if (!isJsonObject(text) && store.getString(corruptKey) != text)
        __builtin_trap();
    return 0;
}
