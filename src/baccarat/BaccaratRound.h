#pragma once

#include "baccarat/BaccaratLogic.h"

// What one finished game of baccarat decided, as far as the bets care: both final
// points and whether each hand's first two cards share a rank.
struct BaccaratRound {
    int playerPoint = 0;
    int bankerPoint = 0;
    bool playerPair = false;
    bool bankerPair = false;

    // From the two hands as dealt (two or three cards each).
    static BaccaratRound of(const BaccaratLogic::CardList& player,
                            const BaccaratLogic::CardList& banker);

    BaccaratLogic::BaccaratCompareType result() const {
        return BaccaratLogic::compaireWin(playerPoint, bankerPoint);
    }
};
