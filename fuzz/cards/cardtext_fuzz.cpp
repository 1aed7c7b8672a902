// Feeds arbitrary bytes to the card text parser and ranks whatever it accepts, of any
// card count, so neither the parser nor the ranking may read past their input.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cards/CardText.h"
#include "cards/PokerCardDeck.h"
#include "cards/PokerCardSuit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CardText::parsePokerHand(text);
    const CardText::Parsed parsed = CardText::parse(text);
    if (!parsed.ok()) {
        return 0;
    }
    for (int id : parsed.ids) {
        if (CardText::cardId(CardText::toText(id)) != id) {
            __builtin_trap();
        }
    }
    PokerCardDeck deck;
    const PokerCardSuit suit(deck.shiftCards(parsed.ids));
    if (suit.comparePokerSuit(suit) != PokerCardSuit::PokerSuitCompareType::DRAW) {
        __builtin_trap();
    }
    return 0;
}
