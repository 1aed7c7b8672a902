#include "blackjack/BlackJackLogic.h"

#include <algorithm>

#include "base/RuleLog.h"

namespace {

constexpr int BLACKJACK = 21;
// Ids 36 and up are the ten, jack, queen and king of each suit.
constexpr int FIRST_TEN_ID = 36;
constexpr int LAST_ACE_ID = 3;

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
    const int point = cards.size() < 3 && checkBlackJack(cards) ? BLACKJACK : sumOrderLevel(cards);
    RuleLog::debug("POINT: " + std::to_string(point));
    return point;
}

std::string BlackJackLogic::getPointToString(const CardList& cards) {
    const int sum = sumOrderLevel(cards);
    if (cards.size() < 3 && checkBlackJack(cards)) {
        return std::to_string(BLACKJACK);
    }
    return std::to_string(sum);
}

BlackJackLogic::BlackJackCompareType BlackJackLogic::compareCard(const CardList& player,
                                                                 const CardList& dealer) {
    const bool playerNatural = checkBlackJack(player);
    const bool dealerNatural = checkBlackJack(dealer);
    if (playerNatural) {
        return dealerNatural ? BlackJackCompareType::DRAW : BlackJackCompareType::WIN;
    }
    if (dealerNatural) {
        return BlackJackCompareType::LOSS;
    }
    const int a = getPoint(player);
    const int b = getPoint(dealer);
    if (a > BLACKJACK) {
        // Both over 21 is a draw.
        return b > BLACKJACK ? BlackJackCompareType::DRAW : BlackJackCompareType::LOSS;
    }
    if (a > b || b > BLACKJACK) {
        return BlackJackCompareType::WIN;
    }
    return a == b ? BlackJackCompareType::DRAW : BlackJackCompareType::LOSS;
}

int BlackJackLogic::sumOrderLevel(const CardList& cards) {
    int sum = 0;
    for (const ICardDeck::Card* card : cards) {
        if (card) {
            sum += card->getOrderLevel();
        }
    }
    return sum;
}
