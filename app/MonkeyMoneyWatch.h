#pragma once

#include <optional>
#include <string>

#include "platform/script/MoneyLedger.h"

class Engine;

// Connects a monkey run to the player's coins: every change of the profile's wallet
// goes into the ledger, and each frame ends with the ledger's checks on the live
// wallet, the record's kept table chips and the record itself.
class MonkeyMoneyWatch {
  public:
    explicit MonkeyMoneyWatch(Engine& engine);
    ~MonkeyMoneyWatch();
    MonkeyMoneyWatch(const MonkeyMoneyWatch&) = delete;
    MonkeyMoneyWatch& operator=(const MonkeyMoneyWatch&) = delete;

    // After every frame: opens the ledger once the record is there, then checks it.
    std::optional<std::string> checkFrame();
    // The record saved in the data folder, read back as a new start would, equals the
    // live one. Read through a connection of its own, from the file.
    std::optional<std::string> checkSaved(const std::string& dataDir) const;

    const MoneyLedger& ledger() const { return ledger_; }

  private:
    std::optional<MoneySnapshot> snapshot() const;
    void observe();

    Engine& engine_;
    MoneyLedger ledger_;
    bool observing_ = false;
};
