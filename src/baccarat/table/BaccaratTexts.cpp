#include "baccarat/table/BaccaratTexts.h"

#include <cstdio>

#include "baccarat/BaccaratPayTable.h"
#include "shell/startup/LanguageManager.h"

std::string BaccaratTexts::text(int id) {
    return LanguageManager::Text(id);
}

std::string BaccaratTexts::betName(BaccaratBetType type) {
    switch (type) {
        case BaccaratBetType::GAME_TIE:
            return text(kTieId);
        case BaccaratBetType::PLAYER_WIN:
            return text(kPlayerId);
        case BaccaratBetType::PLAYER_PAIR:
            return text(kPlayerPairId);
        case BaccaratBetType::BANKER_WIN:
            return text(kBankerId);
        case BaccaratBetType::BANKER_PAIR:
            return text(kBankerPairId);
    }
    return {};
}

std::string BaccaratTexts::resultText(BaccaratLogic::BaccaratCompareType result) {
    switch (result) {
        case BaccaratLogic::BaccaratCompareType::WIN:
            return text(kPlayerWinsId);
        case BaccaratLogic::BaccaratCompareType::LOSS:
            return text(kBankerWinsId);
        case BaccaratLogic::BaccaratCompareType::DRAW:
            break;
    }
    return text(kTieGameId);
}

std::string BaccaratTexts::payoutText(BaccaratBetType type) {
    const BaccaratPayTable::Payout payout = BaccaratPayTable::payout(type);
    if (payout.numerator % payout.denominator == 0)
        return std::to_string(payout.numerator / payout.denominator) + ":1";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f:1", payout.perCoin());
    return text;
}
