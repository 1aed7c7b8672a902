#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/ICardDeck.h"

// The game's card text: rank text ("A", "2" ... "10", "J", "Q", "K") followed by a
// suit symbol ("♠", "♣", "♦", "♥"), cards separated by blanks.
class CardText {
  public:
    struct Parsed {
        std::vector<int> ids;  // in the order written
        std::string error;     // names the first bad card or the count; empty on success
        bool ok() const { return error.empty(); }
    };

    // "A♠" for id 0, "10♥" for id 39; empty for ids outside 0..51.
    static std::string toText(int cardId);
    static std::string toText(const ICardDeck::Card& card);

    // The id of one card text, if it is one.
    static std::optional<int> cardId(std::string_view token);

    // Card ids of blank-separated card texts; an unknown or repeated card fails.
    static Parsed parse(std::string_view text);
    // As parse, and the count must be 2, 5, 6 or 7: the hands a poker table ranks.
    static Parsed parsePokerHand(std::string_view text);
};
