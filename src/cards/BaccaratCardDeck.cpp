/*
 * Builds a deck whose cards from ten to king have orderLevel 0 and deals two-card hands from it at
 * random.
 */
#include "cards/BaccaratCardDeck.h"

BaccaratCardDeck::BaccaratCardDeck() {
    initCards();
}

// Id 35 is a nine, 35 / 4 + 1 = 9; id 36 is the first ten.
std::unique_ptr<ICardDeck::Card> BaccaratCardDeck::createCard(int id) {
    // -4 / 4 + 1 is 0 because the division truncates toward zero.
    const int level = id < 36 ? id : -4;
    return std::make_unique<BaccaratCard>(id, level);
}

std::vector<BaccaratCardDeck::BaccaratCard*> BaccaratCardDeck::deal(RandomSource& random) {
    return dealCards<BaccaratCard>(DEAL_CARD_NUMBER,
                                   [&] { return shiftRandom<BaccaratCard>(random); });
}
