#pragma once

#include <string>

#include "baccarat/BaccaratBetType.h"
#include "baccarat/BaccaratLogic.h"

// The baccarat table's texts in the player's language.
class BaccaratTexts {
  public:
    static constexpr int kPlayerId = 1320;
    static constexpr int kBankerId = 1321;
    static constexpr int kTieId = 1322;
    static constexpr int kPlayerPairId = 1323;
    static constexpr int kBankerPairId = 1324;
    static constexpr int kPlayerWinsId = 1326;
    static constexpr int kBankerWinsId = 1327;
    static constexpr int kTieGameId = 1328;
    // "You win {0}"
    static constexpr int kYouWinId = 1330;

    static std::string text(int id);
    static std::string betName(BaccaratBetType type);
    static std::string resultText(BaccaratLogic::BaccaratCompareType result);
    // How a winning bet of this type is paid, as "1:1" or "0.95:1".
    static std::string payoutText(BaccaratBetType type);
};
