#pragma once

#include <vector>

#include "cards/ICardDeck.h"

// What a blackjack rule needs to know of a hand: the sum of its card values with every
// ace as one, whether it holds an ace and how many cards it has. The table's hands and
// the odds enumeration's card values both come down to this.
struct BlackJackHandSum {
    // A card's value: ace 1, pips their number, ten and the faces 10.
    static constexpr int kAce = 1;
    static constexpr int kTen = 10;

    int hard = 0;
    bool ace = false;
    int cards = 0;

    static BlackJackHandSum of(const std::vector<ICardDeck::Card*>& hand);
    // The hand with one more card of the value.
    BlackJackHandSum plus(int value) const {
        return {hard + value, ace || value == kAce, cards + 1};
    }
    // An ace and a ten-valued card as the whole hand.
    bool isAceAndTen() const { return cards == 2 && ace && hard == kAce + kTen; }
};
