/*
 * Decides totals, dealer draws, results and payouts for the classic table, working on hand sums
 * alone. isSoft is the base: total and totalText build on it, and the dealer's rule and the
 * comparison build on total. The only state is the table's options.
 */
#include "blackjack/BlackJackClassicRules.h"

#include "base/MoneyArithmetic.h"

bool BlackJackClassicRules::isSoft(const BlackJackHandSum& hand) {
    // Ace and six have a hard sum of 7, and 17 still fits, so the hand is soft; a nine more makes
    // 16, and 26 does not fit.
    return hand.ace && hand.hard + kSoftBonus <= kMostPoints;
}

int BlackJackClassicRules::total(const BlackJackHandSum& hand) const {
    return isSoft(hand) ? hand.hard + kSoftBonus : hand.hard;
}

std::string BlackJackClassicRules::totalText(const BlackJackHandSum& hand) const {
    const int counted = total(hand);
    if (isSoft(hand) && counted < kMostPoints)
        return std::to_string(counted) + "/" + std::to_string(hand.hard);
    return std::to_string(counted);
}

bool BlackJackClassicRules::dealerDraws(const BlackJackHandSum& dealer) const {
    const int counted = total(dealer);
    if (counted == kDealerStandsOn)
        return options_.dealerHitsSoft17 && isSoft(dealer);
    return counted < kDealerStandsOn;
}

BlackJackRules::Compare BlackJackClassicRules::compare(const BlackJackHandSum& player,
                                                       bool playerNatural,
                                                       const BlackJackHandSum& dealer) const {
    // This comes first, so a player over 21 loses even when the dealer is over too.
    if (isBust(player))
        return Compare::LOSS;
    const bool dealerNatural = isNatural(dealer);
    // Naturals are settled before totals, because a 21 from three cards would otherwise tie with
    // one.
    if (playerNatural || dealerNatural) {
        if (playerNatural == dealerNatural)
            return Compare::DRAW;
        return playerNatural ? Compare::WIN : Compare::LOSS;
    }
    const int mine = total(player);
    const int hers = total(dealer);
    if (isBust(dealer) || mine > hers)
        return Compare::WIN;
    return mine == hers ? Compare::DRAW : Compare::LOSS;
}

std::int64_t BlackJackClassicRules::payout(Compare result, bool playerNatural,
                                           std::int64_t stake) const {
    switch (result) {
        case Compare::WIN: {
            // The stake comes back with the winnings: a natural on 5 wins 5 + 2 = 7 and pays 12.
            const std::int64_t won = playerNatural ? MoneyArithmetic::add(stake, stake / 2) : stake;
            return MoneyArithmetic::add(stake, won);
        }
        case Compare::DRAW:
            return stake;
        case Compare::LOSS:
            break;
    }
    return 0;
}

bool BlackJackClassicRules::canDouble(const BlackJackHandSum& hand, bool splitHand) const {
    return hand.cards == 2 && (!splitHand || options_.doubleAfterSplit);
}
