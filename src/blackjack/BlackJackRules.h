#pragma once

#include <cstdint>
#include <string>

#include "blackjack/BlackJackHandSum.h"
#include "blackjack/BlackJackLogic.h"

// What one blackjack table's rules decide and another table's may decide otherwise:
// how a hand counts, the dealer's drawing rule, what a result pays and which moves the
// player has. A round of blackjack plays under one of these, and so does the odds
// enumeration, over the same hand sums.
class BlackJackRules {
  public:
    using Hand = BlackJackLogic::CardList;
    using Compare = BlackJackLogic::BlackJackCompareType;

    static constexpr int kMostPoints = 21;

    virtual ~BlackJackRules() = default;

    // The total a hand counts against 21.
    virtual int total(const BlackJackHandSum& hand) const = 0;
    // The total shown beside a hand.
    virtual std::string totalText(const BlackJackHandSum& hand) const = 0;
    // Whether the dealer, on her turn, takes another card.
    virtual bool dealerDraws(const BlackJackHandSum& dealer) const = 0;
    // The result from the player's side once both hands are played out; playerNatural
    // is false for a hand made by a split, whatever its cards.
    virtual Compare compare(const BlackJackHandSum& player, bool playerNatural,
                            const BlackJackHandSum& dealer) const = 0;
    // The coins the wallet gets back for the stake, the stake included.
    virtual std::int64_t payout(Compare result, bool playerNatural, std::int64_t stake) const = 0;

    // The dealer looks at her hidden card when the up card could make a natural; hers
    // ends the round before the player moves.
    virtual bool dealerPeeks() const = 0;
    // Whether the hand may double now; splitHand for a hand made by a split.
    virtual bool canDouble(const BlackJackHandSum& hand, bool splitHand) const = 0;
    // Whether a pair of two cards of this value may be split (once a round).
    virtual bool canSplit(int pairValue) const = 0;

    // Both tables agree on what a natural is.
    static bool isNatural(const BlackJackHandSum& hand) { return hand.isAceAndTen(); }

    int total(const Hand& hand) const { return total(BlackJackHandSum::of(hand)); }
    bool isNatural(const Hand& hand) const { return isNatural(BlackJackHandSum::of(hand)); }
    bool isBust(const BlackJackHandSum& hand) const { return total(hand) > kMostPoints; }
    bool dealerDraws(const Hand& dealer) const { return dealerDraws(BlackJackHandSum::of(dealer)); }
    Compare compare(const Hand& player, const Hand& dealer) const {
        const BlackJackHandSum sum = BlackJackHandSum::of(player);
        return compare(sum, isNatural(sum), BlackJackHandSum::of(dealer));
    }
};
