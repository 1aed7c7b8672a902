#pragma once

#include <map>
#include <vector>

#include "cards/ICardDeck.h"
#include "cards/PokerHandType.h"

// The ranking of the cards one poker player can use: two hole cards alone, or with
// three to five community cards. Holds pointers to the given cards, so their deck must
// outlive it.
class PokerCardSuit {
  public:
    enum class PokerSuitCompareType : int { WIN = 1, DRAW = 0, LOSS = -1 };

    using CardList = std::vector<ICardDeck::Card*>;

    // Ranks 2, 5, 6 or 7 poker cards. Null entries are ignored; with fewer than five
    // cards the best list simply holds fewer cards.
    explicit PokerCardSuit(const CardList& cards);

    ::PokerHandType getHandType() const { return handType; }
    ::PokerHandType PokerHandType() const { return handType; }
    // The best five cards in comparison order; empty for two hole cards.
    const CardList& getListBestCard() const { return listBestCard; }
    const CardList& BestCard() const { return listBestCard; }

    // From this hand's side; suits never break a tie.
    PokerSuitCompareType comparePokerSuit(const PokerCardSuit& other) const;

    // The cards of listCard, in order, whose orderLevel is neither of the two levels.
    static CardList removeCardDup(const CardList& listCard, int otherLevel1, int otherLevel2);

    // The id of the category's localized name (3002 HIGH_CARD ... 3011
    // STRAIGHT_FLUSH_KING), 0 for any other value.
    static int GetStringHandTypeId(::PokerHandType type);

  private:
    void validate();
    void groupByMatter();
    void findStraight(const CardList& searched);
    void groupByOrderLevel();
    void chooseBestCards();
    // Rank used for comparing position index of listBestCard.
    int compareLevel(std::size_t index) const;

    ::PokerHandType handType = ::PokerHandType::ERROR;
    CardList listCards;
    CardList listBestCard;
    std::map<int, CardList> groupMatters;
    std::map<int, CardList> groupOrderLevel;
    CardList bestFlush;
    CardList bestStraight;
    CardList fourKind;
    CardList bestThreeKind;
    CardList secondThreeKind;
    CardList bestPair;
    CardList secondPair;
    bool isFlush = false;
    bool isStraight = false;
};
