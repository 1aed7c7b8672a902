#pragma once

#include <string>

#include "blackjack/BlackJackLogic.h"

// The blackjack table's texts in the player's language.
class BlackJackTexts {
  public:
    static constexpr int kNeedBetId = 1300;
    static constexpr int kWinId = 1301;
    static constexpr int kDrawId = 1302;
    static constexpr int kLoseId = 1303;
    static constexpr int kBustId = 1304;
    // Leave box: its title and question; a deal or double the wallet cannot cover.
    static constexpr int kLeaveTitleId = 1021;
    static constexpr int kLeaveTextId = 2008;
    static constexpr int kNoMoneyId = 2012;

    static std::string text(int id);
    static std::string resultText(BlackJackLogic::BlackJackCompareType result);
};
