#include "cards/BlackJackCardDeck.h"

BlackJackCardDeck::BlackJackCardDeck() {
    initCards();
}

std::unique_ptr<ICardDeck::Card> BlackJackCardDeck::createCard(int id) {
    // Every card from the ten up takes the ten's level, so all of them are worth 10.
    const int level = id < 40 ? id : 36;
    return std::make_unique<BlackJackCard>(id, level);
}

std::vector<BlackJackCardDeck::BlackJackCard*> BlackJackCardDeck::deal(RandomSource& random) {
    return dealCards<BlackJackCard>(DEAL_CARD_NUMBER,
                                    [&] { return shiftRandom<BlackJackCard>(random); });
}
