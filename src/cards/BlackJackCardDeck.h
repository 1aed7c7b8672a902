#pragma once

#include <vector>

#include "cards/ICardDeck.h"

// The blackjack deck: ace 1, pip cards their value, ten and the faces 10.
class BlackJackCardDeck final : public ICardDeck {
  public:
    class BlackJackCard : public Card {
      public:
        using Card::Card;
    };

    static constexpr int DEAL_CARD_NUMBER = 2;

    BlackJackCardDeck();

    std::unique_ptr<Card> createCard(int id) override;

    // Two random cards; entries are null once the deck is empty.
    std::vector<BlackJackCard*> deal(RandomSource& random);
};
