#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>

#include "odds/HandRules.h"
#include "odds/HandSequence.h"
#include "odds/SevenCardTable.h"

namespace PokerOdds {

// The hand odds engine: card masks (bit rank + 13 * suit), card text, hand values whose
// unsigned order is the poker order, and the exact odds of two pocket cards against one
// random opponent. Everything is static; the tables are read-only once the program runs.
class Hand {
  public:
    enum HandTypes : int {
        HighCard = 0,
        Pair = 1,
        TwoPair = 2,
        Trips = 3,
        Straight = 4,
        Flush = 5,
        FullHouse = 6,
        FourOfAKind = 7,
        StraightFlush = 8,
    };

    // The 169 classes of two pocket cards: pairs from aces down, then for each higher
    // rank the lower ranks downwards, suited before off-suit.
    enum PocketHand169Enum : int32_t {
        None = -1,
        PocketAA,
        PocketKK,
        PocketQQ,
        PocketJJ,
        PocketTT,
        Pocket99,
        Pocket88,
        Pocket77,
        Pocket66,
        Pocket55,
        Pocket44,
        Pocket33,
        Pocket22,
        PocketAKs,
        PocketAKo,
        PocketAQs,
        PocketAQo,
        PocketAJs,
        PocketAJo,
        PocketATs,
        PocketATo,
        PocketA9s,
        PocketA9o,
        PocketA8s,
        PocketA8o,
        PocketA7s,
        PocketA7o,
        PocketA6s,
        PocketA6o,
        PocketA5s,
        PocketA5o,
        PocketA4s,
        PocketA4o,
        PocketA3s,
        PocketA3o,
        PocketA2s,
        PocketA2o,
        PocketKQs,
        PocketKQo,
        PocketKJs,
        PocketKJo,
        PocketKTs,
        PocketKTo,
        PocketK9s,
        PocketK9o,
        PocketK8s,
        PocketK8o,
        PocketK7s,
        PocketK7o,
        PocketK6s,
        PocketK6o,
        PocketK5s,
        PocketK5o,
        PocketK4s,
        PocketK4o,
        PocketK3s,
        PocketK3o,
        PocketK2s,
        PocketK2o,
        PocketQJs,
        PocketQJo,
        PocketQTs,
        PocketQTo,
        PocketQ9s,
        PocketQ9o,
        PocketQ8s,
        PocketQ8o,
        PocketQ7s,
        PocketQ7o,
        PocketQ6s,
        PocketQ6o,
        PocketQ5s,
        PocketQ5o,
        PocketQ4s,
        PocketQ4o,
        PocketQ3s,
        PocketQ3o,
        PocketQ2s,
        PocketQ2o,
        PocketJTs,
        PocketJTo,
        PocketJ9s,
        PocketJ9o,
        PocketJ8s,
        PocketJ8o,
        PocketJ7s,
        PocketJ7o,
        PocketJ6s,
        PocketJ6o,
        PocketJ5s,
        PocketJ5o,
        PocketJ4s,
        PocketJ4o,
        PocketJ3s,
        PocketJ3o,
        PocketJ2s,
        PocketJ2o,
        PocketT9s,
        PocketT9o,
        PocketT8s,
        PocketT8o,
        PocketT7s,
        PocketT7o,
        PocketT6s,
        PocketT6o,
        PocketT5s,
        PocketT5o,
        PocketT4s,
        PocketT4o,
        PocketT3s,
        PocketT3o,
        PocketT2s,
        PocketT2o,
        Pocket98s,
        Pocket98o,
        Pocket97s,
        Pocket97o,
        Pocket96s,
        Pocket96o,
        Pocket95s,
        Pocket95o,
        Pocket94s,
        Pocket94o,
        Pocket93s,
        Pocket93o,
        Pocket92s,
        Pocket92o,
        Pocket87s,
        Pocket87o,
        Pocket86s,
        Pocket86o,
        Pocket85s,
        Pocket85o,
        Pocket84s,
        Pocket84o,
        Pocket83s,
        Pocket83o,
        Pocket82s,
        Pocket82o,
        Pocket76s,
        Pocket76o,
        Pocket75s,
        Pocket75o,
        Pocket74s,
        Pocket74o,
        Pocket73s,
        Pocket73o,
        Pocket72s,
        Pocket72o,
        Pocket65s,
        Pocket65o,
        Pocket64s,
        Pocket64o,
        Pocket63s,
        Pocket63o,
        Pocket62s,
        Pocket62o,
        Pocket54s,
        Pocket54o,
        Pocket53s,
        Pocket53o,
        Pocket52s,
        Pocket52o,
        Pocket43s,
        Pocket43o,
        Pocket42s,
        Pocket42o,
        Pocket32s,
        Pocket32o,
    };

    static constexpr int Clubs = 0;
    static constexpr int Diamonds = 1;
    static constexpr int Hearts = 2;
    static constexpr int Spades = 3;
    static constexpr int Rank2 = 0;
    static constexpr int Rank3 = 1;
    static constexpr int Rank4 = 2;
    static constexpr int Rank5 = 3;
    static constexpr int Rank6 = 4;
    static constexpr int Rank7 = 5;
    static constexpr int Rank8 = 6;
    static constexpr int Rank9 = 7;
    static constexpr int RankTen = 8;
    static constexpr int RankJack = 9;
    static constexpr int RankQueen = 10;
    static constexpr int RankKing = 11;
    static constexpr int RankAce = 12;
    static constexpr int NumberOfCards = 52;
    static constexpr int CardJoker = 52;
    static constexpr int NCardsWJoker = 53;

    static constexpr int CLUB_OFFSET = 13 * Clubs;
    static constexpr int DIAMOND_OFFSET = 13 * Diamonds;
    static constexpr int HEART_OFFSET = 13 * Hearts;
    static constexpr int SPADE_OFFSET = 13 * Spades;

    static constexpr uint32_t HANDTYPE_SHIFT = 24;
    static constexpr uint32_t TOP_CARD_SHIFT = 16;
    static constexpr uint32_t TOP_CARD_MASK = 0xF0000;
    static constexpr uint32_t SECOND_CARD_SHIFT = 12;
    static constexpr uint32_t SECOND_CARD_MASK = 0xF000;
    static constexpr uint32_t THIRD_CARD_SHIFT = 8;
    static constexpr uint32_t FOURTH_CARD_SHIFT = 4;
    static constexpr uint32_t FIFTH_CARD_SHIFT = 0;
    static constexpr uint32_t FIFTH_CARD_MASK = 0xF;
    static constexpr uint32_t CARD_WIDTH = 4;
    static constexpr uint32_t CARD_MASK = 0xF;

    static constexpr uint32_t HANDTYPE_VALUE_HIGHCARD = 0;
    static constexpr uint32_t HANDTYPE_VALUE_PAIR = 1u << HANDTYPE_SHIFT;
    static constexpr uint32_t HANDTYPE_VALUE_TWOPAIR = 2u << HANDTYPE_SHIFT;
    static constexpr uint32_t HANDTYPE_VALUE_TRIPS = 3u << HANDTYPE_SHIFT;
    static constexpr uint32_t HANDTYPE_VALUE_STRAIGHT = 4u << HANDTYPE_SHIFT;
    static constexpr uint32_t HANDTYPE_VALUE_FLUSH = 5u << HANDTYPE_SHIFT;
    static constexpr uint32_t HANDTYPE_VALUE_FULLHOUSE = 6u << HANDTYPE_SHIFT;
    static constexpr uint32_t HANDTYPE_VALUE_FOUR_OF_A_KIND = 7u << HANDTYPE_SHIFT;
    static constexpr uint32_t HANDTYPE_VALUE_STRAIGHTFLUSH = 8u << HANDTYPE_SHIFT;

    // Tables indexed by a 13-bit rank set, unless said otherwise.
    static const std::array<uint8_t, 256> bits;  // by byte
    static const std::array<uint16_t, 8192> nBitsTable;
    static const std::array<uint16_t, 8192> straightTable;
    static const std::array<uint32_t, 8192> topFiveCardsTable;
    static const std::array<uint16_t, 8192> topCardTable;
    // By card index.
    static const std::array<uint64_t, 52> CardMasksTable;
    static const std::array<std::string_view, 52> CardTable;
    static const std::array<char, 52> rankchar;
    static const std::array<char, 52> suitchar;
    static const std::array<std::string_view, 52> ranktbl;
    static const std::array<std::string_view, 52> suittbl;
    // Every two-card set, the higher card from 51 down, then the lower card downwards.
    static const std::array<uint64_t, 1326> TwoCardTable;

    // Row c holds the masks of every two-card hand of class c.
    static const std::array<std::span<const uint64_t>, 169> Pocket169Table;
    // Mask to class, filled from Pocket169Table on first use.
    static std::unordered_map<uint64_t, PocketHand169Enum> pocketdict;
    // Odds of each class with an empty board, indexed like the results of
    // HandPlayerOpponentOdds.
    static const std::array<std::array<double, 9>, 169> PreCalcPlayerOdds;
    static const std::array<std::array<double, 9>, 169> PreCalcOppOdds;

    // The next card of the text from index (a byte offset, advanced past what was read):
    // its card index, -1 when no card follows, -2 when the next card is malformed.
    // Throws ArgumentError("Bad hand string") when the text ends right after a "1".
    static int NextCard(std::string_view cards, int& index);
    // The mask of the cards read up to the first card that is not well formed; cards
    // receives how many were read (a repeated card counts again).
    static uint64_t ParseHand(std::string_view hand, int& cards);
    static uint64_t ParseHand(std::string_view hand);
    // True when the whole text is one or more well-formed, pairwise different cards.
    // Never throws.
    static bool ValidateHand(std::string_view hand);

    static int BitCount(uint64_t mask);
    // The value of the best five-card hand within the cards; numberOfCards must be the
    // number of cards in the mask (five to seven). Throws ArgumentOutOfRangeError
    // ("cards") for a mask with bits above the 52 cards.
    static uint32_t Evaluate(uint64_t cards, int numberOfCards);
    // Throws ArgumentOutOfRangeError ("handValue") for a value no hand has, whose type
    // is above StraightFlush.
    static HandTypes HandType(uint32_t handValue);

    // Every set of numberOfCards cards holding all of shared and none of dead, produced
    // lazily; a single 0 when the count cannot be reached by adding 0 to 7 cards.
    static HandSequence Hands(uint64_t shared, uint64_t dead, int numberOfCards);
    // The class of a two-card mask, None for any other mask.
    static PocketHand169Enum PocketHand169Type(uint64_t mask);

    // Fills player[t] and opponent[t] with the share of all (opponent pocket, board
    // completion) outcomes won with a hand of type t, ties counting half to each side.
    // With an empty board the rows come from the precomputed tables. Throws
    // ArgumentOutOfRangeError for a pocket other than two cards ("pocketcards"), a board
    // over five cards ("boardcards"), either with bits above the 52 cards, or arrays that
    // are not both of length 9.
    static void HandPlayerOpponentOdds(uint64_t ourcards, uint64_t board, std::span<double> player,
                                       std::span<double> opponent);
    static void HandPlayerOpponentOdds(std::string_view pocketcards, std::string_view boardcards,
                                       std::span<double> player, std::span<double> opponent);

  private:
    // Masks come from outside as plain integers: the tables are only indexed by cards.
    static constexpr bool IsCardMask(uint64_t mask) { return (mask >> NumberOfCards) == 0; }
    [[noreturn]] static void ThrowOutOfRange(const char* paramName);
};

// Inline: the odds enumeration and its callers evaluate millions of hands per query.
inline uint32_t Hand::Evaluate(uint64_t cards, int numberOfCards) {
    if (!IsCardMask(cards)) [[unlikely]] {
        ThrowOutOfRange("cards");
    }
    if (numberOfCards == 7) [[likely]] {
        return SevenCardTable::instance().evaluate(cards);
    }
    return HandRules::evaluate(cards, numberOfCards);
}

}  // namespace PokerOdds
