#include "blackjack/BlackJackAceOneRules.h"

#include "base/MoneyArithmetic.h"

int BlackJackAceOneRules::total(const Hand& hand) const {
    return BlackJackLogic::getPoint(hand);
}

bool BlackJackAceOneRules::isNatural(const Hand& hand) const {
    return BlackJackLogic::checkBlackJack(hand);
}

bool BlackJackAceOneRules::dealerDraws(const Hand& dealer) const {
    return total(dealer) < kDealerStandsOn;
}

BlackJackRules::Compare BlackJackAceOneRules::compare(const Hand& player,
                                                      const Hand& dealer) const {
    return BlackJackLogic::compareCard(player, dealer);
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
