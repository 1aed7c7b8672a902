/*
 * Sets a cash table's stakes and limits once and clears its per-hand counters. reset() has to run
 * before a hand, since the constructor leaves raiseDistance and chipBetReach at 0.
 */
#include "poker/rules/PokerLogic.h"

#include <algorithm>

#include "poker/rules/PokerTable.h"

PokerLogic::PokerLogic(float timeOut, std::int64_t minStake, std::int64_t maxStake,
                       std::int64_t minChip, std::int64_t maxChip, std::int64_t defaultChip,
                       RandomSource& random)
    : minStake(minStake),
      maxStake(maxStake),
      minChip(minChip),
      maxChip(maxChip),
      defaultChip(defaultChip),
      minRaise(maxStake),
      maxRaise(maxChip),
      timeOut(timeOut),
      deadlerPos(random.range(0, 9)) {}

// A small blind of 100 gives a big blind of 200, minChip 1000 and maxChip 100000.
PokerLogic PokerLogic::forBuyIn(std::int64_t buyIn, float timeOut, RandomSource& random) {
    const std::int64_t smallBlind = PokerTable::CalculatorRoom(buyIn);
    const std::int64_t defaultChip =
        buyIn > 0 ? std::min(buyIn, PokerTable::kMaxSeatChips) : PokerTable::rooms[0];
    return PokerLogic(timeOut, smallBlind, 2 * smallBlind, 10 * smallBlind, 1000 * smallBlind,
                      defaultChip, random);
}

void PokerLogic::reset() {
    // isFastEnd() holds until the players are counted in again. The dealer fields are untouched
    // and carry over.
    numPlayingPlayer = 0;
    roundIndex = 0;
    allInCount = 0;
    raiseDistance = maxStake;
    chipBetReach = maxStake;
}
