/*
 * Finds a small blind's place in the cash table's stake table and steps to the next stake; it
 * keeps no state.
 */
#include "poker/rules/TournamentBlinds.h"

#include <algorithm>

#include "poker/rules/PokerTable.h"

int TournamentBlinds::stakeIndex(std::int64_t smallBlind) {
    const auto& rooms = PokerTable::rooms;
    const auto found = std::find(rooms.begin(), rooms.end(), smallBlind);
    return found == rooms.end() ? -1 : static_cast<int>(found - rooms.begin());
}

std::int64_t TournamentBlinds::previewSmallBlind(std::int64_t smallBlind) {
    const int index = stakeIndex(smallBlind);
    // Index -1 picks rooms[0], so 75 leads to 10. Index 12 (100000) leads to 200000, index 13
    // already to 0, which nextSmallBlind takes as the sign to keep the current stake.
    return index <= kLastRisingIndex ? PokerTable::rooms[static_cast<std::size_t>(index + 1)] : 0;
}

std::int64_t TournamentBlinds::nextSmallBlind(std::int64_t smallBlind) {
    const std::int64_t next = previewSmallBlind(smallBlind);
    return next > 0 ? next : smallBlind;
}

std::string TournamentBlinds::currentLine(std::int64_t smallBlind, std::int64_t bigBlind) {
    return "SB/BB: " + std::to_string(smallBlind) + "/" + std::to_string(bigBlind);
}

std::string TournamentBlinds::nextLine(std::int64_t smallBlind) {
    const std::int64_t next = previewSmallBlind(smallBlind);
    return "(Next SB/BB: " + std::to_string(next) + "/" + std::to_string(2 * next) + ")";
}
