#pragma once

#include <cstdint>
#include <vector>

#include "slots/rules/SlotFreeSpinAccount.h"
#include "slots/rules/SlotRule.h"

// Plays paid spins through the rules and the machine's free-spin accounting, as the
// machine would, without views or coins.
class SlotSimulation {
  public:
    struct Totals {
        std::int64_t spins = 0;
        std::int64_t freeSpins = 0;
        std::int64_t staked = 0;
        // Line wins of paid and free spins, jackpot lines left out.
        std::int64_t returned = 0;
        // Spins with a jackpot line, and the jackpot lines (each pays the whole jackpot).
        std::int64_t jackpots = 0;
        std::int64_t jackpotLines = 0;
    };

    // A chain of free spins longer than this is taken for a configuration whose free
    // spins never end (SlotConfigError).
    static constexpr std::int64_t MAX_FREE_SPIN_CHAIN = 1'000'000;

    SlotSimulation(SlotRule& rule, std::int64_t betMoneyInLine, std::vector<int> lines);

    // Plays this many paid spins and every free spin they win. Throws SlotConfigError
    // when the rules give no result.
    void Play(std::int64_t paidSpins);
    const Totals& totals() const { return totals_; }

  private:
    void PlayOne();

    SlotRule& rule_;
    std::int64_t betMoneyInLine_;
    std::vector<int> lines_;
    std::int64_t totalBet_;
    SlotFreeSpinAccount account_;
    SlotDataResult result_;
    Totals totals_;
};
