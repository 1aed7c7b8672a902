#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "base/RandomSource.h"

// A deck of the 52 card ids shared by every card game. Cards are created once and move
// between the cards still in the deck and the cards dealt since the last reset; the
// pointers handed out stay valid for the life of the deck.
class ICardDeck {
  public:
    // One card. Rank, suit and game value all derive from the id and the deck's level.
    class Card {
      public:
        Card(int id, int level);
        virtual ~Card() = default;

        int getId() const { return id; }
        void setId(int value) { id = value; }
        int getLevel() const { return level; }
        void setLevel(int value) { level = value; }
        int getOrderLevel() const { return orderLevel; }
        void setOrderLevel(int value) { orderLevel = value; }
        int getOrder() const { return order; }
        void setOrder(int value) { order = value; }
        int getMatter() const { return matter; }
        void setMatter(int value) { matter = value; }

        bool isOrder(int value) const { return order == value; }
        bool isPig() const { return order == 2; }
        bool isAce() const { return order == 1; }
        bool isKing() const { return order == 13; }
        bool isQueen() const { return order == 12; }
        bool isJack() const { return order == 11; }

        // "A", "2" ... "10", "J", "Q", "K".
        std::string getOrderSymbol() const;
        // "♠", "♣", "♦", "♥", or empty for anything else.
        std::string getMatterSymbol() const;

      private:
        int id;
        int level;
        int orderLevel;
        int matter;
        int order;
    };

    using CardMap = std::map<int, std::unique_ptr<Card>>;

    virtual ~ICardDeck() = default;

    // Fills the deck with createCard(0) ... createCard(51); a repeated id is logged and
    // the card already held is kept.
    virtual void initCards();
    // Builds the card of one id; the base deck builds none.
    virtual std::unique_ptr<Card> createCard(int id);

    // Deals the card with this id, or null when it is not in the deck.
    Card* shift(int cardId);
    // The card with this id if still in the deck, without dealing it.
    Card* shiftNoRemove(int cardId) const;
    // Deals the given cards in order: how a hand written as text is taken from a deck.
    std::vector<Card*> shiftCards(const std::vector<int>& cardIds);

    // Deals a uniformly random card of class T, or null when the deck holds none. T is
    // the deck's own card class (or Card); with any other class nothing is dealt.
    template <class T = Card>
    T* shiftRandom(RandomSource& random) {
        return as<T>(shiftRandomWhere(random, [](const Card& card) { return isA<T>(card); }));
    }
    // Deals a uniformly random card among those with orderLevel >= level; null when
    // the deck holds none.
    template <class T = Card>
    T* shiftRandomBiger(int level, RandomSource& random) {
        return as<T>(shiftRandomWhere(random, [level](const Card& card) {
            return isA<T>(card) && card.getOrderLevel() >= level;
        }));
    }
    // The same with orderLevel <= level.
    template <class T = Card>
    T* shiftRandomSmaller(int level, RandomSource& random) {
        return as<T>(shiftRandomWhere(random, [level](const Card& card) {
            return isA<T>(card) && card.getOrderLevel() <= level;
        }));
    }

    // Puts every dealt card back into the deck.
    void reset();

    // Debug log line of the cards' text, each card followed by a blank.
    template <class T>
    static void showCard(const std::vector<T*>& list) {
        showCardLine(std::vector<const Card*>(list.begin(), list.end()));
    }

    const CardMap& getCards() const { return cards; }
    const CardMap& getOutCards() const { return outCards; }

  protected:
    // C++ does not reach a subclass's createCard from a base constructor, so each
    // concrete deck calls initCards() from its own constructor.
    ICardDeck() = default;

    // The deal() of each deck: count cards, each from one draw, nulls included.
    template <class T, class Draw>
    static std::vector<T*> dealCards(int count, Draw draw) {
        std::vector<T*> list;
        for (int i = 0; i < count; ++i) {
            list.push_back(draw());
        }
        return list;
    }

    CardMap cards;
    CardMap outCards;

  private:
    Card* shiftRandomWhere(RandomSource& random, const std::function<bool(const Card&)>& accepts);
    static void showCardLine(const std::vector<const Card*>& list);

    // Checked before a card is taken out, so a wrong class never loses a card.
    template <class T>
    static bool isA(const Card& card) {
        static_assert(std::is_base_of_v<Card, T>);
        if constexpr (std::is_same_v<T, Card>) {
            return true;
        } else {
            return dynamic_cast<const T*>(&card) != nullptr;
        }
    }
    template <class T>
    static T* as(Card* card) {
        static_assert(std::is_base_of_v<Card, T>);
        return dynamic_cast<T*>(card);
    }
};
