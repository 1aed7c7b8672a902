/*
 * Builds a deck with aces high and deals two-card hands, optionally bounded by orderLevel. Dealt
 * cards stay out until reset(), so successive hands never share a card.
 */
#include "cards/PokerCardDeck.h"

PokerCardDeck::PokerCardDeck() {
    initCards();
}

// Id 3 gets level 55 and 55 / 4 + 1 = 14; its order stays 1, so isAce() still holds.
std::unique_ptr<ICardDeck::Card> PokerCardDeck::createCard(int id) {
    // Lifting the aces past the kings makes their orderLevel 14.
    const int level = id < 4 ? id + 52 : id;
    return std::make_unique<PokerCard>(id, level);
}

std::vector<PokerCardDeck::PokerCard*> PokerCardDeck::deal(RandomSource& random) {
    return dealCards<PokerCard>(DEAL_CARD_NUMBER, [&] { return shiftRandom<PokerCard>(random); });
}

// If one card is left inside the bound, the second entry is null.
std::vector<PokerCardDeck::PokerCard*> PokerCardDeck::dealBiger(int level, RandomSource& random) {
    return dealCards<PokerCard>(DEAL_CARD_NUMBER,
                                [&] { return shiftRandomBiger<PokerCard>(level, random); });
}

std::vector<PokerCardDeck::PokerCard*> PokerCardDeck::dealSmaller(int level, RandomSource& random) {
    return dealCards<PokerCard>(DEAL_CARD_NUMBER,
                                [&] { return shiftRandomSmaller<PokerCard>(level, random); });
}
