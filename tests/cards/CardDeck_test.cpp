/*
 * Pins down how cards get their values and how they leave a deck: by random index, by id, or by
 * random draw within a level bound. A dealt card moves from the remaining cards to the out cards,
 * and reset brings it back, so both groups together should hold each id once. ScriptedRandom fixes
 * the exact indexes where a single draw matters, and CountingRandom supplies long runs that have
 * to exhaust a deck. LogCapture reads the errors and card texts that the decks log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "cards/BaccaratCardDeck.h"
#include "cards/BlackJackCardDeck.h"
#include "cards/LogCapture.h"
#include "cards/PokerCardDeck.h"
#include "cards/ScriptedRandom.h"

namespace {

// A small generator with the full period of 2^32, so long runs reach every index.
class CountingRandom : public RandomSource {
  public:
    int range(int a, int b) override {
        // Unsigned arithmetic wraps around, which supplies the modulo 2^32.
        state = state * 1664525u + 1013904223u;
        // The upper bound is exclusive, matching how the decks ask for an index, and an empty
        // range gives a without dividing by zero. The low bits of such a generator repeat quickly,
        // so they are shifted out. The first range(0, 52) from state 7 gives 49.
        return b <= a ? a : a + static_cast<int>((state >> 8) % static_cast<unsigned>(b - a));
    }
    float rangeFloat(float a, float) override { return a; }

  private:
    // A fixed start makes every run of a test draw the same cards.
    unsigned state = 7;
};

// Ids run through the four suits of a rank before the next rank: order is id / 4 + 1 and matter is
// id % 4. Id 38 gives 9 + 1 = 10 and 2, the ten of diamonds.
TEST(CardTest, DerivesRankSuitAndSymbolsFromTheId) {
    struct Case {
        int id;
        int order;
        int matter;
        const char* orderSymbol;
        const char* matterSymbol;
    };
    const Case cases[] = {
        {0, 1, 0, "A", "♠"},    {5, 2, 1, "2", "♣"},   {38, 10, 2, "10", "♦"},
        {39, 10, 3, "10", "♥"}, {40, 11, 0, "J", "♠"}, {46, 12, 2, "Q", "♦"},
        {51, 13, 3, "K", "♥"},
    };
    for (const Case& c : cases) {
        const ICardDeck::Card card(c.id, c.id);
        EXPECT_EQ(card.getOrder(), c.order) << c.id;
        EXPECT_EQ(card.getMatter(), c.matter) << c.id;
        EXPECT_EQ(card.getOrderSymbol(), c.orderSymbol) << c.id;
        EXPECT_EQ(card.getMatterSymbol(), c.matterSymbol) << c.id;
    }
    // One past the last suit: the symbol is empty rather than a read beyond the suits.
    ICardDeck::Card odd(0, 0);
    odd.setMatter(4);
    EXPECT_EQ(odd.getMatterSymbol(), "");
}

// The same id is worth different amounts. Id 36, a ten, is 10 in poker and blackjack but 0 in
// baccarat; id 0, an ace, is 14 in poker and 1 in the other two. Face cards keep 11 to 13 in poker
// only.
TEST(CardDeckTest, EachDeckGivesItsOwnGameValue) {
    struct Case {
        const char* deck;
        int id;
        int orderLevel;
    };
    const Case cases[] = {
        {"poker", 0, 14},      {"poker", 3, 14},      {"poker", 4, 2},       {"poker", 36, 10},
        {"poker", 40, 11},     {"poker", 51, 13},     {"blackjack", 0, 1},   {"blackjack", 35, 9},
        {"blackjack", 36, 10}, {"blackjack", 40, 10}, {"blackjack", 51, 10}, {"baccarat", 0, 1},
        {"baccarat", 32, 9},   {"baccarat", 35, 9},   {"baccarat", 36, 0},   {"baccarat", 51, 0},
    };
    PokerCardDeck poker;
    BlackJackCardDeck blackjack;
    BaccaratCardDeck baccarat;
    for (const Case& c : cases) {
        const std::string name = c.deck;
        // The casts give all branches one type, which the conditional needs. A name that is
        // neither of the first two selects baccarat.
        ICardDeck& deck = name == "poker"       ? static_cast<ICardDeck&>(poker)
                          : name == "blackjack" ? static_cast<ICardDeck&>(blackjack)
                                                : static_cast<ICardDeck&>(baccarat);
        // Looks without dealing, so the decks stay whole and the rows cannot affect each other.
        const ICardDeck::Card* card = deck.shiftNoRemove(c.id);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getOrderLevel(), c.orderLevel) << name << " id " << c.id;
        EXPECT_EQ(card->getId(), c.id);
    }
    // The cards come back as the base type but are objects of the deck's own class, which the
    // typed draws depend on.
    EXPECT_NE(dynamic_cast<PokerCardDeck::PokerCard*>(poker.shiftNoRemove(7)), nullptr);
    EXPECT_NE(dynamic_cast<BlackJackCardDeck::BlackJackCard*>(blackjack.shiftNoRemove(7)), nullptr);
    EXPECT_NE(dynamic_cast<BaccaratCardDeck::BaccaratCard*>(baccarat.shiftNoRemove(7)), nullptr);
}

// The index counts cards, not ids, and its range shrinks with the deck: 52 choices, then 51. After
// id 3 has left, index 0 still means id 0, whereas index 3 would now mean id 4.
TEST(CardDeckTest, RandomDrawIndexesTheRemainingIdsInAscendingOrder) {
    PokerCardDeck deck;
    ScriptedRandom random({3, 0});
    EXPECT_EQ(deck.shiftRandom(random)->getId(), 3);
    EXPECT_EQ(deck.shiftRandom(random)->getId(), 0);
    ASSERT_EQ(random.calls.size(), 2u);
    EXPECT_EQ(random.calls[0], std::make_pair(0, 52));
    EXPECT_EQ(random.calls[1], std::make_pair(0, 51));
    EXPECT_EQ(deck.getCards().size(), 50u);
    EXPECT_EQ(deck.getOutCards().size(), 2u);
}

// Asking a deck for another deck's card class deals nothing: no card leaves the deck.
TEST(CardDeckTest, ARandomCardOfAnotherClassIsNullAndLeavesTheDeckWhole) {
    PokerCardDeck deck;
    CountingRandom random;
    EXPECT_EQ(deck.shiftRandom<BlackJackCardDeck::BlackJackCard>(random), nullptr);
    // Bounds 2 and 14 let in the whole poker deck, so the null results here and below come from
    // the card class, not from the level.
    EXPECT_EQ(deck.shiftRandomBiger<BaccaratCardDeck::BaccaratCard>(2, random), nullptr);
    EXPECT_EQ(deck.shiftRandomSmaller<BlackJackCardDeck::BlackJackCard>(14, random), nullptr);
    EXPECT_EQ(deck.getCards().size(), 52u);
    EXPECT_TRUE(deck.getOutCards().empty());
    // The refused requests leave the deck usable for its own class.
    EXPECT_NE(deck.shiftRandom<PokerCardDeck::PokerCard>(random), nullptr);
    EXPECT_EQ(deck.getCards().size(), 51u);
}

TEST(CardDeckTest, DealsEveryCardOnceThenNullAndResetReusesTheSameCards) {
    PokerCardDeck deck;
    CountingRandom random;
    // Collects addresses, so 52 entries prove 52 different card objects, and the same objects can
    // be recognised after the reset.
    std::set<const ICardDeck::Card*> dealt;
    for (int i = 0; i < 52; ++i) {
        ICardDeck::Card* card = deck.shiftRandom(random);
        ASSERT_NE(card, nullptr);
        dealt.insert(card);
    }
    EXPECT_EQ(dealt.size(), 52u);
    EXPECT_TRUE(deck.getCards().empty());
    EXPECT_EQ(deck.shiftRandom(random), nullptr);
    // An empty deck still deals two entries, both null, so callers must check the cards and not
    // the size.
    EXPECT_EQ(deck.deal(random), (std::vector<PokerCardDeck::PokerCard*>{nullptr, nullptr}));

    deck.reset();
    EXPECT_EQ(deck.getCards().size(), 52u);
    EXPECT_TRUE(deck.getOutCards().empty());
    for (const auto& [id, card] : deck.getCards()) {
        // Pointers taken before the reset now refer to cards that are back in the deck.
        EXPECT_TRUE(dealt.contains(card.get())) << id;
    }
}

// Looking at a card changes nothing and dealing it takes it out, after which both calls return
// null for that id. Ids outside 0 to 51 give null too.
TEST(CardDeckTest, ShiftByIdDealsOnlyCardsStillInTheDeck) {
    BlackJackCardDeck deck;
    EXPECT_EQ(deck.shiftNoRemove(12)->getId(), 12);
    EXPECT_EQ(deck.getCards().size(), 52u);

    ICardDeck::Card* card = deck.shift(12);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(deck.shift(12), nullptr);
    EXPECT_EQ(deck.shiftNoRemove(12), nullptr);
    EXPECT_EQ(deck.shift(52), nullptr);
    EXPECT_EQ(deck.shift(-1), nullptr);
    EXPECT_EQ(deck.getCards().size(), 51u);
    // The out cards are keyed by id and take over the very object that was handed out, so the
    // caller's pointer stays valid.
    EXPECT_EQ(deck.getOutCards().at(12).get(), card);
}

// Both bounds include the level itself: from 14 up there are the four aces, and down to 2 the four
// twos.
TEST(CardDeckTest, BoundedDrawsTakeEveryCardInsideTheBoundAndNothingElse) {
    struct Case {
        bool bigger;
        int level;
        int inside;
    };
    // Nine to ace, and two to seven: 24 cards each.
    const Case cases[] = {{true, 9, 24}, {false, 7, 24}, {true, 14, 4}, {false, 2, 4}};
    for (const Case& c : cases) {
        PokerCardDeck deck;
        CountingRandom random;
        int drawn = 0;
        // Ends on null, which must come as soon as no card within the bound is left, even though
        // 28 or 48 others remain in the deck.
        while (ICardDeck::Card* card = c.bigger ? deck.shiftRandomBiger(c.level, random)
                                                : deck.shiftRandomSmaller(c.level, random)) {
            if (c.bigger) {
                EXPECT_GE(card->getOrderLevel(), c.level);
            } else {
                EXPECT_LE(card->getOrderLevel(), c.level);
            }
            ++drawn;
        }
        EXPECT_EQ(drawn, c.inside) << c.level;
        EXPECT_EQ(deck.getCards().size(), 52u - c.inside);
    }
}

TEST(CardDeckTest, BoundedDrawRejectsCardsOutsideTheBoundWithoutDealingThem) {
    PokerCardDeck deck;
    // Index 0 is the ace of spades (orderLevel 14), index 4 the two of spades.
    ScriptedRandom random({0, 4});
    // The ace is over 7, so a second index is drawn. It still finds id 4 because the rejected ace
    // stayed in place; had it left the deck, index 4 would be id 5.
    ICardDeck::Card* card = deck.shiftRandomSmaller(7, random);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getId(), 4);
    EXPECT_EQ(random.calls.size(), 2u);
    EXPECT_NE(deck.shiftNoRemove(0), nullptr);
    EXPECT_EQ(deck.getOutCards().size(), 1u);
}

TEST(CardDeckTest, DealVariantsGiveTwoCardsEach) {
    PokerCardDeck deck;
    CountingRandom random;
    EXPECT_EQ(deck.deal(random).size(), 2u);
    for (auto* card : deck.dealBiger(9, random)) {
        ASSERT_NE(card, nullptr);
        EXPECT_GE(card->getOrderLevel(), 9);
    }
    for (auto* card : deck.dealSmaller(7, random)) {
        ASSERT_NE(card, nullptr);
        EXPECT_LE(card->getOrderLevel(), 7);
    }
    // Three deals of two from one deck, with no card given twice.
    EXPECT_EQ(deck.getOutCards().size(), 6u);

    BlackJackCardDeck blackjack;
    BaccaratCardDeck baccarat;
    EXPECT_EQ(blackjack.deal(random).size(), 2u);
    EXPECT_EQ(baccarat.deal(random).size(), 2u);
    EXPECT_EQ(blackjack.getCards().size(), 50u);
    EXPECT_EQ(baccarat.getCards().size(), 50u);
}

// A deck whose createCard gives id 8 the id 7 a second time.
class FaultyDeck : public ICardDeck {
  public:
    // Filled here and not in the base constructor, where the call would not reach this class's
    // createCard.
    FaultyDeck() { initCards(); }
    std::unique_ptr<Card> createCard(int id) override {
        // The level 99 marks the second card with id 7, so a test can tell which of the two was
        // kept.
        return std::make_unique<Card>(id == 8 ? 7 : id, id == 8 ? 99 : id);
    }
};

TEST(CardDeckTest, RepeatedIdIsLoggedAndTheFirstCardKept) {
    // Must come before the deck, because the error is logged while the deck is being constructed.
    LogCapture log;
    FaultyDeck deck;
    EXPECT_TRUE(log.has(RuleLog::Level::Error, "DA CO CARD NAY TRONG BO BAI: 7"));
    // Id 8 never came into being, so one of the 52 places is missing.
    EXPECT_EQ(deck.getCards().size(), 51u);
    EXPECT_EQ(deck.shiftNoRemove(7)->getLevel(), 7);
}

TEST(CardDeckTest, RepeatedInitDoesNotDuplicateDealtCards) {
    LogCapture log;
    PokerCardDeck deck;
    deck.shift(5);
    // The constructor has already filled the deck. Filling it again must look among the dealt
    // cards too, or id 5 would exist both in the deck and outside it.
    deck.initCards();
    EXPECT_EQ(deck.getCards().size() + deck.getOutCards().size(), 52u);
    EXPECT_TRUE(log.has(RuleLog::Level::Error, "DA CO CARD NAY TRONG BO BAI: 5"));
}

TEST(CardDeckTest, ShowCardLogsEachCardTextFollowedByABlank) {
    LogCapture log;
    PokerCardDeck deck;
    ICardDeck::showCard(deck.shiftCards({0, 39}));
    // The blank after the last card belongs to the text; CardText::parse accepts it, so a logged
    // hand can be read back.
    EXPECT_TRUE(log.has(RuleLog::Level::Debug, "A♠ 10♥ "));
}

}  // namespace
