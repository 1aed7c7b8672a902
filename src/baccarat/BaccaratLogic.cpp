/*
 * Adds up card values and compares the totals; null entries are skipped, an empty hand is 0, and 7
 * with 8 gives 15, so 5.
 */
#include "baccarat/BaccaratLogic.h"

int BaccaratLogic::getPoint(const CardList& cards) {
    int sum = 0;
    for (const ICardDeck::Card* card : cards) {
        if (card) {
            sum += card->getOrderLevel();
        }
    }
    return sum % 10;
}

BaccaratLogic::BaccaratCompareType BaccaratLogic::compaireWin(int playerPoint, int bankerPoint) {
    if (playerPoint > bankerPoint) {
        return BaccaratCompareType::WIN;
    }
    return playerPoint < bankerPoint ? BaccaratCompareType::LOSS : BaccaratCompareType::DRAW;
}
