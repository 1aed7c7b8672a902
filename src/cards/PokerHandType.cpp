/*
 * Turns a hand category into its enumerator's spelling; the views returned point at string
 * literals, so they stay valid for the whole run.
 */
#include "cards/PokerHandType.h"

std::string_view pokerHandTypeName(PokerHandType handType) {
    switch (handType) {
        case PokerHandType::ERROR:
            return "ERROR";
        case PokerHandType::HIGH_CARD:
            return "HIGH_CARD";
        case PokerHandType::ONE_PAIR:
            return "ONE_PAIR";
        case PokerHandType::TWO_PAIR:
            return "TWO_PAIR";
        case PokerHandType::THREE_OF_A_KIND:
            return "THREE_OF_A_KIND";
        case PokerHandType::STRAIGHT:
            return "STRAIGHT";
        case PokerHandType::FLUSH:
            return "FLUSH";
        case PokerHandType::FULL_HOUSE:
            return "FULL_HOUSE";
        case PokerHandType::FOUR_OF_A_KIND:
            return "FOUR_OF_A_KIND";
        case PokerHandType::STRAIGHT_FLUSH:
            return "STRAIGHT_FLUSH";
        case PokerHandType::STRAIGHT_FLUSH_KING:
            return "STRAIGHT_FLUSH_KING";
    }
    // Reached when the value matches no enumerator, such as 12 cast to the type. Having no default
    // in the switch lets a compiler warn about a category left out.
    return "ERROR";
}
