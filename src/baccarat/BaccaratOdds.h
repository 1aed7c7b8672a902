#pragma once

#include <array>
#include <cstdint>

#include "baccarat/BaccaratBetType.h"

// The exact chances of one game of this table's baccarat, dealt from one fresh deck:
// every ordered deal is counted (ranks with their multiplicities, so a full deck takes
// a few million steps), the third-card rules deciding as the table does.
class BaccaratOdds {
  public:
    // Cards of each rank in the deck, ace first.
    using RankCounts = std::array<int, 13>;

    struct Counts {
        // Ordered deals of six cards (the most a game can use); each game counts once
        // for every way the cards it leaves unused could lie.
        std::uint64_t deals = 0;
        std::uint64_t playerWins = 0;
        std::uint64_t bankerWins = 0;
        std::uint64_t ties = 0;
        std::uint64_t playerPairs = 0;
        std::uint64_t bankerPairs = 0;
        // Per bet type: deals where the bet wins, and where its stake comes back.
        std::array<std::uint64_t, kBaccaratBetTypeCount> won{};
        std::array<std::uint64_t, kBaccaratBetTypeCount> returned{};
    };

    struct Figures {
        double player = 0;
        double banker = 0;
        double tie = 0;
        double playerPair = 0;
        double bankerPair = 0;
        // Expected loss per coin staked, by bet type, at the table's payouts.
        std::array<double, kBaccaratBetTypeCount> houseEdge{};
    };

    static RankCounts fullDeck();
    // Needs at least six cards; a smaller deck counts nothing.
    static Counts count(const RankCounts& deck);
    static Figures figures(const Counts& counts);
};
