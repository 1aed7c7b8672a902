#pragma once

#include <cstdint>
#include <string>

// The tournament's blinds rise one stake of the cash table's stake table after every
// hand and stop below its last stake.
class TournamentBlinds {
  public:
    // The small blind of the next hand: the next stake; a small blind off the stake table
    // restarts at the lowest one, and from the next to last stake on it stays.
    static std::int64_t nextSmallBlind(std::int64_t smallBlind);
    // The small blind the preview line announces: 0 once the blinds no longer rise.
    static std::int64_t previewSmallBlind(std::int64_t smallBlind);

    // "SB/BB: 100/200"
    static std::string currentLine(std::int64_t smallBlind, std::int64_t bigBlind);
    // "(Next SB/BB: 200/400)", or 0/0 once the blinds stay.
    static std::string nextLine(std::int64_t smallBlind);
    // A tournament must start on a stake of the table for its blinds to rise.
    static bool isStake(std::int64_t smallBlind) { return stakeIndex(smallBlind) >= 0; }

  private:
    // Index in the stake table, -1 when it is no stake of it.
    static int stakeIndex(std::int64_t smallBlind);
    // Past this index the blinds no longer rise.
    static constexpr int kLastRisingIndex = 12;
};
