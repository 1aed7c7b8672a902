#pragma once

#include <string_view>

// A seat's last action in the hand. ALLIN and FOLD last to the end of the hand; the
// others are cleared when a betting round starts.
enum class PokerBetType : int {
    NONE = 0,
    CHECK = 1,
    CALL = 2,
    RAISE = 3,
    ALLIN = 4,
    FOLD = 5,
};

// The enumerator's own name ("ALLIN"), for logs and tests.
std::string_view pokerBetTypeName(PokerBetType type);
