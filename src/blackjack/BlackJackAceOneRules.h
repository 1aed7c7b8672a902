#pragma once

#include "blackjack/BlackJackRules.h"

// The rules of the house blackjack table: an ace counts one and only ace plus a
// ten-valued card as the whole hand makes 21; the dealer draws below 18 and does not
// peek; a win, natural or not, pays even money and both hands over 21 push; the player
// may double with any number of cards and never splits.
class BlackJackAceOneRules final : public BlackJackRules {
  public:
    using BlackJackRules::compare;
    using BlackJackRules::dealerDraws;
    using BlackJackRules::total;

    // The dealer draws below this total and stands on it.
    static constexpr int kDealerStandsOn = 18;

    int total(const BlackJackHandSum& hand) const override;
    std::string totalText(const BlackJackHandSum& hand) const override;
    bool dealerDraws(const BlackJackHandSum& dealer) const override;
    Compare compare(const BlackJackHandSum& player, bool playerNatural,
                    const BlackJackHandSum& dealer) const override;
    std::int64_t payout(Compare result, bool playerNatural, std::int64_t stake) const override;
    bool dealerPeeks() const override { return false; }
    bool canDouble(const BlackJackHandSum&, bool) const override { return true; }
    bool canSplit(int) const override { return false; }
};
