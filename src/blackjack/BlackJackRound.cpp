/*
 * Carries one round from the player's turn through the dealer's to its end, and turn_ decides
 * which moves take effect. A deal resets the hands; hits, stands, doubles and a split then work on
 * the hand at onTurn_, and nextHand moves on to the second split hand, the dealer or the end. The
 * dealer doesn't play by herself: the caller hits or stands for her through the same methods.
 * Stakes are only recorded here, and settle turns them into a payout once the round is over.
 */
#include "blackjack/BlackJackRound.h"

#include <algorithm>

#include "base/MoneyArithmetic.h"
#include "cards/BlackJackCardDeck.h"

void BlackJackRound::deal(BlackJackCardDeck& deck, RandomSource& random, std::int64_t stake) {
    hands_.assign(1, PlayerHand{{}, stake, false});
    dealer_.clear();
    onTurn_ = 0;
    split_ = false;
    for (Hand* hand : {&hands_.front().cards, &dealer_}) {
        for (ICardDeck::Card* card : deck.deal(random)) {
            if (card)
                hand->push_back(card);
        }
    }
    // Without a peek a natural leaves the player on turn, and the dealer's own natural is first
    // acted on in nextHand.
    turn_ = Turn::PLAYER;
    if (rules_->dealerPeeks() && (dealerHasNatural() || playerHasNatural()))
        turn_ = Turn::OVER;
}

// Once the round is over this would give a player's hand, so hit checks isOver first.
BlackJackRound::Hand& BlackJackRound::handOnTurnCards() {
    return turn_ == Turn::DEALER ? dealer_ : hands_[static_cast<size_t>(onTurn_)].cards;
}

ICardDeck::Card* BlackJackRound::hit(BlackJackCardDeck& deck, RandomSource& random) {
    if (isOver())
        return nullptr;
    ICardDeck::Card* card = deck.shiftRandom(random);
    if (!card)
        return nullptr;
    Hand& hand = handOnTurnCards();
    hand.push_back(card);
    // Exactly 21 is no bust and keeps the turn: the caller must still stand.
    if (isBust(hand)) {
        if (turn_ == Turn::DEALER)
            turn_ = Turn::OVER;
        else
            nextHand(deck, random);
    }
    return card;
}

void BlackJackRound::stand(BlackJackCardDeck& deck, RandomSource& random) {
    if (turn_ == Turn::PLAYER)
        nextHand(deck, random);
    else
        turn_ = Turn::OVER;
}

void BlackJackRound::nextHand(BlackJackCardDeck& deck, RandomSource& random) {
    // onTurn_ stops at the last hand, so playerCards() stays valid during the dealer's turn and
    // after.
    if (onTurn_ + 1 < handCount()) {
        ++onTurn_;
        if (ICardDeck::Card* card = deck.shiftRandom(random))
            hands_[static_cast<size_t>(onTurn_)].cards.push_back(card);
        // The second ace hand is finished by its one card; the nested call finds no further hand
        // and ends the player's turn.
        if (splitAces())
            nextHand(deck, random);
        return;
    }
    turn_ = allBust() || dealerHasNatural() ? Turn::OVER : Turn::DEALER;
}

bool BlackJackRound::canDouble() const {
    return turn_ == Turn::PLAYER && rules_->canDouble(BlackJackHandSum::of(playerCards()), split_);
}

ICardDeck::Card* BlackJackRound::doubleDown(BlackJackCardDeck& deck, RandomSource& random) {
    if (!canDouble())
        return nullptr;
    PlayerHand& hand = hands_[static_cast<size_t>(onTurn_)];
    hand.stake = MoneyArithmetic::add(hand.stake, hand.stake);
    hand.doubled = true;
    // A bust on the first split hand moves onTurn_ from 0 to 1 with the turn still PLAYER; without
    // the saved index, the stand below would end the second hand unplayed.
    const int doubling = onTurn_;
    ICardDeck::Card* card = hit(deck, random);
    // A bust has already passed the turn on.
    if (turn_ == Turn::PLAYER && onTurn_ == doubling)
        stand(deck, random);
    return card;
}

bool BlackJackRound::canSplit() const {
    if (turn_ != Turn::PLAYER || split_)
        return false;
    const Hand& pair = playerCards();
    return pair.size() == 2 && pair[0] && pair[1] &&
           pair[0]->getOrderLevel() == pair[1]->getOrderLevel() &&
           rules_->canSplit(pair[0]->getOrderLevel());
}

void BlackJackRound::split(BlackJackCardDeck& deck, RandomSource& random) {
    if (!canSplit())
        return;
    split_ = true;
    // Copies the second card before pop_back removes it from the first hand.
    PlayerHand second{{hands_.front().cards.back()}, hands_.front().stake, false};
    hands_.front().cards.pop_back();
    hands_.push_back(std::move(second));
    if (ICardDeck::Card* card = deck.shiftRandom(random))
        hands_.front().cards.push_back(card);
    // For aces this call deals the second hand's card too and ends the player's turn.
    if (splitAces())
        nextHand(deck, random);
}

bool BlackJackRound::splitAces() const {
    return split_ && hands_.front().cards.front()->getOrderLevel() == BlackJackHandSum::kAce;
}

bool BlackJackRound::allBust() const {
    return std::all_of(hands_.begin(), hands_.end(),
                       [this](const PlayerHand& hand) { return isBust(hand.cards); });
}

bool BlackJackRound::isBust(const Hand& hand) const {
    return rules_->total(hand) > BlackJackRules::kMostPoints;
}

std::int64_t BlackJackRound::stake() const {
    std::int64_t total = 0;
    for (const PlayerHand& hand : hands_)
        total = MoneyArithmetic::add(total, hand.stake);
    return total;
}

bool BlackJackRound::doubled() const {
    return std::any_of(hands_.begin(), hands_.end(),
                       [](const PlayerHand& hand) { return hand.doubled; });
}

BlackJackRound::Settlement BlackJackRound::settle() const {
    // An unfinished round gives LOSS, no payout and no hands, which is not a real result.
    if (!isOver())
        return {};
    Settlement settlement;
    const BlackJackHandSum dealer = BlackJackHandSum::of(dealer_);
    // One flag serves every hand, since after a split it is false for both.
    const bool natural = playerHasNatural();
    for (const PlayerHand& hand : hands_) {
        const Compare result = rules_->compare(BlackJackHandSum::of(hand.cards), natural, dealer);
        settlement.hands.push_back(result);
        settlement.payout =
            MoneyArithmetic::add(settlement.payout, rules_->payout(result, natural, hand.stake));
    }
    // The round's result compares sums, not hands: two stakes of 10 with 20 paid back in all is a
    // DRAW, even if one hand won and the other lost.
    const std::int64_t staked = stake();
    settlement.result = settlement.payout > staked    ? Compare::WIN
                        : settlement.payout == staked ? Compare::DRAW
                                                      : Compare::LOSS;
    return settlement;
}
