#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/script/MoneyLedger.h"

class Engine;

// Connects a monkey run to the player's coins: every change of the profile's wallet
// goes into the ledger, and each frame ends with the ledger's checks on the live
// wallet, the record's kept table chips and the record itself.
class MonkeyMoneyWatch {
  public:
    MonkeyMoneyWatch() = default;
    ~MonkeyMoneyWatch();
    MonkeyMoneyWatch(const MonkeyMoneyWatch&) = delete;
    MonkeyMoneyWatch& operator=(const MonkeyMoneyWatch&) = delete;

    // After every frame: opens the ledger once the record is there, then checks it.
    std::optional<std::string> checkFrame(Engine& engine);
    // The record saved in the data folder, read back as a new start would, equals the
    // live one. Read through a connection of its own, from the file.
    std::optional<std::string> checkSaved(const std::string& dataDir) const;
    // After the engine is gone: the saved wallet is the one the changes up to the end
    // leave, shutting down included. Gives the saved coins and table chips.
    std::optional<std::string> checkShutDown(const std::string& dataDir,
                                             std::int64_t& savedTotal) const;

    const MoneyLedger& ledger() const { return ledger_; }

  private:
    std::optional<MoneySnapshot> snapshot(Engine& engine) const;
    void observe();

    MoneyLedger ledger_;
    bool observing_ = false;
};
