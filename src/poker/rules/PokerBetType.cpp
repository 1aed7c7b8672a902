/*
 * Gives a bet type's name as text, spelled like its enumerator.
 */
#include "poker/rules/PokerBetType.h"

// The view points at a string literal, so it stays valid for the whole run. A value outside the
// enumerators gives "?".
std::string_view pokerBetTypeName(PokerBetType type) {
    switch (type) {
        case PokerBetType::NONE:
            return "NONE";
        case PokerBetType::CHECK:
            return "CHECK";
        case PokerBetType::CALL:
            return "CALL";
        case PokerBetType::RAISE:
            return "RAISE";
        case PokerBetType::ALLIN:
            return "ALLIN";
        case PokerBetType::FOLD:
            return "FOLD";
    }
    return "?";
}
