/*
 * Ranks hands written as text and checks three things: the category, the five cards chosen, and
 * the result of comparing two hands. The order of the chosen cards matters, because hands of the
 * same category are compared position by position in that order. RankedHand ties each hand to a
 * deck of its own, which lets both sides of a comparison hold the same card.
 */
#include <gtest/gtest.h>

#include "cards/CardText.h"
#include "cards/PokerCardDeck.h"
#include "cards/PokerCardSuit.h"

namespace {

using Compare = PokerCardSuit::PokerSuitCompareType;

// A hand written as card text, ranked with cards from its own deck.
struct RankedHand {
    // A mistyped card leaves the hand with no cards at all, which ranks as HIGH_CARD with an empty
    // best list.
    explicit RankedHand(const std::string& text)
        : suit(deck.shiftCards(CardText::parse(text).ids)) {}

    // The rank symbols of the best cards, blank separated ("9 9 9 5 5").
    std::string bestRanks() const {
        std::string ranks;
        for (const ICardDeck::Card* card : suit.getListBestCard()) {
            if (!ranks.empty()) {
                ranks += ' ';
            }
            ranks += card->getOrderSymbol();
        }
        return ranks;
    }

    // Must stay above suit: members are built in declared order, and suit is made from cards this
    // deck deals and owns.
    PokerCardDeck deck;
    PokerCardSuit suit;
};

// Groups come first and the remaining cards follow from high to low, but straights are listed
// upwards, with the ace last even in "2 3 4 5 A". Two cards get a category and no best cards.
TEST(PokerCardSuitTest, RanksHandsAndPicksTheBestCardsInComparisonOrder) {
    struct Case {
        const char* cards;
        PokerHandType type;
        const char* best;
    };
    // Spare groups are reused. A third pair can only supply the fifth card: K K 7 7 leaves 3. Of
    // two triples the higher leads and the lower serves as the pair: 9 9 9 5 5. A flush outranks a
    // straight held at the same time, as in 2♥ 5♥ 7♥ 9♥ J♥ with 8♠ 10♣.
    const Case cases[] = {
        {"7♠ 7♥", PokerHandType::ONE_PAIR, ""},
        {"7♠ K♥", PokerHandType::HIGH_CARD, ""},
        {"2♠ 4♥ 6♦ 8♣ 10♠ Q♥ A♦", PokerHandType::HIGH_CARD, "A Q 10 8 6"},
        {"J♠ J♥ 2♦ 5♣ 8♠ A♥ 3♦", PokerHandType::ONE_PAIR, "J J A 8 5"},
        {"2♠ 2♥ 5♦ 5♠ 9♥ 9♦ K♣", PokerHandType::TWO_PAIR, "9 9 5 5 K"},
        {"K♠ K♥ 3♦ 3♣ 7♠ 7♥", PokerHandType::TWO_PAIR, "K K 7 7 3"},
        {"Q♠ Q♥ Q♦ 2♣ 7♠ 9♥ 4♦", PokerHandType::THREE_OF_A_KIND, "Q Q Q 9 7"},
        {"A♠ 2♥ 3♦ 4♣ 5♠ 9♥ K♦", PokerHandType::STRAIGHT, "2 3 4 5 A"},
        {"A♠ 2♥ 3♦ 4♣ 5♠ 6♥ K♦", PokerHandType::STRAIGHT, "2 3 4 5 6"},
        {"3♠ 4♥ 5♦ 6♣ 7♠ 8♥ 9♦", PokerHandType::STRAIGHT, "5 6 7 8 9"},
        {"5♠ 6♥ 6♦ 7♣ 8♠ 9♥ 2♦", PokerHandType::STRAIGHT, "5 6 7 8 9"},
        {"10♠ J♥ Q♦ K♣ A♠ 2♥ 3♦", PokerHandType::STRAIGHT, "10 J Q K A"},
        {"2♠ 3♥ 4♦ 5♣ 6♠", PokerHandType::STRAIGHT, "2 3 4 5 6"},
        {"2♥ 5♥ 7♥ 9♥ J♥ 8♠ 10♣", PokerHandType::FLUSH, "J 9 7 5 2"},
        {"4♥ 4♠ 4♦ 8♥ 10♥ Q♥ K♥", PokerHandType::FLUSH, "K Q 10 8 4"},
        {"3♦ 5♦ 7♦ 9♦ J♦ K♦ A♣", PokerHandType::FLUSH, "K J 9 7 5"},
        {"5♠ 5♥ 5♦ 9♠ 9♥ 9♦ K♣", PokerHandType::FULL_HOUSE, "9 9 9 5 5"},
        {"8♠ 8♥ 8♦ 3♣ 3♠ J♥ J♦", PokerHandType::FULL_HOUSE, "8 8 8 J J"},
        {"9♠ 9♥ 9♦ 9♣ 2♠ K♥ 5♦", PokerHandType::FOUR_OF_A_KIND, "9 9 9 9 K"},
        {"5♠ 5♥ 5♦ 5♣ K♠ K♥ K♦", PokerHandType::FOUR_OF_A_KIND, "5 5 5 5 K"},
        {"9♥ 10♥ J♥ Q♥ K♥ 2♣ 3♦", PokerHandType::STRAIGHT_FLUSH, "9 10 J Q K"},
        {"9♥ 10♥ J♥ Q♥ K♥ A♠ 3♦", PokerHandType::STRAIGHT_FLUSH, "9 10 J Q K"},
        // Holding the ace of the suit makes it the king category, used or not.
        {"5♥ 6♥ 7♥ 8♥ 9♥ A♥ 2♣", PokerHandType::STRAIGHT_FLUSH_KING, "5 6 7 8 9"},
        {"A♥ 2♥ 3♥ 4♥ 5♥ K♠ Q♠", PokerHandType::STRAIGHT_FLUSH_KING, "2 3 4 5 A"},
        {"10♣ J♣ Q♣ K♣ A♣", PokerHandType::STRAIGHT_FLUSH_KING, "10 J Q K A"},
    };
    for (const Case& c : cases) {
        const RankedHand hand(c.cards);
        EXPECT_EQ(hand.suit.getHandType(), c.type) << c.cards;
        EXPECT_EQ(hand.suit.PokerHandType(), c.type) << c.cards;
        EXPECT_EQ(hand.bestRanks(), c.best) << c.cards;
        // Compares addresses: both accessors must return the same list, not equal copies.
        EXPECT_EQ(&hand.suit.BestCard(), &hand.suit.getListBestCard());
    }
}

// Each hand also holds cards of other suits that would pair a rank or extend a run, such as 9♠
// beside 9♥. Picking by rank alone could put one of them among the five.
TEST(PokerCardSuitTest, FlushAndStraightFlushUseOnlyTheSuitsCards) {
    const char* hands[] = {"2♥ 5♥ 7♥ 9♥ J♥ 8♠ 10♣", "9♥ 10♥ J♥ Q♥ K♥ 9♠ 3♦",
                           "A♥ 2♥ 3♥ 4♥ 5♥ 5♠ 4♠"};
    for (const char* cards : hands) {
        const RankedHand hand(cards);
        ASSERT_EQ(hand.suit.getListBestCard().size(), 5u) << cards;
        for (const ICardDeck::Card* card : hand.suit.getListBestCard()) {
            EXPECT_EQ(card->getMatterSymbol(), "♥") << cards;
        }
    }
}

// The first differing position decides: the flush A 9 7 5 3 beats K Q J 9 7 on its first card
// alone. For 9 9 5 5 against 9 9 6 6 it is the third. Suits never break a tie.
TEST(PokerCardSuitTest, ComparesCategoryThenBestCardsPositionByPosition) {
    struct Case {
        const char* mine;
        const char* theirs;
        Compare result;
    };
    // Category goes before cards even when the run is lower: A♣ to 5♣ beats 2♦ to 6♦ because its
    // ace puts it in the king category. When both sides are in that category, the wheel loses to 5
    // to 9.
    const Case cases[] = {
        {"2♥ 5♥ 7♥ 9♥ J♥ 8♠ 10♣", "3♠ 4♥ 5♦ 6♣ 7♠ 8♥ 9♦", Compare::WIN},
        {"9♠ 9♥ 5♦ 5♣ K♠", "Q♠ Q♥ Q♦ 2♣ 7♠", Compare::LOSS},
        {"A♥ 9♥ 7♥ 5♥ 3♥ K♠ Q♠", "K♦ Q♦ J♦ 9♦ 7♦ A♠ 2♠", Compare::WIN},
        {"A♥ 9♥ 7♥ 5♥ 2♥", "A♦ 9♦ 7♦ 5♦ 3♦", Compare::LOSS},
        {"9♠ 9♥ 5♦ 5♣ K♠ 2♥ 3♦", "9♦ 9♣ 5♠ 5♥ K♥ 4♣ 2♦", Compare::DRAW},
        {"9♠ 9♥ 5♦ 5♣ K♠", "9♦ 9♣ 5♠ 5♥ Q♠", Compare::WIN},
        {"9♠ 9♥ 5♦ 5♣ 2♠", "9♦ 9♣ 6♠ 6♥ 2♥", Compare::LOSS},
        {"J♠ J♥ A♦ 8♣ 5♠", "J♦ J♣ A♠ 8♥ 4♠", Compare::WIN},
        {"5♠ 5♥ 5♦ 9♠ 9♥", "4♠ 4♥ 4♦ A♠ A♥", Compare::WIN},
        {"9♠ 9♥ 9♦ 9♣ Q♥", "9♠ 9♥ 9♦ 9♣ K♥", Compare::LOSS},
        {"A♠ K♠ Q♦ J♣ 9♥", "A♥ K♥ Q♣ J♦ 9♠", Compare::DRAW},
        {"10♠ J♥ Q♦ K♣ A♠", "9♠ 10♥ J♦ Q♣ K♠", Compare::WIN},
        // The wheel is the lowest straight: its ace plays as 1.
        {"A♠ 2♥ 3♦ 4♣ 5♠ 9♥ K♦", "2♠ 3♥ 4♦ 5♣ 6♠ 9♦ K♣", Compare::LOSS},
        {"A♠ 2♥ 3♦ 4♣ 5♠", "A♥ 2♠ 3♣ 4♦ 5♥", Compare::DRAW},
        {"2♠ 3♥ 4♦ 5♣ 6♠", "A♥ 2♣ 3♠ 4♥ 5♦", Compare::WIN},
        {"A♥ 2♥ 3♥ 4♥ 5♥ K♠ Q♠", "5♥ 6♥ 7♥ 8♥ 9♥ A♥ 2♣", Compare::LOSS},
        {"A♣ 2♣ 3♣ 4♣ 5♣", "2♦ 3♦ 4♦ 5♦ 6♦", Compare::WIN},
        // Two hole cards alone: only the category counts.
        {"7♠ 7♥", "A♠ A♥", Compare::DRAW},
        {"2♠ 7♥", "A♠ K♥", Compare::DRAW},
        {"2♠ 2♥", "A♠ K♥", Compare::WIN},
    };
    for (const Case& c : cases) {
        const RankedHand mine(c.mine);
        const RankedHand theirs(c.theirs);
        EXPECT_EQ(mine.suit.comparePokerSuit(theirs.suit), c.result)
            << c.mine << " vs " << c.theirs;
        // Swapping the hands must flip the sign, which relies on WIN and LOSS being opposite
        // numbers and DRAW being 0.
        EXPECT_EQ(static_cast<int>(theirs.suit.comparePokerSuit(mine.suit)),
                  -static_cast<int>(c.result))
            << c.theirs << " vs " << c.mine;
    }
}

// With fewer than five cards the best list is simply shorter, apart from the two-card case, where
// it is empty. Four cards in a row are not a straight.
TEST(PokerCardSuitTest, OddInputNeverReadsPastTheCards) {
    struct Case {
        const char* cards;
        PokerHandType type;
        const char* best;
    };
    const Case cases[] = {
        {"", PokerHandType::HIGH_CARD, ""},
        {"K♠", PokerHandType::HIGH_CARD, "K"},
        {"9♠ 9♥ 9♦", PokerHandType::THREE_OF_A_KIND, "9 9 9"},
        {"9♠ 9♥ 9♦ 9♣", PokerHandType::FOUR_OF_A_KIND, "9 9 9 9"},
        {"2♠ 3♥ 4♦ 5♣", PokerHandType::HIGH_CARD, "5 4 3 2"},
    };
    for (const Case& c : cases) {
        const RankedHand hand(c.cards);
        EXPECT_EQ(hand.suit.getHandType(), c.type) << c.cards;
        EXPECT_EQ(hand.bestRanks(), c.best) << c.cards;
    }
    // Null entries (an empty deck's deal) are no cards.
    PokerCardDeck deck;
    // Ids 0 and 1 are two aces, so the pair is found across the null between them.
    PokerCardSuit suit({deck.shift(0), nullptr, deck.shift(1)});
    EXPECT_EQ(suit.getHandType(), PokerHandType::ONE_PAIR);
}

// Every card of either level goes, not just the repeats: both fives and both nines. The rest stays
// in the order given, unsorted. The levels are the poker deck's own, where an ace would be 14.
TEST(PokerCardSuitTest, RemoveCardDupKeepsOrderAndDropsBothLevels) {
    PokerCardDeck deck;
    const auto cards = deck.shiftCards(CardText::parse("K♠ 5♥ 9♦ 5♣ A♠ 9♥ 2♣").ids);
    std::string kept;
    for (const ICardDeck::Card* card : PokerCardSuit::removeCardDup(cards, 5, 9)) {
        kept += CardText::toText(*card) + " ";
    }
    EXPECT_EQ(kept, "K♠ A♠ 2♣ ");
}

// The ids follow the order of the categories: a full house is six steps above a high card, hence
// 3008 after 3002.
TEST(PokerCardSuitTest, HandTypeStringIds) {
    EXPECT_EQ(PokerCardSuit::GetStringHandTypeId(PokerHandType::HIGH_CARD), 3002);
    EXPECT_EQ(PokerCardSuit::GetStringHandTypeId(PokerHandType::FULL_HOUSE), 3008);
    EXPECT_EQ(PokerCardSuit::GetStringHandTypeId(PokerHandType::STRAIGHT_FLUSH_KING), 3011);
    EXPECT_EQ(PokerCardSuit::GetStringHandTypeId(PokerHandType::ERROR), 0);
    // A number cast to the enum gets 0, like ERROR, instead of an id calculated from it.
    EXPECT_EQ(PokerCardSuit::GetStringHandTypeId(static_cast<PokerHandType>(10)), 0);
}

}  // namespace
