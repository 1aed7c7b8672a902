/*
 * Tests the equity engine's outcome counts, mask evaluation, pocket classes and hand iteration.
 * Texts are parsed into 64-bit masks with one bit per card, and the counts from the fast
 * enumerator must equal those of the slower reference loops for the same pocket and board. Those
 * counts, turned into odds, must then equal what the public call writes into its two nine-entry
 * rows, one entry per hand type. The remaining tests fix the order and completeness of the tables
 * and of the hand iterator, and which error is thrown for bad input.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>
#include <string_view>
#include <vector>

#include "ReferenceOdds.h"
#include "odds/ArgumentOutOfRangeError.h"
#include "odds/Hand.h"
#include "odds/OddsEnumerator.h"

using PokerOdds::Hand;

namespace {

using Row = std::array<double, 9>;

// Adds up a player's share over the nine hand types. Player and opponent sums together make 1,
// because a win counts fully for one side and a tie half for each.
double sum(const Row& row) {
    return std::accumulate(row.begin(), row.end(), 0.0);
}

// Each case breaks at least one precondition: two pocket cards, at most five board cards, nine
// entries in each output row. The last two cases break several at once and so fix the order:
// pocket, then board, then row sizes.
TEST(HandOdds, RejectsBadArgumentsBeforeWritingAnything) {
    struct Case {
        std::string_view pocket;
        std::string_view board;
        std::size_t playerSize;
        std::size_t opponentSize;
        const char* paramName;  // empty: the failure names no argument
    };
    const Case cases[] = {
        {"Ah", "", 9, 9, "pocketcards"},
        {"Ah Kd Qc", "2c 3c 4c", 9, 9, "pocketcards"},
        {"", "", 9, 9, "pocketcards"},
        {"Ah Kd", "2c 3c 4c 5c 6c 7c", 9, 9, "boardcards"},
        {"Ah Kd", "2c 3c 4c", 8, 8, ""},
        {"Ah Kd", "", 9, 10, ""},
        // The checks come in this order.
        {"Ah", "2c 3c 4c 5c 6c 7c", 8, 8, "pocketcards"},
        {"Ah Kd", "2c 3c 4c 5c 6c 7c", 8, 9, "boardcards"},
    };
    for (const Case& c : cases) {
        // Odds are never negative, so -1 left in every entry proves that the failing call wrote
        // nothing, not even a zero.
        std::vector<double> player(c.playerSize, -1.0);
        std::vector<double> opponent(c.opponentSize, -1.0);
        try {
            Hand::HandPlayerOpponentOdds(c.pocket, c.board, player, opponent);
            ADD_FAILURE() << c.pocket << " | " << c.board << " accepted";
        } catch (const PokerOdds::ArgumentOutOfRangeError& error) {
            EXPECT_EQ(error.paramName(), c.paramName) << c.pocket << " | " << c.board;
            // The message gains its parameter suffix only when an argument is named; the two size
            // failures end after the first sentence.
            const std::string expected =
                std::string("Specified argument was out of the range of valid values.") +
                (*c.paramName ? std::string(" (Parameter '") + c.paramName + "')" : "");
            EXPECT_EQ(error.what(), expected);
        }
        for (double value : player) {
            EXPECT_EQ(value, -1.0);
        }
        for (double value : opponent) {
            EXPECT_EQ(value, -1.0);
        }
    }
}

// Masks are integers from outside: bits above the 52 cards are refused by every public
// call that takes a mask or a value, never looked up in the tables.
TEST(HandOdds, MasksWithBitsAboveTheCardsAreRefused) {
    const uint64_t aceKing = Hand::ParseHand("Ah Kd");
    const uint64_t flop = Hand::ParseHand("2c 3c 4c");
    const uint64_t high = uint64_t{1} << 52;
    struct Case {
        uint64_t pocket;
        uint64_t board;
        const char* paramName;
    };
    // The bit counts alone look acceptable here: each bad pocket has two bits and the boards have
    // one and four. Only a check of the bit positions can refuse them.
    const Case cases[] = {
        {high | (uint64_t{1} << 53), 0, "pocketcards"},  // two "cards", both off the deck
        {(uint64_t{1} << 63) | 1, flop, "pocketcards"},
        {aceKing, high, "boardcards"},
        {aceKing, flop | (uint64_t{1} << 60), "boardcards"},
    };
    for (const Case& c : cases) {
        Row player{};
        Row opponent{};
        try {
            Hand::HandPlayerOpponentOdds(c.pocket, c.board, player, opponent);
            ADD_FAILURE() << c.pocket << " | " << c.board << " accepted";
        } catch (const PokerOdds::ArgumentOutOfRangeError& error) {
            EXPECT_EQ(error.paramName(), c.paramName) << c.pocket << " | " << c.board;
        }
        EXPECT_EQ(sum(player), 0.0);
    }
    // Seven real cards; adding the high bit makes eight set bits. Both counts are tried below, so
    // the refusal can't depend on the count agreeing with the mask.
    const uint64_t seven = Hand::ParseHand("Ah Kd 2c 3c 4c 5s Tc");
    for (const auto& [cards, count] : {std::pair{seven | high, 7}, std::pair{seven | high, 8},
                                       std::pair{~uint64_t{0}, 7}, std::pair{high, 1}}) {
        try {
            Hand::Evaluate(cards, count);
            ADD_FAILURE() << cards << " evaluated";
        } catch (const PokerOdds::ArgumentOutOfRangeError& error) {
            EXPECT_EQ(error.paramName(), "cards");
        }
    }
    // Without the high bit the same cards evaluate normally: Ah 2c 3c 4c 5s is a wheel, and four
    // clubs are one short of a flush.
    EXPECT_EQ(Hand::HandType(Hand::Evaluate(seven, 7)), Hand::Straight);
    // A value with nothing but its type bits set is still valid. The straight flush is accepted,
    // while 9 in the same bits is refused below.
    EXPECT_EQ(Hand::HandType(uint32_t{Hand::StraightFlush} << Hand::HANDTYPE_SHIFT),
              Hand::StraightFlush);
    for (uint32_t value : {uint32_t{9} << Hand::HANDTYPE_SHIFT, ~uint32_t{0}}) {
        try {
            Hand::HandType(value);
            ADD_FAILURE() << value << " has a type";
        } catch (const PokerOdds::ArgumentOutOfRangeError& error) {
            EXPECT_EQ(error.paramName(), "handValue");
        }
    }
}

// The fast enumeration against plain loops over every outcome, count for count, on
// boards of every suit and rank shape.
TEST(HandOdds, CountsEveryOutcomeLikeThePlainLoops) {
    struct Case {
        std::string_view pocket;
        std::string_view board;
        uint64_t outcomes;
    };
    // Outcomes are the ways to fill the board times the opponent's pockets. A flop leaves 47
    // cards, so 1081 turn and river pairs * 990 pockets = 1070190. A turn leaves 46 * 990 = 45540,
    // and a river just the 990 pockets from 45 cards.
    const Case cases[] = {
        {"As Ah", "Kd 7c 2h", 1070190},
        {"Ad Kd", "Qd 8d 3d", 1070190},
        {"Tc Td", "Ts 6h 6d", 1070190},
        {"Jc 9h", "2s 5s 8s", 1070190},
        // Two more cards of a suit complete a flush: for the player too, for opponents in a
        // run of five (a straight flush), and in the wheel.
        {"Ah Kh", "Qh 7h 2c", 1070190},
        {"2c 3d", "6h 7h 8d", 1070190},
        {"9h Th", "Jh 2c 3d", 1070190},
        {"4s 4c", "Ac 2c 5d", 1070190},
        {"Kh Qh", "Jh Th 3c 2h", 45540},
        {"7c 2d", "9s 9h 9d 9c", 45540},
        {"5s 6s", "7s 8s Ks Ah", 45540},
        {"8h 3s", "Ac Kc 4h Qc", 45540},
        {"Ad Kd", "Qd 8d 3d 2d 2c", 990},
        {"2c 7d", "As Ks Qs Js 9s", 990},
        {"Tc Td", "Ts 6h 6d Ac 6c", 990},
        {"4h 4d", "5c 6d 7h 8s 9c", 990},
        {"Ah 2h", "3h 4h 5h Kc Kd", 990},
    };
    // The rows live outside the loop, so from the second case on they hold old results. A call
    // that added to them instead of overwriting would fail the comparison.
    std::array<double, 9> player{};
    std::array<double, 9> opponent{};
    for (const Case& c : cases) {
        const uint64_t pocket = Hand::ParseHand(c.pocket);
        const uint64_t board = Hand::ParseHand(c.board);
        const PokerOdds::OddsCounts fast = PokerOdds::OddsEnumerator::count(pocket, board);
        EXPECT_EQ(fast, ReferenceOdds::enumerate(pocket, board)) << c.pocket << " | " << c.board;
        // The total is also checked against a fixed number, since the two enumerations could agree
        // and both miss outcomes.
        EXPECT_EQ(fast.outcomes, c.outcomes) << c.pocket << " | " << c.board;

        std::array<double, 9> expectedPlayer{};
        std::array<double, 9> expectedOpponent{};
        fast.writeOdds(expectedPlayer, expectedOpponent);
        Hand::HandPlayerOpponentOdds(c.pocket, c.board, player, opponent);
        // Exact equality is intended: the public call must give the same doubles as writeOdds on
        // these counts, with no tolerance.
        EXPECT_EQ(player, expectedPlayer) << c.pocket << " | " << c.board;
        EXPECT_EQ(opponent, expectedOpponent) << c.pocket << " | " << c.board;
        EXPECT_NEAR(sum(player) + sum(opponent), 1.0, 1e-12);
    }
}

// Random deals reach card combinations that the fixed table doesn't name. The constant seed keeps
// the generator's sequence the same from run to run, so a failing deal can be repeated.
TEST(HandOdds, CountsRandomDealsLikeThePlainLoops) {
    std::mt19937_64 random(7331);
    // By board size; the game asks with three to five, the engine takes one or two too.
#ifdef NDEBUG
    const int deals[] = {0, 1, 2, 6, 40, 300};
#else
    // Cost grows steeply as the board shrinks: one board card leaves 211876 * 990 = 209757240
    // outcomes, five leave 990. Builds without NDEBUG therefore skip one and two cards and try a
    // single flop.
    const int deals[] = {0, 0, 0, 1, 8, 60};
#endif
    for (int boardCards = 1; boardCards <= 5; ++boardCards) {
        for (int i = 0; i < deals[boardCards]; ++i) {
            const uint64_t pocket = ReferenceOdds::randomCards(random, 2);
            const uint64_t board = ReferenceOdds::randomCards(random, boardCards, pocket);
            ASSERT_EQ(PokerOdds::OddsEnumerator::count(pocket, board),
                      ReferenceOdds::enumerate(pocket, board))
                << "pocket " << pocket << " board " << board;
        }
    }
}

// The board is the best possible five cards, so neither pocket can improve it and all 990 outcomes
// tie. Each side gets half of them, all in the last entry, the straight flush.
TEST(HandOdds, ARoyalFlushOnTheBoardTiesEveryOutcome) {
    Row player{};
    Row opponent{};
    Hand::HandPlayerOpponentOdds("2c 7d", "Ah Kh Qh Jh Th", player, opponent);
    const Row expected = {0, 0, 0, 0, 0, 0, 0, 0, 0.5};
    EXPECT_EQ(player, expected);
    EXPECT_EQ(opponent, expected);
}

TEST(HandOdds, RiverEntriesAreWholeHalfOutcomes) {
    Row player{};
    Row opponent{};
    Hand::HandPlayerOpponentOdds("A\xE2\x99\xA0 10\xE2\x99\xA5 ",
                                 "K\xE2\x99\xA6 10\xE2\x99\xA3 "
                                 "4\xE2\x99\xA5 4\xE2\x99\xA0 J\xE2\x99\xA5 ",
                                 player, opponent);
    for (const Row* row : {&player, &opponent}) {
        for (double value : *row) {
            // With 990 outcomes on the river, a win adds 1/990 and a tie 0.5/990. Times 1980 these
            // become 2 and 1, so each entry must come out as a whole number up to rounding.
            const double halves = value * 1980;
            EXPECT_NEAR(halves, std::round(halves), 1e-9);
        }
    }
    EXPECT_NEAR(sum(player) + sum(opponent), 1.0, 1e-12);
}

// Checks the classes in both directions: from a pocket to its class, and from a class to its row
// of masks. Card order in the text doesn't matter (2d 3c is 32o), and anything but two cards gives
// None.
TEST(HandOdds, PocketClassesCoverEveryTwoCardHandOnce) {
    struct Case {
        std::string_view cards;
        Hand::PocketHand169Enum pocketClass;
    };
    const Case cases[] = {
        {"As Ah", Hand::PocketAA},  {"Kc Kd", Hand::PocketKK},  {"2h 2s", Hand::Pocket22},
        {"As Ks", Hand::PocketAKs}, {"Ad Kc", Hand::PocketAKo}, {"Ac 2d", Hand::PocketA2o},
        {"Kh Qh", Hand::PocketKQs}, {"7c 2c", Hand::Pocket72s}, {"7c 2d", Hand::Pocket72o},
        {"6s 5s", Hand::Pocket65s}, {"3h 2h", Hand::Pocket32s}, {"2d 3c", Hand::Pocket32o},
        {"As", Hand::None},         {"As Ah Ad", Hand::None},   {"", Hand::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Hand::PocketHand169Type(Hand::ParseHand(c.cards)), c.pocketClass) << c.cards;
    }
    for (int c = 0; c < 169; ++c) {
        // Classes 0 to 12 are pairs with 6 suit choices; after them odd numbers are suited (4) and
        // even ones offsuit (12). In all 13 * 6 + 78 * 4 + 78 * 12 = 1326, the number of two-card
        // hands.
        const std::size_t expectedRow = c < 13 ? 6 : (c % 2 == 1 ? 4 : 12);
        EXPECT_EQ(Hand::Pocket169Table[c].size(), expectedRow) << c;
        for (uint64_t pocket : Hand::Pocket169Table[c]) {
            // A mask has one class, so this check also rules out the same mask standing in two
            // different rows.
            EXPECT_EQ(Hand::PocketHand169Type(pocket), c);
            EXPECT_EQ(Hand::BitCount(pocket), 2);
        }
    }
    for (uint64_t pocket : Hand::TwoCardTable) {
        EXPECT_NE(Hand::PocketHand169Type(pocket), Hand::None) << pocket;
    }
}

// The higher card moves slowest. Entries 0 to 50 pair card 51 with 50 down to 0, entry 51 starts
// again with 50 and 49, and the last entry holds cards 1 and 0.
TEST(HandOdds, TwoCardTableRunsFromTheHighestPairDown) {
    EXPECT_EQ(Hand::TwoCardTable.front(), Hand::CardMasksTable[50] | Hand::CardMasksTable[51]);
    EXPECT_EQ(Hand::TwoCardTable[1], Hand::CardMasksTable[49] | Hand::CardMasksTable[51]);
    EXPECT_EQ(Hand::TwoCardTable[50], Hand::CardMasksTable[0] | Hand::CardMasksTable[51]);
    EXPECT_EQ(Hand::TwoCardTable[51], Hand::CardMasksTable[49] | Hand::CardMasksTable[50]);
    EXPECT_EQ(Hand::TwoCardTable.back(), Hand::CardMasksTable[0] | Hand::CardMasksTable[1]);
}

// Drains the iteration into a vector in the order produced, so that tests can compare whole
// sequences. numberOfCards includes the shared cards: two shared and a count of five means three
// are added.
std::vector<uint64_t> collect(uint64_t shared, uint64_t dead, int numberOfCards) {
    std::vector<uint64_t> masks;
    for (uint64_t mask : Hand::Hands(shared, dead, numberOfCards)) {
        masks.push_back(mask);
    }
    return masks;
}

TEST(HandOdds, HandsProducesEveryCompletionInItsOrder) {
    const uint64_t shared = Hand::ParseHand("Ah Kd");
    // There is always one mask to visit in these edge cases. With nothing to add it is the shared
    // mask itself; when eight cards would have to be added it is 0, so a loop body still runs
    // once.
    EXPECT_EQ(collect(0, 0, 0), std::vector<uint64_t>{0});
    EXPECT_EQ(collect(shared, 0, 2), std::vector<uint64_t>{shared});
    EXPECT_EQ(collect(0, 0, 8), std::vector<uint64_t>{0});
    EXPECT_EQ(collect(shared, 0, 1), std::vector<uint64_t>{0});  // fewer than shared
    EXPECT_EQ(collect(shared, 0, 10), std::vector<uint64_t>{0});

    // One card: ascending, dead and shared cards skipped.
    const std::vector<uint64_t> ones = collect(shared, Hand::CardMasksTable[0], 3);
    // 52 cards less two shared and one dead leave 49. Card 0 is the dead one, so the sequence
    // starts at card 1.
    ASSERT_EQ(ones.size(), 49u);
    EXPECT_EQ(ones.front(), shared | Hand::CardMasksTable[1]);
    EXPECT_EQ(ones.back(), shared | Hand::CardMasksTable[51]);

    // Two cards: the order of TwoCardTable without the entries touching dead cards.
    const uint64_t dead = Hand::ParseHand("As 2c");
    std::vector<uint64_t> expectedPairs;
    for (uint64_t pair : Hand::TwoCardTable) {
        if ((pair & dead) == 0) {
            expectedPairs.push_back(pair);
        }
    }
    EXPECT_EQ(collect(0, dead, 2), expectedPairs);

    // Three or more: descending lexicographic order of the added cards' indexes.
    const std::vector<uint64_t> boards = collect(shared, dead, 5);
    ASSERT_EQ(boards.size(), 17296u);  // 48 choose 3
    // The dead As and 2c shift both ends: the highest three free cards are Ks Qs Js, the lowest 5c
    // 4c 3c.
    EXPECT_EQ(boards.front(), shared | Hand::ParseHand("Ks Qs Js"));
    EXPECT_EQ(boards.back(), shared | Hand::ParseHand("3c 4c 5c"));
    // Lists the added cards from the highest index down, so that comparing two vectors compares
    // their highest cards first. That is the order the iteration must follow.
    auto addedCards = [&](uint64_t mask) {
        std::vector<int> cards;
        for (int card = 51; card >= 0; --card) {
            if ((mask & ~shared) >> card & 1) {
                cards.push_back(card);
            }
        }
        return cards;
    };
    for (std::size_t i = 1; i < boards.size(); ++i) {
        ASSERT_EQ(boards[i] & (shared | dead), shared);
        ASSERT_EQ(Hand::BitCount(boards[i]), 5);
        // Strictly descending means no board repeats. Together with the count of 17296 and the
        // checks above, this proves that every possible board appears exactly once.
        ASSERT_GT(addedCards(boards[i - 1]), addedCards(boards[i])) << i;
    }
}

}  // namespace
