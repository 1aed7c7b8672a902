#include "poker/table/PokerHandText.h"

#include "cards/ICardDeck.h"
#include "cards/PokerCardSuit.h"
#include "shell/LanguageManager.h"

std::string PokerHandText::GetStringHandType(PokerHandType handType) {
    int id = PokerCardSuit::GetStringHandTypeId(handType);
    LanguageManager* language = LanguageManager::Instance();
    if (id == 0 || !language)
        return "";
    return language->GetString(id);
}

std::string PokerHandText::OrderSymbol(int cardId) {
    if (cardId < 0 || cardId > 51)
        return "";
    return ICardDeck::Card(cardId, cardId).getOrderSymbol();
}
