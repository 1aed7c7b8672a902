/*
 * Checks the text form of a finished hand in both directions. One sample record is written as a
 * numbered TOML table and compared letter by letter, then written text is read back and compared
 * field by field. Other cases cover the section number given to the next appended hand, up to the
 * limit of 64 bits, and the message and line number the reader reports for broken text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "poker/rules/PokerHandHistory.h"
#include "poker/rules/PokerHandHistoryReader.h"

namespace {

// The stacks balance: 20000 + 18500 + 31250 and 19500 + 0 + 50250 both make 69750. The first
// player folds and is down just his blind of 500. The quotes in the last name are there to
// exercise escaping.
PokerHandRecord threeHanded() {
    PokerHandRecord record;
    record.handNumber = 12;
    record.bigBlind = 1000;
    record.players = {{5, "PLAYER", 1, 20000, 500, 19500},
                      {6, "Linh", 3, 18500, 1000, 0},
                      {7, "Bao \"B\"", 4, 31250, 0, 50250}};
    // The p numbers count positions in the players list, not ids or places: p3 is the player with
    // id 7 at place 4.
    record.actions = {"d dh p1 Kh9h", "d dh p2 7c7d", "d dh p3 QsQc", "p3 cbr 3000",
                      "p1 f",         "p2 cc",        "d db Qd7s2c"};
    record.finished = true;
    return record;
}

// Compares the whole text, so a change in key order, spacing or the closing blank line fails here.
// With no section number passed, the header and the hand key both take the record's hand number,
// 12.
TEST(HandHistoryWriter, WritesOneTomlTableAHand) {
    const PokerHandHistory::Time time = PokerHandHistory::Time::fromUnixSeconds(1798115525);
    EXPECT_EQ(PokerHandHistory::write(threeHanded(), "cash", time),
              "[12]\n"
              "variant = \"NT\"\n"
              "antes = [0, 0, 0]\n"
              "blinds_or_straddles = [500, 1000, 0]\n"
              "min_bet = 1000\n"
              "starting_stacks = [20000, 18500, 31250]\n"
              "actions = [\n"
              "  \"d dh p1 Kh9h\",\n  \"d dh p2 7c7d\",\n  \"d dh p3 QsQc\",\n"
              "  \"p3 cbr 3000\",\n  \"p1 f\",\n  \"p2 cc\",\n  \"d db Qd7s2c\",\n"
              "]\n"
              "players = [\"PLAYER\", \"Linh\", \"Bao \\\"B\\\"\"]\n"
              "finishing_stacks = [19500, 0, 50250]\n"
              "seat_count = 5\n"
              "seats = [1, 3, 4]\n"
              "hand = 12\n"
              "table = \"cash\"\n"
              "year = 2026\nmonth = 12\nday = 24\ntime = 12:32:05\ntime_zone = \"UTC\"\n\n");
    // The file name comes from the same UTC date as the fields above.
    EXPECT_EQ(PokerHandHistory::dayFile(time), "hands/2026-12-24.phhs");
}

// The four samples fit rank = card / 4 counted from the ace and suit = card % 4 in the order s, c,
// d, h. Card 37 gives rank 9, the ten, and suit 1, clubs: Tc.
TEST(HandHistoryWriter, NamesCardsAsRankAndSuitLetters) {
    EXPECT_EQ(PokerHandHistory::cardText(0), "As");
    EXPECT_EQ(PokerHandHistory::cardText(37), "Tc");
    EXPECT_EQ(PokerHandHistory::cardText(51), "Kh");
    EXPECT_EQ(PokerHandHistory::cardText(10), "3d");
}

TEST(HandHistoryReader, ReadsBackWhatTheWriterWrote) {
    const auto time = PokerHandHistory::Time::fromUnixSeconds(0);
    PokerHandRecord second = threeHanded();
    second.handNumber = 13;
    // Joins two hands as an appended file would. The second gets section 14 although its hand
    // number is 13, so a reader that mixed up the two would be caught below.
    const std::string text = PokerHandHistory::write(threeHanded(), "cash", time) +
                             PokerHandHistory::write(second, "Hà Nội", time, 14);

    const PokerHandHistoryReader::Result read = PokerHandHistoryReader::read(text);

    ASSERT_TRUE(read.ok()) << read.error;
    // Must stop the test on failure, since the lines below index both hands.
    ASSERT_EQ(read.hands.size(), 2u);
    const auto& hand = read.hands[0];
    EXPECT_EQ(hand.number, 12);
    EXPECT_EQ(hand.variant, "NT");
    EXPECT_EQ(hand.blindsOrStraddles, (std::vector<std::int64_t>{500, 1000, 0}));
    EXPECT_EQ(hand.startingStacks, (std::vector<std::int64_t>{20000, 18500, 31250}));
    EXPECT_EQ(hand.finishingStacks, (std::vector<std::int64_t>{19500, 0, 50250}));
    EXPECT_EQ(hand.actions, threeHanded().actions);
    // The escaped quotes have to come back as plain ones.
    EXPECT_EQ(hand.players, (std::vector<std::string>{"PLAYER", "Linh", "Bao \"B\""}));
    EXPECT_EQ(hand.seats, (std::vector<std::int64_t>{1, 3, 4}));
    EXPECT_EQ(hand.minBet, 1000);
    EXPECT_EQ(read.hands[1].number, 14);
    EXPECT_EQ(read.hands[1].hand, 13);
    EXPECT_EQ(read.hands[1].table, "Hà Nội");
}

// Section 3 is written before section 1, so the answer 4 shows that the largest number counts and
// not the last one.
TEST(HandHistoryWriter, NumbersAppendedHandsAfterTheLargestInTheFile) {
    const auto time = PokerHandHistory::Time::fromUnixSeconds(0);
    // An empty file starts at 1.
    EXPECT_EQ(PokerHandHistory::nextSection(""), 1);
    const std::string file = PokerHandHistory::write(threeHanded(), "cash", time, 3) +
                             PokerHandHistory::write(threeHanded(), "cash", time, 1);
    // A player named "[7]" in an action or name line is not a table name.
    EXPECT_EQ(PokerHandHistory::nextSection(file + "  \"[7]\",\n"), 4);
}

TEST(HandHistory, NumbersPastTheIntRangeAreWrittenReadAndFollowedWithoutOverflow) {
    const auto time = PokerHandHistory::Time::fromUnixSeconds(0);
    constexpr std::int64_t kLast = std::numeric_limits<std::int64_t>::max();
    struct Case {
        std::int64_t largest;
        std::int64_t next;
    };
    // The first two cases step past the 32-bit signed and unsigned ranges. The last has no
    // successor, so the number stays where it is instead of overflowing, which is undefined for
    // signed integers.
    for (const Case& c :
         {Case{2147483647, 2147483648}, Case{4294967296, 4294967297}, Case{kLast, kLast}}) {
        SCOPED_TRACE(c.largest);
        const std::string file = PokerHandHistory::write(threeHanded(), "cash", time, c.largest);
        EXPECT_EQ(PokerHandHistory::nextSection(file), c.next);
        const std::string both =
            file + PokerHandHistory::write(threeHanded(), "cash", time, c.next);
        const PokerHandHistoryReader::Result read = PokerHandHistoryReader::read(both);
        ASSERT_TRUE(read.ok()) << read.error;
        // In the last case both hands carry the same section number, and the reader must still
        // return two hands.
        ASSERT_EQ(read.hands.size(), 2u);
        EXPECT_EQ(read.hands[0].number, c.largest);
        EXPECT_EQ(read.hands[1].number, c.next);
    }
}

TEST(HandHistoryReader, NamesTheLineOfTheFirstProblem) {
    struct Case {
        const char* text;
        const char* error;
    };
    for (const Case& c : {
             Case{"min_bet = 5\n", "line 1: a value comes before the first hand"},
             Case{"[1]\nmin_bet = five\n", "line 2: not a number: five"},
             Case{"[1]\nplayers = [\"a\", \"b\"\n", "line 2: an array is not closed"},
             Case{"[x]\n", "line 1: a hand's table name is not a number"},
             Case{"[12\n", "line 1: a hand's table name is not closed"},
             Case{"[99999999999999999999]\n", "line 1: a hand's table name is not a number"},
             Case{"[1]\nvariant = \"NT\nhand = 1\n", "line 2: a string is not closed"},
             Case{"[1]\njust words\n", "line 2: a line is neither a table name nor key = value"},
             Case{"[1]\nseats = 3\n", "line 2: seats is not an array"},
         }) {
        EXPECT_EQ(PokerHandHistoryReader::read(c.text).error, c.error) << c.text;
    }
}

}  // namespace
