/*
 * Keeps the cards in two maps, those still in the deck and those dealt, and moves ownership
 * between them. Every deal, by id or at random, goes through shift(), which hands out a raw
 * pointer while the deck keeps the card. reset() moves the dealt cards back, so no card is created
 * after initCards().
 */
#include "cards/ICardDeck.h"

#include <algorithm>

#include "base/RuleLog.h"

// Ids run in fours, one rank after another: id 50 has suit 50 % 4 = 2 and rank 50 / 4 + 1 = 13,
// the king of diamonds. Only orderLevel follows the level, so a deck can revalue a card without
// changing its face.
ICardDeck::Card::Card(int id, int level)
    : id(id), level(level), orderLevel(level / 4 + 1), matter(id % 4), order(id / 4 + 1) {}

std::string ICardDeck::Card::getOrderSymbol() const {
    switch (order) {
        case 1:
            return "A";
        case 11:
            return "J";
        case 12:
            return "Q";
        case 13:
            return "K";
        default:
            return std::to_string(order);
    }
}

std::string ICardDeck::Card::getMatterSymbol() const {
    switch (matter) {
        case 0:
            return "♠";
        case 1:
            return "♣";
        case 2:
            return "♦";
        case 3:
            return "♥";
        default:
            return "";
    }
}

void ICardDeck::initCards() {
    for (int id = 0; id < 52; ++id) {
        std::unique_ptr<Card> card = createCard(id);
        // An id for which createCard builds nothing is left out of the deck.
        if (!card) {
            continue;
        }
        const int cardId = card->getId();
        // A dealt card still belongs to the deck, so it counts as held too.
        if (cards.contains(cardId) || outCards.contains(cardId)) {
            RuleLog::error("DA CO CARD NAY TRONG BO BAI: " + std::to_string(cardId));
            continue;
        }
        cards.emplace(cardId, std::move(card));
    }
}

std::unique_ptr<ICardDeck::Card> ICardDeck::createCard(int) {
    return nullptr;
}

ICardDeck::Card* ICardDeck::shift(int cardId) {
    auto found = cards.find(cardId);
    if (found == cards.end()) {
        return nullptr;
    }
    // Taken before the move empties the map's entry; the card object itself stays where it is.
    Card* card = found->second.get();
    outCards.emplace(cardId, std::move(found->second));
    cards.erase(found);
    return card;
}

ICardDeck::Card* ICardDeck::shiftNoRemove(int cardId) const {
    auto found = cards.find(cardId);
    return found == cards.end() ? nullptr : found->second.get();
}

std::vector<ICardDeck::Card*> ICardDeck::shiftCards(const std::vector<int>& cardIds) {
    std::vector<Card*> list;
    list.reserve(cardIds.size());
    for (int cardId : cardIds) {
        // A card not in the deck leaves a null at its place, so results line up with cardIds.
        list.push_back(shift(cardId));
    }
    return list;
}

ICardDeck::Card* ICardDeck::shiftRandomWhere(RandomSource& random,
                                             const std::function<bool(const Card&)>& accepts) {
    // Without a card inside the bound the rejection loop below would never end.
    const bool anyAccepted = std::any_of(cards.begin(), cards.end(),
                                         [&](const auto& entry) { return accepts(*entry.second); });
    if (!anyAccepted) {
        return nullptr;
    }
    std::vector<int> ids;
    ids.reserve(cards.size());
    for (const auto& entry : cards) {
        ids.push_back(entry.first);
    }
    const int count = static_cast<int>(ids.size());
    // Draws from all the cards and redraws on a refusal, which keeps the accepted cards equally
    // likely. In a full poker deck with orderLevel >= 14, four of 52 cards pass, about 13 draws on
    // average.
    while (true) {
        const int index = random.range(0, count);
        if (index < 0 || index >= count) {
            continue;
        }
        if (accepts(*cards.at(ids[index]))) {
            return shift(ids[index]);
        }
    }
}

void ICardDeck::reset() {
    for (auto& entry : outCards) {
        cards.emplace(entry.first, std::move(entry.second));
    }
    outCards.clear();
}

void ICardDeck::showCardLine(const std::vector<const Card*>& list) {
    std::string line;
    for (const Card* card : list) {
        if (card) {
            line += card->getOrderSymbol() + card->getMatterSymbol() + " ";
        }
    }
    RuleLog::debug(line);
}
