/*
 * Runs a slot session spin by spin and sums the outcomes in totals_, with PlayOne shared by paid
 * and free spins so that both feed the same win counters.
 */
#include "slots/rules/SlotSimulation.h"

#include <utility>

#include "slots/rules/SlotConfigError.h"

SlotSimulation::SlotSimulation(SlotRule rule, SlotStake stake)
    : session_(std::move(rule), std::move(stake), wallet_) {}

void SlotSimulation::Play(std::int64_t paidSpins) {
    for (std::int64_t spin = 0; spin < paidSpins; ++spin) {
        ++totals_.spins;
        PlayOne();
        std::int64_t chain = 0;
        // Remaining is read again after each free spin, so free spins won on the way lengthen the
        // chain; the count restarts with the next paid spin.
        while (session_.FreeSpins().Remaining() > 0) {
            if (++chain > MAX_FREE_SPIN_CHAIN) {
                throw SlotConfigError("free spins keep winning free spins without end");
            }
            ++totals_.freeSpins;
            PlayOne();
        }
    }
    totals_.staked = wallet_.Staked();
}

void SlotSimulation::PlayOne() {
    if (session_.StartSpin() != SlotSession::SpinStart::Started) {
        throw SlotConfigError("the rules gave no result for a spin");
    }
    // Read before FinishSpin, as the reference points into the session.
    const SlotDataResult& result = *session_.Result();
    for (const LineWin& line : result.lines) {
        if (line.jackpot) {
            ++totals_.jackpotLines;
        } else {
            totals_.returned += line.moneyWin;
        }
    }
    if (result.winType == WinType::JACKPOT) {
        ++totals_.jackpots;
    }
    session_.FinishSpin();
    session_.ApplyWinEffects();
}
