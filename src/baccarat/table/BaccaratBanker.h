#pragma once

#include "baccarat/table/BaccaratPlayer.h"

// The banker hand's seat: its third-card rule looks at the player hand's third card,
// and its third card ends the game.
class BaccaratBanker : public BaccaratPlayer {
  public:
    void OnCalculatorHitCard(const ICardDeck::Card* card) override;

  protected:
    void afterHitCard() override;
};
