#pragma once

#include <string_view>

// A seat's role in the current hand.
enum class PokerRole : int {
    PLAYER = 0,
    DEALER = 1,
    SMALL_BLIND = 2,
    BIG_BLIND = 3,
    // Heads-up the dealer posts the big blind.
    DEALDER_BIGBLIND = 4,
};

// The enumerator's own name ("SMALL_BLIND"), for logs and tests.
std::string_view pokerRoleName(PokerRole role);
