#pragma once

#include <string>

#include "blackjack/BlackJackLogic.h"
#include "host/Texts.h"

// The blackjack tables' texts in the player's language.
class BlackJackTexts {
  public:
    static constexpr int kWinId = 1301;
    static constexpr int kDrawId = 1302;
    static constexpr int kLoseId = 1303;
    static constexpr int kBustId = 1304;
    // "Your stake of {0} will be lost.": the leave question in the middle of a round.
    static constexpr int kStakeLostId = 1315;
    // "You win {0}", the amount in the win dialog.
    static constexpr int kYouWinAmountId = 1330;

    static std::string resultText(const Texts& texts, BlackJackLogic::BlackJackCompareType result);
};
