/*
 * Treats a strip as a row of overlapping three-symbol windows, counts them, and reads one by stop
 * or at random.
 */
#include "slots/rules/ReelInfo.h"

#include <stdexcept>

ReelInfo::Window ReelInfo::RandomSymbol(RandomSource& random) const {
    const int stops = StopCount();
    if (stops <= 0) {
        throw std::length_error("a reel strip holds fewer than 3 symbols");
    }
    // The middle row's entry, 1 <= a <= n - 2, so that both neighbours exist.
    const int middle = random.range(1, stops + 1);
    // A stop is counted from the top row, one entry above the middle: middle 1 is stop 0.
    return WindowAt(middle - 1);
}

int ReelInfo::StopCount() const {
    const int length = static_cast<int>(SymbolArray.size());
    // A strip of 30 symbols has 30 - 2 = 28 stops, 0 to 27.
    return length >= VISIBLE_ROWS ? length - (VISIBLE_ROWS - 1) : 0;
}

ReelInfo::Window ReelInfo::WindowAt(int stop) const {
    if (stop < 0 || stop >= StopCount()) {
        throw std::out_of_range("a reel stop outside the strip");
    }
    const auto first = static_cast<std::size_t>(stop);
    return {SymbolArray[first], SymbolArray[first + 1], SymbolArray[first + 2]};
}
