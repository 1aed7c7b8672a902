#pragma once

#include <cstdint>

#include "slots/rules/SlotMemoryWallet.h"
#include "slots/rules/SlotRule.h"
#include "slots/rules/SlotSession.h"
#include "slots/rules/SlotStake.h"

// Plays paid spins and the free spins they win through a slot session, as the machine
// would, with a wallet that never runs short and no views or saves.
class SlotSimulation {
  public:
    struct Totals {
        std::int64_t spins = 0;
        std::int64_t freeSpins = 0;
        std::int64_t staked = 0;
        // Line wins of paid and free spins, jackpot lines left out.
        std::int64_t returned = 0;
        // Spins with a jackpot line, and the jackpot lines (a spin wins the jackpot once).
        std::int64_t jackpots = 0;
        std::int64_t jackpotLines = 0;
    };

    // A chain of free spins longer than this is taken for a configuration whose free
    // spins never end (SlotConfigError).
    static constexpr std::int64_t MAX_FREE_SPIN_CHAIN = 1'000'000;

    // The rule draws from its own random source.
    SlotSimulation(SlotRule rule, SlotStake stake);

    // Plays this many paid spins and every free spin they win. Throws SlotConfigError
    // when the rules give no result.
    void Play(std::int64_t paidSpins);
    const Totals& totals() const { return totals_; }

  private:
    void PlayOne();

    SlotMemoryWallet wallet_;
    SlotSession session_;
    Totals totals_;
};
