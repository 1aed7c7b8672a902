/*
 * Maps a hand category to localized text and a card id from 0 to 51 to its rank symbol; anything
 * else gives an empty string.
 */
#include "poker/table/PokerHandText.h"

#include "cards/ICardDeck.h"
#include "cards/PokerCardSuit.h"

std::string PokerHandText::GetStringHandType(const Texts& texts, PokerHandType handType) {
    const int id = PokerCardSuit::GetStringHandTypeId(handType);
    return id == 0 ? "" : texts.get(id);
}

std::string PokerHandText::OrderSymbol(int cardId) {
    if (cardId < 0 || cardId > 51)
        return "";
    return ICardDeck::Card(cardId, cardId).getOrderSymbol();
}
