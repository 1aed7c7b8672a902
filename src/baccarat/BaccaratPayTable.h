#pragma once

#include <array>
#include <cstdint>

#include "baccarat/BaccaratBetType.h"
#include "baccarat/BaccaratRound.h"
#include "base/MoneyArithmetic.h"

// What each bet of this table pays, and the settlement of a game's bets.
//
// A winning bet returns its stake plus stake * numerator / denominator (rounded down
// to whole coins); a tie returns the player and banker bets; every other bet loses.
class BaccaratPayTable {
  public:
    struct Payout {
        std::int64_t numerator;
        std::int64_t denominator;
        double perCoin() const { return static_cast<double>(numerator) / denominator; }
    };
    enum class Outcome { Lost, Returned, Won };
    using Stakes = std::array<std::int64_t, kBaccaratBetTypeCount>;

    struct Settlement {
        Stakes returned{};  // coins handed back per bet, stake included
        std::int64_t total = 0;
        std::int64_t staked = 0;
        // What the game made or cost the player: 0 when every coin staked came back.
        std::int64_t net() const { return MoneyArithmetic::subtract(total, staked); }
    };

    // The winnings per coin staked on a winning bet of this type.
    static Payout payout(BaccaratBetType type);
    static Outcome outcome(BaccaratBetType type, const BaccaratRound& round);
    // The coins one bet returns; a negative stake counts as none.
    static std::int64_t returned(BaccaratBetType type, std::int64_t stake,
                                 const BaccaratRound& round);
    static Settlement settle(const Stakes& stakes, const BaccaratRound& round);
};
