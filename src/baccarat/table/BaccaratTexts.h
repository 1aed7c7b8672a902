#pragma once

#include <cstdint>
#include <string>

#include "baccarat/BaccaratBetType.h"
#include "baccarat/BaccaratLogic.h"

class GameHost;

// The baccarat table's texts in the player's language, through the table's host.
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
    // A game that handed back exactly what was staked.
    static constexpr int kPushId = 1334;
    // "Your stake of {0} will be lost"
    static constexpr int kStakeLostId = 1335;

    explicit BaccaratTexts(GameHost& host) : host_(host) {}

    std::string betName(BaccaratBetType type) const;
    std::string resultText(BaccaratLogic::BaccaratCompareType result) const;
    // What the game made or cost: "+8.000", "-1.050", or "Push" for neither.
    std::string netText(std::int64_t net) const;
    std::string stakeLostText(std::int64_t stake) const;
    // How a winning bet of this type is paid, as "1:1" or "0.95:1".
    static std::string payoutText(BaccaratBetType type);

  private:
    GameHost& host_;
};
