// Feeds arbitrary bytes to the odds engine's card text reader. NextCard may fail only with
// "Bad hand string" and only at a 1 that ends the text; ValidateHand never fails; a text
// it accepts parses to that many different cards; any parsed mask evaluates without
// reading outside the tables. The first sixteen bytes are also taken as two raw masks,
// as the engine's public calls take them: bits above the cards are refused, never read.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "odds/ArgumentError.h"
#include "odds/Hand.h"

using PokerOdds::Hand;

namespace {

// Every card NextCard returns up to the end or the first bad card; checks that the index
// only moves forward and stays inside the text.
void readAll(std::string_view text) {
    int index = 0;
    for (;;) {
        const int before = index;
        int card = 0;
        try {
            card = Hand::NextCard(text, index);
        } catch (const PokerOdds::ArgumentError& error) {
            if (std::strcmp(error.what(), "Bad hand string") != 0 || text.back() != '1') {
                __builtin_trap();
            }
            return;
        }
        if (index < before || index > static_cast<int>(text.size()) || card < -2 ||
            card >= Hand::NumberOfCards) {
            __builtin_trap();
        }
        if (card < 0) {
            return;
        }
    }
}

// Raw masks to Evaluate, HandType and the odds call: an answer for arguments the calls
// accept, the argument error for the others, and nothing read outside the tables.
void rawMasks(const std::uint8_t* data, std::size_t size) {
    uint64_t masks[2];
    if (size < sizeof(masks)) {
        return;
    }
    std::memcpy(masks, data, sizeof(masks));
    const auto onlyCards = [](uint64_t mask) { return mask >> Hand::NumberOfCards == 0; };
    const uint64_t pocket = masks[0];
    const uint64_t board = masks[1];
    bool refused = false;
    try {
        Hand::HandType(Hand::Evaluate(pocket | board, Hand::BitCount(pocket | board)));
    } catch (const PokerOdds::ArgumentError&) {
        refused = true;
    }
    if (refused == onlyCards(pocket | board)) {
        __builtin_trap();
    }
    const int boardCards = Hand::BitCount(board);
    // Boards of one to three cards are whole enumerations, too slow to run per input.
    if (onlyCards(board) && boardCards >= 1 && boardCards <= 3) {
        return;
    }
    const bool accepted = onlyCards(pocket) && Hand::BitCount(pocket) == 2 && onlyCards(board) &&
                          boardCards <= 5 && (pocket & board) == 0;
    if (!accepted && onlyCards(pocket | board) && (pocket & board) != 0) {
        return;  // cards in both: the caller's error, which the engine does not check
    }
    double player[9];
    double opponent[9];
    refused = false;
    try {
        Hand::HandPlayerOpponentOdds(pocket, board, player, opponent);
    } catch (const PokerOdds::ArgumentError&) {
        refused = true;
    }
    if (refused == accepted) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rawMasks(data, size);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    readAll(text);
    const bool valid = Hand::ValidateHand(text);
    int count = 0;
    uint64_t mask = 0;
    try {
        mask = Hand::ParseHand(text, count);
    } catch (const PokerOdds::ArgumentError&) {
        if (valid) {
            __builtin_trap();
        }
        return 0;
    }
    if (mask >> Hand::NumberOfCards != 0) {
        __builtin_trap();
    }
    if (valid && Hand::BitCount(mask) != count) {
        __builtin_trap();
    }
    // Masks of other sizes than the count given get some value, but must not read outside
    // the tables either.
    for (int cards : {Hand::BitCount(mask), 7}) {
        if (Hand::HandType(Hand::Evaluate(mask, cards)) > Hand::StraightFlush) {
            __builtin_trap();
        }
    }
    return 0;
}
