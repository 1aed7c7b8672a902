/*
 * Plays each paid spin to the end of its free-spin chain before the next one starts. The account
 * links the spins: PlayOne feeds it each result, and Play takes free spins from it until none is
 * left, so only paid spins add to staked.
 */
#include "slots/rules/SlotSimulation.h"

#include "slots/rules/SlotConfigError.h"

// lines_ must stay declared before totalBet_, which reads its size; 10 a line on 20 lines stakes
// 200.
SlotSimulation::SlotSimulation(SlotRule& rule, std::int64_t betMoneyInLine, std::vector<int> lines)
    : rule_(rule),
      betMoneyInLine_(betMoneyInLine),
      lines_(std::move(lines)),
      totalBet_(betMoneyInLine * static_cast<std::int64_t>(lines_.size())) {}

void SlotSimulation::Play(std::int64_t paidSpins) {
    for (std::int64_t spin = 0; spin < paidSpins; ++spin) {
        ++totals_.spins;
        totals_.staked += totalBet_;
        PlayOne();
        std::int64_t chain = 0;
        while (account_.TakeFreeSpin()) {
            if (++chain > MAX_FREE_SPIN_CHAIN) {
                throw SlotConfigError("free spins keep winning free spins without end");
            }
            ++totals_.freeSpins;
            PlayOne();
        }
    }
}

void SlotSimulation::PlayOne() {
    if (!rule_.OnSpin(betMoneyInLine_, lines_, result_)) {
        throw SlotConfigError("the rules gave no result for a spin");
    }
    for (const LineWin& line : result_.lines) {
        if (line.jackpot) {
            ++totals_.jackpotLines;
        } else {
            totals_.returned += line.moneyWin;
        }
    }
    if (result_.winType == WinType::JACKPOT) {
        ++totals_.jackpots;
    }
    account_.Award(result_);
}
