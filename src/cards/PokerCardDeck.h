#pragma once

#include <vector>

#include "cards/ICardDeck.h"

// The poker deck: the ace ranks above the king (orderLevel 14).
class PokerCardDeck final : public ICardDeck {
  public:
    class PokerCard : public Card {
      public:
        using Card::Card;
    };

    static constexpr int DEAL_CARD_NUMBER = 2;

    PokerCardDeck();

    std::unique_ptr<Card> createCard(int id) override;

    // Two random cards; entries are null once the deck is empty.
    std::vector<PokerCard*> deal(RandomSource& random);
    // Two random cards with orderLevel >= level each.
    std::vector<PokerCard*> dealBiger(int level, RandomSource& random);
    // Two random cards with orderLevel <= level each.
    std::vector<PokerCard*> dealSmaller(int level, RandomSource& random);
};
