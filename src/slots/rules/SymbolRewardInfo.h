#pragma once

// What one symbol pays: for a line symbol the stake-per-line multiplier for 2 to 5 in a
// row (0 or less pays nothing); for the scatter the free spins for 3 to 5 visible.
struct SymbolRewardInfo {
    int id = 0;
    int two = 0;
    int three = 0;
    int four = 0;
    int five = 0;

    SymbolRewardInfo() = default;
    SymbolRewardInfo(int two, int three, int four, int five)
        : two(two), three(three), four(four), five(five) {}
    SymbolRewardInfo(int id, int two, int three, int four, int five)
        : id(id), two(two), three(three), four(four), five(five) {}
};
