#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The coins a soak run sees at the end of a frame.
struct MoneySnapshot {
    std::int64_t wallet = 0;
    // Chips the record keeps for a seat at a cash table.
    std::int64_t tableChips = 0;
    // The wallet as the player record holds it.
    std::int64_t recordWallet = 0;
    // A cash table is on screen: its hands may change the kept chips.
    bool atTable = false;
};

// Accounts for every coin during a soak run. The game reports each change of the
// wallet (a payment, a charge, or the wallet set from the record); at each frame end
// the ledger checks that the wallet moved by exactly what was reported, that nothing
// is negative, that the record holds the live wallet, and that off a table no chips
// are kept and chips that leave a table come back to the wallet in full.
class MoneyLedger {
  public:
    enum class Change { Set, Paid, Charged };

    // The opening balance; nothing is checked before it.
    void open(const MoneySnapshot& start);
    bool isOpen() const { return last_.has_value(); }
    // The coins at the opening and at the last frame's end: wallet and table chips.
    std::int64_t openingTotal() const { return openingTotal_; }
    std::int64_t currentTotal() const { return last_ ? last_->wallet + last_->tableChips : 0; }
    // The wallet the changes since the last frame's end leave (a shutdown's, say).
    std::int64_t pendingWallet() const;
    // One change, after it is made: by how much and the new balance.
    void record(Change change, std::int64_t amount, std::int64_t balance);
    // The first problem of this frame, or nothing; the frame's changes are then settled.
    std::optional<std::string> endFrame(const MoneySnapshot& now);

    std::int64_t paidTotal() const { return paid_; }
    std::int64_t chargedTotal() const { return charged_; }
    long changeCount() const { return changes_; }

  private:
    struct Entry {
        Change change;
        std::int64_t amount;
        std::int64_t balance;
    };

    std::optional<std::string> walletProblem(const MoneySnapshot& now) const;
    std::optional<std::string> tableProblem(const MoneySnapshot& now) const;
    bool paidBackInFrame(std::int64_t chips) const;

    std::optional<MoneySnapshot> last_;
    std::int64_t openingTotal_ = 0;
    std::vector<Entry> frame_;
    std::int64_t paid_ = 0;
    std::int64_t charged_ = 0;
    long changes_ = 0;
};
