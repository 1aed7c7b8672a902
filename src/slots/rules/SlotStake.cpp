/*
 * Keeps a bet made of one entry of the stake table and the paylines 1 to N. The step methods wrap
 * an index and hand it to SelectBet or SelectLines, which write the bet. The table is taken as
 * sorted ascending: its front is the lowest stake, its back the highest.
 */
#include "slots/rules/SlotStake.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// value + by, wrapped into 0 .. count - 1.
int wrapped(int value, int by, int count) {
    // The second modulo brings a negative remainder back: 0 stepped by -1 with count 5 gives -1,
    // then 4. count must be above 0, which both callers check first.
    return ((value + by) % count + count) % count;
}

}  // namespace

SlotStake::SlotStake(std::vector<std::int64_t> stakeTable, int maxLines)
    : stakeTable_(std::move(stakeTable)), maxLines_(maxLines) {
    bet_.betInLine = stakeTable_.empty() ? 0 : stakeTable_.front();
    if (maxLines_ > 0) {
        SelectLines(maxLines_);
    }
}

void SlotStake::StepBet(int by) {
    if (stakeTable_.empty()) {
        return;
    }
    SelectBet(wrapped(betIndex_, by, static_cast<int>(stakeTable_.size())));
}

void SlotStake::SelectMaxBet() {
    if (!stakeTable_.empty()) {
        SelectBet(static_cast<int>(stakeTable_.size()) - 1);
    }
}

void SlotStake::SelectBet(int index) {
    // at() throws before anything is changed, so a bad index leaves the old choice whole.
    bet_.betInLine = stakeTable_.at(static_cast<std::size_t>(index));
    betIndex_ = index;
}

void SlotStake::StepLines(int by) {
    if (maxLines_ <= 0) {
        return;
    }
    // Lines count from 1 and wrapped from 0, hence the shift: 20 of 20 stepped by 1 gives 0, then
    // 1 line.
    SelectLines(wrapped(LineCount() - 1, by, maxLines_) + 1);
}

void SlotStake::SelectLines(int count) {
    if (count < 1 || count > maxLines_) {
        throw std::out_of_range("a machine of " + std::to_string(maxLines_) +
                                " lines cannot play " + std::to_string(count));
    }
    bet_.lines.clear();
    for (int id = 1; id <= count; ++id) {
        bet_.lines.push_back(id);
    }
}

std::int64_t SlotStake::TopTotal() const {
    return stakeTable_.empty() ? 0 : stakeTable_.back() * maxLines_;
}

std::optional<SlotBet> SlotStake::Offered(std::int64_t betInLine, int lines) const {
    if (lines < 1 || lines > maxLines_ ||
        std::find(stakeTable_.begin(), stakeTable_.end(), betInLine) == stakeTable_.end()) {
        return std::nullopt;
    }
    SlotBet bet{betInLine, {}};
    for (int id = 1; id <= lines; ++id) {
        bet.lines.push_back(id);
    }
    return bet;
}
