#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "slots/rules/SlotBet.h"

// The stake a machine's controls pick: the stake per line from the machine's stake
// table and the paylines 1 to N, N from 1 to the machine's count. Both step round at
// their ends. It starts at the lowest stake on every line.
class SlotStake {
  public:
    SlotStake() = default;
    SlotStake(std::vector<std::int64_t> stakeTable, int maxLines);

    void StepBet(int by);
    void SelectMaxBet();
    // The stake at that place of the table; throws std::out_of_range outside it.
    void SelectBet(int index);
    void StepLines(int by);
    // Paylines 1 to count; throws std::out_of_range outside 1 to the machine's count.
    void SelectLines(int count);

    int BetIndex() const { return betIndex_; }
    std::int64_t BetInLine() const { return bet_.betInLine; }
    int LineCount() const { return static_cast<int>(bet_.lines.size()); }
    const std::vector<int>& Lines() const { return bet_.lines; }
    std::int64_t Total() const { return bet_.Total(); }
    const SlotBet& Bet() const { return bet_; }
    // The stake on every line at the highest stake per line.
    std::int64_t TopTotal() const;
    // The bet of that stake per line on paylines 1 to lines, when the machine offers it.
    std::optional<SlotBet> Offered(std::int64_t betInLine, int lines) const;

  private:
    std::vector<std::int64_t> stakeTable_;
    int maxLines_ = 0;
    int betIndex_ = 0;
    SlotBet bet_;
};
