#pragma once

#include <string_view>

// Poker hand categories, weakest to strongest; ERROR until a hand has been ranked.
enum class PokerHandType : int {
    ERROR = -1,
    HIGH_CARD = 0,
    ONE_PAIR = 1,
    TWO_PAIR = 2,
    THREE_OF_A_KIND = 3,
    STRAIGHT = 4,
    FLUSH = 5,
    FULL_HOUSE = 6,
    FOUR_OF_A_KIND = 7,
    STRAIGHT_FLUSH = 8,
    STRAIGHT_FLUSH_KING = 9,
};

// The enumerator's own name ("FULL_HOUSE"), for tools and logs.
std::string_view pokerHandTypeName(PokerHandType handType);
