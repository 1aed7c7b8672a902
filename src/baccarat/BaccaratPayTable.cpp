/*
 * Judges and pays bets from nothing but the bet type, the stake and the finished round; no state
 * is kept between calls. outcome() decides whether a bet won, lost or is handed back, returned()
 * turns that verdict into coins using the odds from payout(), and settle() runs returned() over
 * the bet types and sums the result. Stakes and returned coins share one indexing, the numeric
 * value of the bet type.
 */
#include "baccarat/BaccaratPayTable.h"

#include <limits>

namespace {

using Compare = BaccaratLogic::BaccaratCompareType;

}  // namespace

BaccaratPayTable::Payout BaccaratPayTable::payout(BaccaratBetType type) {
    switch (type) {
        case BaccaratBetType::PLAYER_WIN:
            return {1, 1};
        case BaccaratBetType::BANKER_WIN:
            return {19, 20};  // even money less 5 % commission
        case BaccaratBetType::GAME_TIE:
            return {8, 1};
        case BaccaratBetType::PLAYER_PAIR:
        case BaccaratBetType::BANKER_PAIR:
            return {15, 1};
    }
    // Reached only by a value outside the enumerators; the denominator of 1 keeps the division in
    // returned() valid.
    return {0, 1};
}

BaccaratPayTable::Outcome BaccaratPayTable::outcome(BaccaratBetType type,
                                                    const BaccaratRound& round) {
    // The result is seen from the player hand's side, so LOSS means that the banker hand won.
    const Compare result = round.result();
    switch (type) {
        case BaccaratBetType::PLAYER_WIN:
            return result == Compare::WIN    ? Outcome::Won
                   : result == Compare::DRAW ? Outcome::Returned
                                             : Outcome::Lost;
        case BaccaratBetType::BANKER_WIN:
            return result == Compare::LOSS   ? Outcome::Won
                   : result == Compare::DRAW ? Outcome::Returned
                                             : Outcome::Lost;
        case BaccaratBetType::GAME_TIE:
            return result == Compare::DRAW ? Outcome::Won : Outcome::Lost;
        case BaccaratBetType::PLAYER_PAIR:
            return round.playerPair ? Outcome::Won : Outcome::Lost;
        case BaccaratBetType::BANKER_PAIR:
            return round.bankerPair ? Outcome::Won : Outcome::Lost;
    }
    return Outcome::Lost;
}

std::int64_t BaccaratPayTable::returned(BaccaratBetType type, std::int64_t stake,
                                        const BaccaratRound& round) {
    if (stake <= 0)
        return 0;
    switch (outcome(type, round)) {
        case Outcome::Lost:
            return 0;
        case Outcome::Returned:
            return stake;
        case Outcome::Won:
            break;
    }
    const Payout pay = payout(type);
    // Multiplying before dividing keeps the fraction until the end: 50 on the banker gives 50 * 19
    // / 20 = 47, so 97 comes back. The product of a large stake could overflow 64 bits, hence the
    // wider type.
    const __int128 winnings = static_cast<__int128>(stake) * pay.numerator / pay.denominator;
    const __int128 total = winnings + stake;
    const __int128 most = std::numeric_limits<std::int64_t>::max();
    // A total beyond the 64-bit range is capped at the largest amount instead of wrapping to a
    // negative one.
    return static_cast<std::int64_t>(total > most ? most : total);
}

BaccaratPayTable::Settlement BaccaratPayTable::settle(const Stakes& stakes,
                                                      const BaccaratRound& round) {
    Settlement settlement;
    for (BaccaratBetType type : kBaccaratBetTypes) {
        const auto index = static_cast<size_t>(type);
        settlement.returned[index] = returned(type, stakes[index], round);
        settlement.total = MoneyArithmetic::add(settlement.total, settlement.returned[index]);
        // A negative stake returns nothing, so it is left out of the staked sum too; otherwise it
        // would distort net().
        if (stakes[index] > 0)
            settlement.staked = MoneyArithmetic::add(settlement.staked, stakes[index]);
    }
    return settlement;
}
