/*
 * Checks the two-way link between card ids and their text, then the parsers built on it. Parsing
 * is all or nothing: a result holds either the ids in written order or one error with no ids.
 * parsePokerHand reads the cards as parse does and adds a rule on how many there may be.
 */
#include <gtest/gtest.h>

#include "cards/CardText.h"

namespace {

TEST(CardTextTest, EveryIdRoundTripsThroughItsText) {
    for (int id = 0; id < 52; ++id) {
        const std::string text = CardText::toText(id);
        EXPECT_EQ(CardText::cardId(text), id) << text;
    }
    EXPECT_EQ(CardText::toText(0), "A♠");
    EXPECT_EQ(CardText::toText(39), "10♥");
    EXPECT_EQ(CardText::toText(-1), "");
    EXPECT_EQ(CardText::toText(52), "");
}

// Tabs and outer blanks separate cards as well, and empty text is a valid list of none. K♦ becomes
// 12 * 4 + 2 = 50.
TEST(CardTextTest, ParsesBlankSeparatedCards) {
    struct Case {
        const char* text;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {"A♠ 10♥ K♦", {0, 39, 50}},
        {"  J♣\t2♦  ", {41, 6}},
        {"A♠ 10♥ ", {0, 39}},
        {"", {}},
    };
    for (const Case& c : cases) {
        const CardText::Parsed parsed = CardText::parse(c.text);
        EXPECT_TRUE(parsed.ok()) << c.text << ": " << parsed.error;
        EXPECT_EQ(parsed.ids, c.ids) << c.text;
    }
}

TEST(CardTextTest, NamesTheFirstBadCard) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"A♠ 1♠", "unknown card: 1♠"},     {"T♠", "unknown card: T♠"},
        {"A", "unknown card: A"},          {"♠", "unknown card: ♠"},
        {"AS", "unknown card: AS"},        {"10♥x", "unknown card: 10♥x"},
        {"A♠K♠", "unknown card: A♠K♠"},    {"a♠", "unknown card: a♠"},
        {"9♠ 9♥ 9♠", "repeated card: 9♠"}, {"2♦ ?? 2♦", "unknown card: ??"},
    };
    for (const Case& c : cases) {
        const CardText::Parsed parsed = CardText::parse(c.text);
        EXPECT_EQ(parsed.error, c.error) << c.text;
        EXPECT_TRUE(parsed.ids.empty()) << c.text;
    }
}

TEST(CardTextTest, PokerHandTakesTwoFiveSixOrSevenCards) {
    const char* deck = "A♠ 2♠ 3♠ 4♠ 5♠ 6♠ 7♠ 8♠";
    for (std::size_t count = 0; count <= 8; ++count) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i) {
            // Steps of 4 stay in spades, so the cards are all different and only their count can
            // be refused.
            text += CardText::toText(static_cast<int>(i) * 4) + " ";
        }
        const CardText::Parsed parsed = CardText::parsePokerHand(text);
        const bool valid = count == 2 || (count >= 5 && count <= 7);
        EXPECT_EQ(parsed.ok(), valid) << count;
        EXPECT_EQ(parsed.ids.size(), valid ? count : 0) << count;
        if (!valid) {
            EXPECT_EQ(parsed.error,
                      "card count " + std::to_string(count) + ": a hand has 2, 5, 6 or 7 cards");
        }
    }
    EXPECT_EQ(CardText::parsePokerHand(deck).ids.size(), 0u);
    // Three cards would fail the count as well, but an unreadable card is reported first.
    EXPECT_EQ(CardText::parsePokerHand("A♠ Z♠ 3♠").error, "unknown card: Z♠");
}

}  // namespace
