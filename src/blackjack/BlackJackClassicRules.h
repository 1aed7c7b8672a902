#pragma once

#include "blackjack/BlackJackRules.h"

// The rules of the classic blackjack table: an ace counts eleven unless that takes the
// hand over 21 (a soft total); a natural pays 3:2; the dealer peeks for a natural when
// her up card is an ace or ten-valued; the player doubles on any first two cards and
// splits a pair once; a player over 21 loses whatever the dealer does.
class BlackJackClassicRules final : public BlackJackRules {
  public:
    using BlackJackRules::compare;
    using BlackJackRules::dealerDraws;
    using BlackJackRules::total;

    // The table's choices among the usual ones: these two give the house about 0.1 %
    // under the best play (casino blackjack odds --table classic).
    struct Options {
        bool dealerHitsSoft17 = true;
        bool doubleAfterSplit = false;
    };

    static constexpr int kDealerStandsOn = 17;
    static constexpr int kSoftBonus = 10;

    BlackJackClassicRules() = default;
    explicit BlackJackClassicRules(Options options) : options_(options) {}

    int total(const BlackJackHandSum& hand) const override;
    // "18/8" for a soft hand below 21, else its one total.
    std::string totalText(const BlackJackHandSum& hand) const override;
    bool dealerDraws(const BlackJackHandSum& dealer) const override;
    Compare compare(const BlackJackHandSum& player, bool playerNatural,
                    const BlackJackHandSum& dealer) const override;
    // A natural wins 3:2, rounded down to whole coins.
    std::int64_t payout(Compare result, bool playerNatural, std::int64_t stake) const override;
    bool dealerPeeks() const override { return true; }
    bool canDouble(const BlackJackHandSum& hand, bool splitHand) const override;
    bool canSplit(int) const override { return true; }

    // An ace counted as eleven.
    static bool isSoft(const BlackJackHandSum& hand);

  private:
    Options options_;
};
