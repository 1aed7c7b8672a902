#pragma once

#include "blackjack/BlackJackRules.h"

// The rules of the blackjack table in the lobby: an ace counts one and only ace plus a
// ten-valued card as the whole hand makes 21; the dealer draws below 18; a win, natural
// or not, pays even money and both hands over 21 push.
class BlackJackAceOneRules final : public BlackJackRules {
  public:
    // The dealer draws below this total and stands on it.
    static constexpr int kDealerStandsOn = 18;

    int total(const Hand& hand) const override;
    bool isNatural(const Hand& hand) const override;
    bool dealerDraws(const Hand& dealer) const override;
    Compare compare(const Hand& player, const Hand& dealer) const override;
    std::int64_t payout(Compare result, bool playerNatural, std::int64_t stake) const override;
};
