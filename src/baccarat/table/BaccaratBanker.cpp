/*
 * Applies the banker's rule to its own hand and the player's third card, null when none was drawn;
 * whether it draws or stands, its turn leads to the game's end.
 */
#include "baccarat/table/BaccaratBanker.h"

#include "baccarat/BaccaratHitRule.h"
#include "baccarat/table/BaccaratGame.h"

void BaccaratBanker::OnCalculatorHitCard(const ICardDeck::Card* card) {
    const auto decision = BaccaratHitRule::bankerDecision(listCard, card);
    totalPoint = decision.totalPoint;
    if (!game)
        return;
    if (decision.hitCard)
        game->OnHitCard(this);
    else
        game->onNormalEndGame();
}

void BaccaratBanker::afterHitCard() {
    if (game)
        game->onNormalEndGame();
}
