/*
 * Decides whether each baccarat hand takes a third card. The decision methods compute and log the
 * point, then hand it to the plain rules, which other code can call without logging.
 */
#include "baccarat/BaccaratHitRule.h"

#include "base/RuleLog.h"

BaccaratHitRule::Decision BaccaratHitRule::playerDecision(const BaccaratLogic::CardList& hand) {
    const int point = BaccaratLogic::getPoint(hand);
    RuleLog::debug("PLAYER: POINT: " + std::to_string(point));
    return {point, playerHits(hand.size(), point)};
}

bool BaccaratHitRule::playerHits(size_t cardCount, int playerPoint) {
    // The card count stops a hand that already holds three cards from drawing again.
    return cardCount == 2 && playerPoint < 6;
}

BaccaratHitRule::Decision BaccaratHitRule::bankerDecision(const BaccaratLogic::CardList& hand,
                                                          const ICardDeck::Card* playerThirdCard) {
    const int point = BaccaratLogic::getPoint(hand);
    RuleLog::debug("BANKER: POINT: " + std::to_string(point));
    return {point, bankerHits(point, playerThirdCard)};
}

// Takes no card count, so it must be asked while the banker still holds two cards.
bool BaccaratHitRule::bankerHits(int bankerPoint, const ICardDeck::Card* playerThirdCard) {
    if (bankerPoint <= 2) {
        return true;
    }
    if (bankerPoint >= 7) {
        return false;
    }
    // With the player hand standing the banker draws on 3 to 6, 6 included.
    if (!playerThirdCard) {
        return true;
    }
    const int v = playerThirdCard->getOrderLevel();
    // Totals 3 to 6 remain here, with 6 as the default. A banker on 5 draws against a third card
    // of 4 but stands against a 3.
    switch (bankerPoint) {
        case 3:
            return v != 8;
        case 4:
            return v >= 2 && v <= 7;
        case 5:
            return v >= 4 && v <= 7;
        default:
            return v == 6 || v == 7;
    }
}
