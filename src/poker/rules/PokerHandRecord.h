#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the table recorded of one hand, as hand histories write it. Players are in the
// order of the seats after the dealer (the dealer last; heads-up the small blind first).
struct PokerHandRecord {
    struct Player {
        int id = -1;
        // Unique within the hand: a repeated name gets a suffix.
        std::string name;
        // Place at the table, 1 to 5 in screen order, the human's 1.
        int seat = 0;
        std::int64_t startingStack = 0;  // before the blinds
        std::int64_t blind = 0;          // the blind owed by position: SB, BB, else 0
        std::int64_t finishingStack = 0;
    };

    // The hand's number at this table, from 1.
    int handNumber = 0;
    std::int64_t bigBlind = 0;
    std::vector<Player> players;
    // One action a string, in hand-history notation ("d dh p1 AsTd", "p2 cbr 600", ...).
    std::vector<std::string> actions;
    // True once every pot is paid and finishingStack is set.
    bool finished = false;
};
