#pragma once

#include <string>

#include "cards/PokerHandType.h"
#include "host/Texts.h"

// Texts of poker hands in the player's language.
class PokerHandText {
  public:
    // The localized name of a category; empty for ERROR and unknown values.
    static std::string GetStringHandType(const Texts& texts, PokerHandType handType);
    // The rank symbols of cards ("A", "10", "K"), without suits.
    static std::string OrderSymbol(int cardId);
};
