/*
 * Words the table's bets, results and amounts. Most texts are looked up through the host by id,
 * and amounts are formatted by the host as well. payoutText() needs no host: it builds the odds
 * from the pay table, so the cloth shows the same figures that settle the bets.
 */
#include "baccarat/table/BaccaratTexts.h"

#include <cstdio>
#include <limits>

#include "baccarat/BaccaratPayTable.h"
#include "host/GameHost.h"
#include "host/Texts.h"

std::string BaccaratTexts::betName(BaccaratBetType type) const {
    switch (type) {
        case BaccaratBetType::GAME_TIE:
            return host_.text(kTieId);
        case BaccaratBetType::PLAYER_WIN:
            return host_.text(kPlayerId);
        case BaccaratBetType::PLAYER_PAIR:
            return host_.text(kPlayerPairId);
        case BaccaratBetType::BANKER_WIN:
            return host_.text(kBankerId);
        case BaccaratBetType::BANKER_PAIR:
            return host_.text(kBankerPairId);
    }
    return {};
}

std::string BaccaratTexts::resultText(BaccaratLogic::BaccaratCompareType result) const {
    switch (result) {
        case BaccaratLogic::BaccaratCompareType::WIN:
            return host_.text(kPlayerWinsId);
        case BaccaratLogic::BaccaratCompareType::LOSS:
            return host_.text(kBankerWinsId);
        case BaccaratLogic::BaccaratCompareType::DRAW:
            break;
    }
    // A draw leaves the switch to end here, as would a value outside the enumerators.
    return host_.text(kTieGameId);
}

std::string BaccaratTexts::netText(std::int64_t net) const {
    if (net == 0)
        return host_.text(kPushId);
    // The lowest amount has no positive twin; a net is never below -INT64_MAX anyway.
    const std::int64_t size = net == std::numeric_limits<std::int64_t>::min()
                                  ? std::numeric_limits<std::int64_t>::max()
                                  : (net < 0 ? -net : net);
    // The sign is written here and the amount formatted without one: a net of -305 becomes a minus
    // followed by the host's text for 305.
    std::string text(net > 0 ? "+" : "-");
    return text.append(host_.money(size));
}

std::string BaccaratTexts::stakeLostText(std::int64_t stake) const {
    return Texts(host_).fill(kStakeLostId, host_.money(stake));
}

std::string BaccaratTexts::payoutText(BaccaratBetType type) {
    const BaccaratPayTable::Payout payout = BaccaratPayTable::payout(type);
    // Whole odds are written without decimals: 8 / 1 gives "8:1". The banker's 19 / 20 leaves a
    // remainder and is written with two decimals, as "0.95:1".
    if (payout.numerator % payout.denominator == 0)
        return std::to_string(payout.numerator / payout.denominator) + ":1";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f:1", payout.perCoin());
    return text;
}
