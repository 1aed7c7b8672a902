/*
 * Turns a role into the spelling of its enumerator with a plain switch; a value outside the five
 * enumerators gives "?".
 */
#include "poker/rules/PokerRole.h"

std::string_view pokerRoleName(PokerRole role) {
    switch (role) {
        case PokerRole::PLAYER:
            return "PLAYER";
        case PokerRole::DEALER:
            return "DEALER";
        case PokerRole::SMALL_BLIND:
            return "SMALL_BLIND";
        case PokerRole::BIG_BLIND:
            return "BIG_BLIND";
        case PokerRole::DEALDER_BIGBLIND:
            return "DEALDER_BIGBLIND";
    }
    return "?";
}
