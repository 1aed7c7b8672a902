#pragma once

#include <string>
#include <vector>

#include "blackjack/BlackJackHandSum.h"
#include "cards/ICardDeck.h"

// The house blackjack table's rules over cards of the blackjack deck. An ace counts 1
// in every total a rule uses; only ace plus a ten-valued card as the whole hand is
// special.
class BlackJackLogic {
  public:
    // From the player's side.
    enum class BlackJackCompareType : int { WIN = 1, DRAW = 0, LOSS = -1 };

    using CardList = std::vector<ICardDeck::Card*>;

    // Any ace in the hand.
    static bool isAce(const CardList& cards);
    // A natural: exactly two cards, an ace and a ten, jack, queen or king.
    static bool checkBlackJack(const CardList& cards);
    // 21 for a natural, else the sum of the card values with aces as 1.
    static int getPoint(const CardList& cards);
    static int pointOf(const BlackJackHandSum& hand);
    // The total shown beside a hand: the one the rules count, so an ace and a seven
    // show 8, never "18/8", which would offer an eleven this table does not have.
    static std::string getPointToString(const CardList& cards);
    static std::string pointText(const BlackJackHandSum& hand);
    static BlackJackCompareType compareCard(const CardList& player, const CardList& dealer);
    static BlackJackCompareType compareSums(const BlackJackHandSum& player,
                                            const BlackJackHandSum& dealer);
};
