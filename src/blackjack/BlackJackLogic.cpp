/*
 * Counts and compares hands for a table where an ace is worth one, except that an ace and a
 * ten-valued card alone make 21. The methods for points, text and comparison reduce card lists to
 * a BlackJackHandSum and leave the decision to their sum versions, so both kinds of caller get the
 * same answer. isAce and checkBlackJack look at card ids instead.
 */
#include "blackjack/BlackJackLogic.h"

#include <algorithm>

#include "base/RuleLog.h"

namespace {

constexpr int BLACKJACK = 21;
// Ids 36 and up are the ten, jack, queen and king of each suit.
constexpr int FIRST_TEN_ID = 36;
constexpr int LAST_ACE_ID = 3;

// Null entries never match, though they still count towards the list size that checkBlackJack
// tests.
bool any(const BlackJackLogic::CardList& cards, bool (*test)(const ICardDeck::Card&)) {
    return std::any_of(cards.begin(), cards.end(),
                       [test](const ICardDeck::Card* card) { return card && test(*card); });
}

}  // namespace

bool BlackJackLogic::isAce(const CardList& cards) {
    return any(cards, [](const ICardDeck::Card& card) { return card.getId() <= LAST_ACE_ID; });
}

bool BlackJackLogic::checkBlackJack(const CardList& cards) {
    return cards.size() == 2 && isAce(cards) &&
           any(cards, [](const ICardDeck::Card& card) { return card.getId() >= FIRST_TEN_ID; });
}

int BlackJackLogic::getPoint(const CardList& cards) {
    const int point = pointOf(BlackJackHandSum::of(cards));
    RuleLog::debug("POINT: " + std::to_string(point));
    return point;
}

int BlackJackLogic::pointOf(const BlackJackHandSum& hand) {
    // Ace and king have a hard sum of 11 and count 21; ace, four and six also sum to 11 and stay
    // there.
    return hand.isAceAndTen() ? BLACKJACK : hand.hard;
}

std::string BlackJackLogic::getPointToString(const CardList& cards) {
    return pointText(BlackJackHandSum::of(cards));
}

// Fewer than three cards holding an ace show both ways of counting it (an ace and a
// seven read 18/8), though the house counts the ace as one; a natural reads 21.
std::string BlackJackLogic::pointText(const BlackJackHandSum& hand) {
    // Has to come before the next test, which would show this hand as 21/11.
    if (hand.cards < 3 && hand.isAceAndTen())
        return std::to_string(BLACKJACK);
    // A lone ace reads 11/1 and a pair of aces 12/2.
    if (hand.cards < 3 && hand.ace)
        return std::to_string(hand.hard + 10) + "/" + std::to_string(hand.hard);
    return std::to_string(hand.hard);
}

BlackJackLogic::BlackJackCompareType BlackJackLogic::compareCard(const CardList& player,
                                                                 const CardList& dealer) {
    return compareSums(BlackJackHandSum::of(player), BlackJackHandSum::of(dealer));
}

BlackJackLogic::BlackJackCompareType BlackJackLogic::compareSums(const BlackJackHandSum& player,
                                                                 const BlackJackHandSum& dealer) {
    const bool playerNatural = player.isAceAndTen();
    const bool dealerNatural = dealer.isAceAndTen();
    // Naturals are settled before points are compared, since a 21 from three or more cards has the
    // same points but loses to a natural.
    if (playerNatural) {
        return dealerNatural ? BlackJackCompareType::DRAW : BlackJackCompareType::WIN;
    }
    if (dealerNatural) {
        return BlackJackCompareType::LOSS;
    }
    const int a = pointOf(player);
    const int b = pointOf(dealer);
    if (a > BLACKJACK) {
        // Both over 21 is a draw.
        return b > BLACKJACK ? BlackJackCompareType::DRAW : BlackJackCompareType::LOSS;
    }
    // The player is at 21 or less from here on, so a dealer over 21 loses: 15 beats 24.
    if (a > b || b > BLACKJACK) {
        return BlackJackCompareType::WIN;
    }
    return a == b ? BlackJackCompareType::DRAW : BlackJackCompareType::LOSS;
}
