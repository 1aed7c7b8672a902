#pragma once

#include <cstdint>

#include "base/RandomSource.h"

// The betting state of one cash table: its stakes and the counters of the hand in play.
class PokerLogic {
  public:
    static constexpr int NUM_COMMUNITY_CARD = 5;
    // roundIndex once the river's betting is over.
    static constexpr int ROUND_DONE = 4;

    // The dealer position starts anywhere in [0, 9): the first hand's dealer is the first
    // player who can act after it.
    PokerLogic(float timeOut, std::int64_t minStake, std::int64_t maxStake, std::int64_t minChip,
               std::int64_t maxChip, std::int64_t defaultChip, RandomSource& random);

    // Stakes of a cash table for one buy-in: small blind from CalculatorRoom, big blind
    // twice that, the round cap 1000 small blinds.
    static PokerLogic forBuyIn(std::int64_t buyIn, float timeOut, RandomSource& random);

    // Clears the hand counters; the amount to match starts at the big blind.
    void reset();
    void addNewAllIn() { ++allInCount; }
    void removeFoldPlayer() { --numPlayingPlayer; }
    // Only one player is left in the hand.
    bool isFastEnd() const { return numPlayingPlayer < 2; }
    // No more betting: after the river, or fewer than two players can still act.
    bool isFinishMatch() const {
        return roundIndex == ROUND_DONE || numPlayingPlayer - allInCount < 2;
    }

    std::int64_t minStake;
    std::int64_t maxStake;
    std::int64_t minChip;
    std::int64_t maxChip;
    std::int64_t defaultChip;
    std::int64_t minRaise;
    // The most one player may have in front of him in one betting round.
    std::int64_t maxRaise;
    std::int64_t raiseDistance = 0;
    float timeOut;
    // The highest round total of one player: what the others have to match.
    std::int64_t chipBetReach = 0;
    int deadlerPos;
    int dealerPlayerId = -1;
    int sbPlayerId = -1;
    int bbPlayerId = -1;
    int numPlayingPlayer = 0;
    int roundIndex = 0;
    int allInCount = 0;
};
