#pragma once

#include <cstdint>

#include "blackjack/BlackJackLogic.h"

// What one blackjack table's rules decide and another table's may decide otherwise:
// how a hand counts, the dealer's drawing rule and what a result pays. A round of
// blackjack plays under one of these.
class BlackJackRules {
  public:
    using Hand = BlackJackLogic::CardList;
    using Compare = BlackJackLogic::BlackJackCompareType;

    virtual ~BlackJackRules() = default;

    // The total a hand counts against 21.
    virtual int total(const Hand& hand) const = 0;
    virtual bool isNatural(const Hand& hand) const = 0;
    // Whether the dealer, on her turn, takes another card.
    virtual bool dealerDraws(const Hand& dealer) const = 0;
    // The result from the player's side, once both hands are played out.
    virtual Compare compare(const Hand& player, const Hand& dealer) const = 0;
    // The coins the wallet gets back for the stake, the stake included.
    virtual std::int64_t payout(Compare result, bool playerNatural, std::int64_t stake) const = 0;
};
