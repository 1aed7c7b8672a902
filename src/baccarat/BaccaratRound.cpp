/*
 * Reduces two hands to their points and pair flags; a hand with under two cards, or a null among
 * the first two, counts as no pair.
 */
#include "baccarat/BaccaratRound.h"

namespace {

bool firstTwoPair(const BaccaratLogic::CardList& hand) {
    return hand.size() >= 2 && hand[0] && hand[1] && hand[0]->getOrder() == hand[1]->getOrder();
}

}  // namespace

BaccaratRound BaccaratRound::of(const BaccaratLogic::CardList& player,
                                const BaccaratLogic::CardList& banker) {
    return {BaccaratLogic::getPoint(player), BaccaratLogic::getPoint(banker), firstTwoPair(player),
            firstTwoPair(banker)};
}
