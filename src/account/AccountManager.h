#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "account/UserData.h"
#include "platform/core/MonoSingleton.h"

class KeyValueStore;

// Owns the one player record: loads or creates it at start and writes the whole record
// back to the store after every change. Only UserProfile changes money, nickname and
// avatar through it.
class AccountManager : public MonoSingleton<AccountManager> {
  public:
    // Where a stored record that cannot be read is kept, followed by the file time.
    static constexpr const char* kCorruptKeyPrefix = "USER_PROFILE_CORRUPT_";

    // Points the time gates at the engine's clock, so that a set clock moves them.
    void Init() override;

    // Loads the stored record (with its daily check) or creates a new account, pays the
    // chips left on a poker table and the owed win and prize into the wallet, and saves.
    void LoadData();
    void SaveUserData();
    // A new account as of now; none when it could not be built.
    std::optional<UserData> CreateAccountOffline();

    // Null until LoadData has run.
    UserData* GetUserData() { return userData_.get(); }
    void InitUserData();

    void OnUpdateMoney(std::int64_t money);
    void OnUpdateNickname(const std::string& nickname);
    void OnUpdateAvatar(int avatar);

    void DeleteData();

  private:
    // The stored record, or none when the key is absent or its text cannot be read
    // (the text is then kept aside and an error logged).
    std::optional<UserData> readStoredRecord(KeyValueStore& store);
    void keepCorruptRecord(KeyValueStore& store, const std::string& text, const std::string& why);
    void keepOriginalRecord(KeyValueStore& store, const std::string& text);

    std::unique_ptr<UserData> userData_;
};
