#pragma once

#include "baccarat/BaccaratLogic.h"

// The third-card rules of the two baccarat hands. The coup asks them once each hand has
// its two cards: deal one more card, or pass on.
class BaccaratHitRule {
  public:
    struct Decision {
        int totalPoint;  // the hand's point before any third card
        bool hitCard;    // whether the hand takes a third card
    };

    // The player hand draws with two cards and a total below 6.
    static Decision playerDecision(const BaccaratLogic::CardList& hand);
    // The player's rule alone, for the number of cards held and their point.
    static bool playerHits(size_t cardCount, int playerPoint);
    // The banker hand's decision; playerThirdCard is null when the player hand stood.
    static Decision bankerDecision(const BaccaratLogic::CardList& hand,
                                   const ICardDeck::Card* playerThirdCard);
    // The banker's rule alone, for a banker total and the player hand's third card.
    static bool bankerHits(int bankerPoint, const ICardDeck::Card* playerThirdCard);
};
