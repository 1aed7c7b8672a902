#include "blackjack/BlackJackRound.h"

#include "base/MoneyArithmetic.h"
#include "cards/BlackJackCardDeck.h"

namespace {

constexpr int kMostPoints = 21;

}  // namespace

void BlackJackRound::deal(BlackJackCardDeck& deck, RandomSource& random, std::int64_t stake) {
    player_.clear();
    dealer_.clear();
    for (Hand* hand : {&player_, &dealer_}) {
        for (ICardDeck::Card* card : deck.deal(random)) {
            if (card)
                hand->push_back(card);
        }
    }
    stake_ = stake;
    doubled_ = false;
    turn_ = Turn::PLAYER;
}

ICardDeck::Card* BlackJackRound::hit(BlackJackCardDeck& deck, RandomSource& random) {
    if (isOver())
        return nullptr;
    ICardDeck::Card* card = deck.shiftRandom(random);
    if (!card)
        return nullptr;
    Hand& hand = handOnTurn();
    hand.push_back(card);
    if (isBust(hand))
        turn_ = Turn::OVER;
    return card;
}

void BlackJackRound::stand() {
    if (turn_ == Turn::PLAYER && !dealerHasNatural())
        turn_ = Turn::DEALER;
    else
        turn_ = Turn::OVER;
}

ICardDeck::Card* BlackJackRound::doubleDown(BlackJackCardDeck& deck, RandomSource& random) {
    if (!canDouble())
        return nullptr;
    stake_ = MoneyArithmetic::add(stake_, stake_);
    doubled_ = true;
    ICardDeck::Card* card = hit(deck, random);
    if (!isOver())
        stand();
    return card;
}

bool BlackJackRound::isBust(const Hand& hand) const {
    return rules_->total(hand) > kMostPoints;
}

BlackJackRound::Settlement BlackJackRound::settle() const {
    if (!isOver())
        return {};
    const Compare result = rules_->compare(player_, dealer_);
    return {result, rules_->payout(result, playerHasNatural(), stake_)};
}
