/*
 * Tests how card text becomes card indexes and masks, at three levels of strictness. NextCard
 * reads one card at a position and moves it on, ParseHand repeats that until the text ends or a
 * card is bad, and ValidateHand accepts only texts that are good to the end and repeat no card.
 * The last test ties the name tables to the same numbering.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "odds/ArgumentError.h"
#include "odds/Hand.h"

using PokerOdds::Hand;

namespace {

// Builds the expected mask from card indexes, independently of the parser under test. Indexes must
// stay within 0 to 51 to name a card.
uint64_t cardsOf(std::initializer_list<int> indexes) {
    uint64_t mask = 0;
    for (int card : indexes) {
        mask |= uint64_t{1} << card;
    }
    return mask;
}

// A result of 0 or more is a card, -1 means no further card and -2 a bad one. The index is rank
// plus 13 per suit in the order c, d, h, s, so a ten of hearts is 8 + 26 = 34.
TEST(HandText, NextCardReadsOneCardAndAdvancesPastIt) {
    struct Case {
        std::string_view text;
        int card;
        int indexAfter;
    };
    const Case cases[] = {
        {"2c", 0, 2},
        {"Ac", 12, 2},
        {"2d", 13, 2},
        {"As", 51, 2},
        {"  th", 34, 4},
        {"10\xE2\x99\xA5", 34, 5},  // 10♥: the suit symbols are three bytes of UTF-8
        {"A\xE2\x99\xA0 ", 51, 4},  // A♠
        {"K\xE2\x99\xA3", 11, 4},   // K♣
        {"Q\xE2\x99\xA6", 23, 4},   // Q♦
        {"jD", 22, 2},
        {"qH", 36, 2},
        {"kS", 50, 2},
        {"aC", 12, 2},
        {"9s8d", 46, 2},
        {"", -1, 0},
        {"   ", -1, 3},
        {"1x", -1, 1},  // a 1 not followed by 0
        {"Xs", -2, 1},
        {"\tAs", -2, 1},  // only U+0020 separates cards
        {"A", -2, 1},
        {"Ax", -2, 2},
        {"A\xE2\x99\xA1", -2, 1},  // the hollow heart ♡
    };
    for (const Case& c : cases) {
        int index = 0;
        EXPECT_EQ(Hand::NextCard(c.text, index), c.card) << c.text;
        // The position is compared after a card and after -1; this test fixes none for -2.
        if (c.card >= 0 || c.card == -1) {
            EXPECT_EQ(index, c.indexAfter) << c.text;
        }
    }
}

TEST(HandText, NextCardFailsWhenTheTextEndsAfterAOne) {
    for (std::string_view text : {"1", "Ah 1"}) {
        // Starts on the final 1 itself. Unlike "1x", which gives -1, there is no next character to
        // look at, and the reader throws.
        int index = static_cast<int>(text.size()) - 1;
        try {
            Hand::NextCard(text, index);
            ADD_FAILURE() << text << " read without failing";
        } catch (const PokerOdds::ArgumentError& error) {
            EXPECT_STREQ(error.what(), "Bad hand string");
        }
    }
    EXPECT_THROW(Hand::ParseHand("Ah 1"), PokerOdds::ArgumentError);
}

TEST(HandText, ParseHandReadsUpToTheFirstBadCard) {
    struct Case {
        std::string_view text;
        uint64_t mask;
        int count;
    };
    // The count is of cards read, not of bits set: "Ah Ah" gives one bit and a count of 2. Cards
    // before a bad one are kept and those after it ignored, without an error.
    const Case cases[] = {
        {"10\xE2\x99\xA5", uint64_t{1} << 34, 1},
        {"", 0, 0},
        {"    ", 0, 0},
        {"\t\n ", 0, 0},
        {"Ah Ah", cardsOf({38}), 2},
        {"Ah Xd Kc", cardsOf({38}), 1},
        {"AhKd", cardsOf({38, 24}), 2},
        {"2c 3d 4h 5s", cardsOf({0, 14, 28, 42}), 4},
        // The game's own text: ace of spades, ten of hearts, each followed by a blank.
        {"A\xE2\x99\xA0 10\xE2\x99\xA5 ", cardsOf({51, 34}), 2},
        {"Ah 1x Kd", cardsOf({38}), 1},
    };
    for (const Case& c : cases) {
        // Starting at -1 shows whether the call sets the count even when it reads no card.
        int count = -1;
        EXPECT_EQ(Hand::ParseHand(c.text, count), c.mask) << c.text;
        EXPECT_EQ(count, c.count) << c.text;
        EXPECT_EQ(Hand::ParseHand(c.text), c.mask) << c.text;
    }
}

// Stricter than ParseHand, which takes "Ah Ah" and the good start of "Ah Kx". Text with no card at
// all is invalid too, and where ParseHand throws on "Ah 1" this must return false.
TEST(HandText, ValidateHandAcceptsOnlyWholeTextsOfDifferentCards) {
    struct Case {
        std::string_view text;
        bool valid;
    };
    const Case cases[] = {
        {"Ah Kd ", true},
        {"A\xE2\x99\xA0 10\xE2\x99\xA5 K\xE2\x99\xA6 ", true},
        {"AhKd", true},
        {"Ah", true},
        {"", false},
        {"   ", false},
        {"Ah Ah", false},
        {"Ah Kx", false},
        {"Ah K\xE2\x99\xA4", false},  // the hollow spade ♤
        {"Ah 1", false},              // fails inside the reader; must not escape
        {"Ah 1c", false},
        {"Ah\t", false},
        {"Ah Kd junk", false},
        {"Ah \xE2\x99", false},  // a cut-off suit symbol
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Hand::ValidateHand(c.text), c.valid) << c.text;
    }
}

TEST(HandText, CardNamesFollowTheCardIndex) {
    EXPECT_EQ(Hand::CardTable[0], "2c");
    EXPECT_EQ(Hand::CardTable[12], "Ac");
    EXPECT_EQ(Hand::CardTable[21], "Td");
    EXPECT_EQ(Hand::CardTable[51], "As");
    // The name tables are indexed by card, not by rank or suit: 13 + 8 is the ten of diamonds, and
    // 26 the first heart.
    EXPECT_EQ(Hand::ranktbl[13 + 8], "Ten");
    EXPECT_EQ(Hand::suittbl[26], "Hearts");
    for (int card = 0; card < Hand::NumberOfCards; ++card) {
        const std::string name(Hand::CardTable[card]);
        // The outer parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        EXPECT_EQ(name, (std::string{Hand::rankchar[card], Hand::suitchar[card]}));
        EXPECT_EQ(Hand::ParseHand(name), Hand::CardMasksTable[card]) << name;
    }
}

}  // namespace
