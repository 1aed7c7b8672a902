// Feeds arbitrary bytes to the odds engine's card text reader. NextCard may fail only with
// "Bad hand string" and only at a 1 that ends the text; ValidateHand never fails; a text
// it accepts parses to that many different cards; any parsed mask evaluates without
// reading outside the tables.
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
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
