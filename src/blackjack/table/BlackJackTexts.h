#pragma once

#include <string>

#include "blackjack/BlackJackLogic.h"

// The blackjack table's texts in the player's language.
class BlackJackTexts {
  public:
    static constexpr int kWinId = 1301;
    static constexpr int kDrawId = 1302;
    static constexpr int kLoseId = 1303;
    static constexpr int kBustId = 1304;

    static std::string text(int id);
    static std::string resultText(BlackJackLogic::BlackJackCompareType result);
};
