/*
 * Checks reported wallet changes against snapshots taken at frame ends. open() sets the first
 * snapshot, record() queues each change, and endFrame() replays the queue from the previous
 * snapshot, compares the outcome with the new one and then makes that the base for the next frame.
 * Before open(), changes are dropped and endFrame() reports nothing. A problem does not stop the
 * accounting: the next frame starts from the new snapshot all the same.
 */
#include "platform/script/MoneyLedger.h"

namespace {

std::string coins(std::int64_t amount) {
    return std::to_string(amount) + (amount == 1 || amount == -1 ? " coin" : " coins");
}

}  // namespace

void MoneyLedger::open(const MoneySnapshot& start) {
    last_ = start;
    openingTotal_ = start.wallet + start.tableChips;
    frame_.clear();
}

void MoneyLedger::record(Change change, std::int64_t amount, std::int64_t balance) {
    if (!last_)
        return;
    frame_.push_back({change, amount, balance});
    ++changes_;
    // Charges carry a negative amount, so subtracting -30 raises charged_ by 30; a Set counts in
    // neither total.
    if (change == Change::Paid)
        paid_ += amount;
    else if (change == Change::Charged)
        charged_ -= amount;
}

std::optional<std::string> MoneyLedger::endFrame(const MoneySnapshot& now) {
    if (!last_)
        return std::nullopt;
    std::optional<std::string> problem;
    if (now.wallet < 0 || now.tableChips < 0)
        problem = "negative money: wallet " + coins(now.wallet) + ", table chips " +
                  coins(now.tableChips);
    if (!problem)
        problem = walletProblem(now);
    if (!problem)
        problem = tableProblem(now);
    if (!problem && now.recordWallet != now.wallet)
        problem =
            "the record holds " + coins(now.recordWallet) + " but the wallet " + coins(now.wallet);
    last_ = now;
    frame_.clear();
    return problem;
}

// Replays the frame: from a wallet of 100, a charge of -30 must report 70 and a payment of 50 then
// 120, and the snapshot must hold 120 too.
std::optional<std::string> MoneyLedger::walletProblem(const MoneySnapshot& now) const {
    std::int64_t balance = last_->wallet;
    // What the record held before each change: a set must only load it again.
    std::int64_t recordHeld = last_->recordWallet;
    for (const Entry& entry : frame_) {
        if (entry.change == Change::Paid && entry.amount < 0)
            return "a payment took " + coins(-entry.amount);
        if (entry.change == Change::Charged && entry.amount > 0)
            return "a charge gave " + coins(entry.amount);
        if (entry.change == Change::Set && entry.balance != recordHeld)
            return "the wallet was set to " + coins(entry.balance) + " while the record held " +
                   coins(recordHeld);
        balance += entry.amount;
        // A mismatch means the wallet moved unreported before this entry; entry.balance -
        // entry.amount is what it held just before it.
        if (balance != entry.balance)
            return "the wallet stood at " + coins(entry.balance - entry.amount) +
                   " before a change, not the " + coins(balance - entry.amount) + " accounted";
        recordHeld = entry.balance;
    }
    if (now.wallet != balance)
        return "the wallet moved from " + coins(last_->wallet) + " to " + coins(now.wallet) +
               " but the game accounted for " + coins(balance - last_->wallet);
    return std::nullopt;
}

std::optional<std::string> MoneyLedger::tableProblem(const MoneySnapshot& now) const {
    if (now.atTable)
        return std::nullopt;
    if (now.tableChips != 0)
        return "the record keeps " + coins(now.tableChips) + " of table chips off the table";
    if (last_->tableChips != 0 && !paidBackInFrame(last_->tableChips))
        return coins(last_->tableChips) + " of table chips left the table without coming back";
    return std::nullopt;
}

// One payment must match the whole sum: two payments of 50 do not bring back 100 chips.
bool MoneyLedger::paidBackInFrame(std::int64_t chips) const {
    for (const Entry& entry : frame_) {
        if (entry.change == Change::Paid && entry.amount == chips)
            return true;
    }
    return false;
}

// Adds to the last snapshot without settling anything, so the next endFrame() still checks the
// same entries.
std::int64_t MoneyLedger::pendingWallet() const {
    std::int64_t wallet = last_ ? last_->wallet : 0;
    for (const Entry& entry : frame_)
        wallet += entry.amount;
    return wallet;
}
