#include "blackjack/BlackJackAceOneRules.h"

#include "base/MoneyArithmetic.h"

int BlackJackAceOneRules::total(const BlackJackHandSum& hand) const {
    return BlackJackLogic::pointOf(hand);
}

std::string BlackJackAceOneRules::totalText(const BlackJackHandSum& hand) const {
    return BlackJackLogic::pointText(hand);
}

bool BlackJackAceOneRules::dealerDraws(const BlackJackHandSum& dealer) const {
    return total(dealer) < kDealerStandsOn;
}

// No hand here comes from a split, so a natural is always the cards': playerNatural
// says nothing the sums do not.
BlackJackRules::Compare BlackJackAceOneRules::compare(const BlackJackHandSum& player, bool,
                                                      const BlackJackHandSum& dealer) const {
    return BlackJackLogic::compareSums(player, dealer);
}

std::int64_t BlackJackAceOneRules::payout(Compare result, bool, std::int64_t stake) const {
    switch (result) {
        case Compare::WIN:
            return MoneyArithmetic::add(stake, stake);
        case Compare::DRAW:
            return stake;
        case Compare::LOSS:
            break;
    }
    return 0;
}
