/*
 * Builds the card and rank tables at compile time, reads card text into masks, classifies pocket
 * hands and answers odds queries. Text passes through NextCard and readSuit into ParseHand or
 * ValidateHand; the masks then go to HandPlayerOpponentOdds, which copies a precomputed row for an
 * empty board and otherwise lets OddsEnumerator count. The class order built by pocketClasses must
 * match PocketHand169Enum, because class numbers are cast straight to that enum and index the
 * precomputed rows. The one table filled at run time is pocketdict.
 */
#include "odds/Hand.h"

#include <mutex>

#include "odds/ArgumentError.h"
#include "odds/ArgumentOutOfRangeError.h"
#include "odds/HandRules.h"
#include "odds/OddsEnumerator.h"
#include "odds/RankSet.h"
#include "odds/SevenCardTable.h"

namespace PokerOdds {

namespace {

// Fills entry i with rule(i). Being constexpr, it lets the constinit tables below be complete
// before any dynamic initialiser runs.
template <typename T, std::size_t N, typename Rule>
constexpr std::array<T, N> tableOf(Rule rule) {
    std::array<T, N> table{};
    for (std::size_t i = 0; i < N; ++i) {
        table[i] = static_cast<T>(rule(static_cast<uint32_t>(i)));
    }
    return table;
}

constexpr std::string_view kRankChars = "23456789TJQKA";
constexpr std::string_view kSuitChars = "cdhs";
constexpr std::array<std::string_view, 13> kRankWords = {"Two",   "Three", "Four", "Five", "Six",
                                                         "Seven", "Eight", "Nine", "Ten",  "Jack",
                                                         "Queen", "King",  "Ace"};
constexpr std::array<std::string_view, 4> kSuitWords = {"Clubs", "Diamonds", "Hearts", "Spades"};

// Two characters per card, starting at 2 * card: card 14 has rank 1 and suit 1, so characters 28
// and 29 hold "3d".
constexpr std::array<char, 104> kCardNames = [] {
    std::array<char, 104> names{};
    for (int card = 0; card < 52; ++card) {
        names[2 * card] = kRankChars[card % 13];
        names[2 * card + 1] = kSuitChars[card / 13];
    }
    return names;
}();

constexpr int kPairs = 13;
constexpr int kPocketMasks = 1326;

// Every two-card hand grouped by class: six per pair, four per suited and twelve per
// off-suit class, with where each class starts.
struct PocketClasses {
    std::array<uint64_t, kPocketMasks> masks{};
    // One entry more than there are classes, so class c runs from start[c] up to start[c + 1], the
    // last class included.
    std::array<int, 170> start{};
};

constexpr PocketClasses pocketClasses() {
    PocketClasses classes;
    int next = 0;
    int pocketClass = 0;
    auto add = [&](int high, int low, bool suited, bool offsuit) {
        for (int s1 = 0; s1 < 4; ++s1) {
            for (int s2 = 0; s2 < 4; ++s2) {
                // Two cards of one rank would appear twice, once for each order of their suits, so
                // s1 < s2 keeps 6 of the 12. With different ranks both orders are different hands
                // and all 12 stay.
                const bool keep = (s1 == s2) ? suited : (offsuit && (high != low || s1 < s2));
                if (keep) {
                    classes.masks[next++] =
                        (uint64_t{1} << (high + 13 * s1)) | (uint64_t{1} << (low + 13 * s2));
                }
            }
        }
        classes.start[++pocketClass] = next;
    };
    for (int rank = RankSet::kAce; rank >= 0; --rank) {
        add(rank, rank, false, true);
    }
    // Suited comes before off-suit for each rank pair, as in the enum: ace-king suited is class 13
    // and starts at 78, off-suit is class 14 and starts at 82, and the next class starts at 94.
    for (int high = RankSet::kAce; high >= 1; --high) {
        for (int low = high - 1; low >= 0; --low) {
            add(high, low, true, false);
            add(high, low, false, true);
        }
    }
    return classes;
}

constexpr PocketClasses kPocketClasses = pocketClasses();
// 13 pairs of 6 hands make 78; the 78 unequal rank pairs add 16 hands each, 1248 more, for 1326 in
// all.
static_assert(kPocketClasses.start[kPairs] == 78 && kPocketClasses.start[169] == 1326);

bool isBlank(char c) {
    return c == ' ';
}

bool isWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The suit of the character(s) at index, advancing index past them; -1 if none.
int readSuit(std::string_view text, int& index) {
    // Reads text[index] unchecked: the caller must make sure index is inside the text, as NextCard
    // does.
    switch (text[index]) {
        case 'c':
        case 'C':
            ++index;
            return Hand::Clubs;
        case 'd':
        case 'D':
            ++index;
            return Hand::Diamonds;
        case 'h':
        case 'H':
            ++index;
            return Hand::Hearts;
        case 's':
        case 'S':
            ++index;
            return Hand::Spades;
        default:
            break;
    }
    // The filled suit symbols U+2660, U+2663, U+2665, U+2666 in UTF-8: E2 99 xx.
    const std::string_view symbol = text.substr(index, 3);
    // substr shortens its result at the end of the text, so a symbol cut off there fails the size
    // test before its bytes are read.
    if (symbol.size() == 3 && symbol[0] == '\xE2' && symbol[1] == '\x99') {
        int suit = -1;
        switch (symbol[2]) {
            case '\xA3':
                suit = Hand::Clubs;
                break;
            case '\xA6':
                suit = Hand::Diamonds;
                break;
            case '\xA5':
                suit = Hand::Hearts;
                break;
            case '\xA0':
                suit = Hand::Spades;
                break;
            default:
                return -1;
        }
        index += 3;
        return suit;
    }
    ++index;
    return -1;
}

}  // namespace

constinit const std::array<uint8_t, 256> Hand::bits =
    tableOf<uint8_t, 256>([](uint32_t i) { return RankSet::count(i); });
constinit const std::array<uint16_t, 8192> Hand::nBitsTable =
    tableOf<uint16_t, 8192>([](uint32_t i) { return RankSet::count(i); });
constinit const std::array<uint16_t, 8192> Hand::straightTable =
    tableOf<uint16_t, 8192>([](uint32_t i) { return RankSet::straightTop(i); });
constinit const std::array<uint32_t, 8192> Hand::topFiveCardsTable =
    tableOf<uint32_t, 8192>([](uint32_t i) { return RankSet::topFive(i); });
constinit const std::array<uint16_t, 8192> Hand::topCardTable =
    tableOf<uint16_t, 8192>([](uint32_t i) { return RankSet::highest(i); });
constinit const std::array<uint64_t, 52> Hand::CardMasksTable =
    tableOf<uint64_t, 52>([](uint32_t i) { return uint64_t{1} << i; });
// The entries are views into kCardNames without a terminating zero, so their data() is not a C
// string.
constinit const std::array<std::string_view, 52> Hand::CardTable = tableOf<std::string_view, 52>(
    [](uint32_t i) { return std::string_view(kCardNames.data() + 2 * i, 2); });
constinit const std::array<char, 52> Hand::rankchar =
    tableOf<char, 52>([](uint32_t i) { return kRankChars[i % 13]; });
constinit const std::array<char, 52> Hand::suitchar =
    tableOf<char, 52>([](uint32_t i) { return kSuitChars[i / 13]; });
constinit const std::array<std::string_view, 52> Hand::ranktbl =
    tableOf<std::string_view, 52>([](uint32_t i) { return kRankWords[i % 13]; });
constinit const std::array<std::string_view, 52> Hand::suittbl =
    tableOf<std::string_view, 52>([](uint32_t i) { return kSuitWords[i / 13]; });

constinit const std::array<uint64_t, 1326> Hand::TwoCardTable = [] {
    std::array<uint64_t, 1326> table{};
    std::size_t next = 0;
    // Keeping low below high lists each pair once: 51 + 50 + ... + 1 = 1326 entries, which fills
    // the table exactly.
    for (int high = 51; high >= 1; --high) {
        for (int low = high - 1; low >= 0; --low) {
            table[next++] = (uint64_t{1} << low) | (uint64_t{1} << high);
        }
    }
    return table;
}();

constinit const std::array<std::span<const uint64_t>, 169> Hand::Pocket169Table = [] {
    std::array<std::span<const uint64_t>, 169> rows{};
    for (std::size_t c = 0; c < rows.size(); ++c) {
        // The rows are views into kPocketClasses, not copies, so that object must keep static
        // storage.
        const int begin = kPocketClasses.start[c];
        rows[c] = std::span<const uint64_t>(kPocketClasses.masks.data() + begin,
                                            kPocketClasses.start[c + 1] - begin);
    }
    return rows;
}();

std::unordered_map<uint64_t, Hand::PocketHand169Enum> Hand::pocketdict;

int Hand::NextCard(std::string_view cards, int& index) {
    const int size = static_cast<int>(cards.size());
    // Only spaces are skipped, and only before a card: a tab, or a space between rank and suit,
    // makes the card malformed.
    while (index < size && isBlank(cards[index])) {
        ++index;
    }
    if (index >= size) {
        return -1;
    }
    int rank = -1;
    const char c = cards[index++];
    if (c >= '2' && c <= '9') {
        rank = c - '2';
    } else if (c == '1') {
        // A ten may be written "10" as well as "T", so a "1" needs the character after it.
        if (index >= size) {
            throw ArgumentError("Bad hand string");
        }
        if (cards[index] != '0') {
            return -1;
        }
        ++index;
        rank = RankTen;
    } else {
        const auto found = std::string_view("TJQKA").find(c);
        const auto foundLower = std::string_view("tjqka").find(c);
        if (found != std::string_view::npos) {
            // The position in the string is the distance from ten: Q is at 2, giving 8 + 2 = 10,
            // RankQueen.
            rank = RankTen + static_cast<int>(found);
        } else if (foundLower != std::string_view::npos) {
            rank = RankTen + static_cast<int>(foundLower);
        } else {
            return -2;
        }
    }
    if (index >= size) {
        return -2;
    }
    const int suit = readSuit(cards, index);
    // For "Ah" this is 12 + 13 * 2 = 38.
    return suit < 0 ? -2 : rank + 13 * suit;
}

uint64_t Hand::ParseHand(std::string_view hand, int& cards) {
    cards = 0;
    uint64_t mask = 0;
    bool blank = true;
    for (char c : hand) {
        blank = blank && isWhiteSpace(c);
    }
    if (blank) {
        return 0;
    }
    int index = 0;
    // Both negative results end the loop, so "Ah Kx Qd" yields the ace alone and a count of 1.
    for (int card = NextCard(hand, index); card >= 0; card = NextCard(hand, index)) {
        ++cards;
        mask |= CardMasksTable[card];
    }
    return mask;
}

uint64_t Hand::ParseHand(std::string_view hand) {
    int cards = 0;
    return ParseHand(hand, cards);
}

bool Hand::ValidateHand(std::string_view hand) {
    try {
        uint64_t mask = 0;
        int cards = 0;
        int index = 0;
        int card = NextCard(hand, index);
        for (; card >= 0; card = NextCard(hand, index)) {
            // The mask cannot show a repeat once the bit is merged, so the test comes before the
            // OR.
            if (mask & CardMasksTable[card]) {
                return false;
            }
            mask |= CardMasksTable[card];
            ++cards;
        }
        // A result of -1 does not prove that the text was used up: "1x" gives it too, with index
        // still on the x. Comparing index with the size rejects that text, and the count rejects
        // an empty one.
        return card == -1 && cards > 0 && index == static_cast<int>(hand.size());
    } catch (const ArgumentError&) {
        return false;
    }
}

int Hand::BitCount(uint64_t mask) {
    int count = 0;
    for (int shift = 0; shift < 64; shift += 8) {
        // Adds up the eight bytes of the mask through the 256-entry table.
        count += bits[(mask >> shift) & 0xFF];
    }
    return count;
}

Hand::HandTypes Hand::HandType(uint32_t handValue) {
    // The type sits above the 24 bits of card ranks, so 0x02000000 and everything up to 0x02FFFFFF
    // give 2, TwoPair.
    const uint32_t type = handValue >> HANDTYPE_SHIFT;
    if (type > StraightFlush) {
        ThrowOutOfRange("handValue");
    }
    return static_cast<HandTypes>(type);
}

void Hand::ThrowOutOfRange(const char* paramName) {
    throw ArgumentOutOfRangeError(paramName);
}

HandSequence Hand::Hands(uint64_t shared, uint64_t dead, int numberOfCards) {
    return HandSequence(shared, dead, numberOfCards);
}

Hand::PocketHand169Enum Hand::PocketHand169Type(uint64_t mask) {
    // Filled once; the guard costs nothing after the first call and keeps concurrent
    // first calls (tools, tests) safe.
    static std::once_flag filled;
    std::call_once(filled, [] {
        for (std::size_t c = 0; c < Pocket169Table.size(); ++c) {
            for (uint64_t pocket : Pocket169Table[c]) {
                // The row number is the class. After this fill the map is only read here, so the
                // lookup below needs no lock.
                pocketdict.emplace(pocket, static_cast<PocketHand169Enum>(c));
            }
        }
    });
    const auto found = pocketdict.find(mask);
    return found == pocketdict.end() ? None : found->second;
}

void Hand::HandPlayerOpponentOdds(uint64_t ourcards, uint64_t board, std::span<double> player,
                                  std::span<double> opponent) {
    // The bit count alone would accept two bits above the 52 cards, which the class lookup and the
    // enumeration cannot use.
    if (BitCount(ourcards) != 2 || !IsCardMask(ourcards)) {
        throw ArgumentOutOfRangeError("pocketcards");
    }
    if (BitCount(board) > 5 || !IsCardMask(board)) {
        throw ArgumentOutOfRangeError("boardcards");
    }
    // One slot for each hand type, from HighCard to StraightFlush.
    if (player.size() != opponent.size() || player.size() != 9) {
        throw ArgumentOutOfRangeError();
    }
    if (board == 0) {
        // Never None here: the mask was checked to be two real cards, and the classes cover all
        // 1326 such masks, so the row index is in range.
        const PocketHand169Enum pocket = PocketHand169Type(ourcards);
        std::copy(PreCalcPlayerOdds[pocket].begin(), PreCalcPlayerOdds[pocket].end(),
                  player.begin());
        std::copy(PreCalcOppOdds[pocket].begin(), PreCalcOppOdds[pocket].end(), opponent.begin());
        return;
    }
    OddsEnumerator::count(ourcards, board).writeOdds(player, opponent);
}

void Hand::HandPlayerOpponentOdds(std::string_view pocketcards, std::string_view boardcards,
                                  std::span<double> player, std::span<double> opponent) {
    // The text is read only up to its first malformed card, and the mask version makes the checks:
    // a pocket of "Ah" alone has one bit and throws.
    HandPlayerOpponentOdds(ParseHand(pocketcards), ParseHand(boardcards), player, opponent);
}

}  // namespace PokerOdds
