/*
 * Folds a list of cards into one sum, card by card, skipping null entries.
 */
#include "blackjack/BlackJackHandSum.h"

BlackJackHandSum BlackJackHandSum::of(const std::vector<ICardDeck::Card*>& hand) {
    BlackJackHandSum sum;
    for (const ICardDeck::Card* card : hand) {
        if (card)
            sum = sum.plus(card->getOrderLevel());
    }
    return sum;
}
