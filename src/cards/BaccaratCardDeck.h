#pragma once

#include <vector>

#include "cards/ICardDeck.h"

// The baccarat deck: ace 1, two to nine their value, ten and the faces 0.
class BaccaratCardDeck final : public ICardDeck {
  public:
    class BaccaratCard : public Card {
      public:
        using Card::Card;
    };

    static constexpr int DEAL_CARD_NUMBER = 2;

    BaccaratCardDeck();

    std::unique_ptr<Card> createCard(int id) override;

    // Two random cards; entries are null once the deck is empty.
    std::vector<BaccaratCard*> deal(RandomSource& random);
};
