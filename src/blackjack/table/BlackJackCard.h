#pragma once

#include "table/ICard.h"

// A card of a blackjack hand.
class BlackJackCard : public ICard {
  public:
    // After delay the card turns over to the face of id.
    void OnFlipCard(int cardId, float delay) { FlipTo(cardId, delay); }
    // Face down again.
    void OnReset() { ShowBack(); }
};
