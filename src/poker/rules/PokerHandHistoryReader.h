#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Reads back what PokerHandHistory writes: the TOML subset of PHH files (tables named by
// the hand number, integers, strings and one-line or multi-line arrays of them).
class PokerHandHistoryReader {
  public:
    struct Hand {
        std::int64_t number = 0;  // the table name, [number]
        std::string variant;
        std::vector<std::int64_t> antes;
        std::vector<std::int64_t> blindsOrStraddles;
        std::int64_t minBet = 0;
        std::vector<std::int64_t> startingStacks;
        std::vector<std::string> actions;
        std::vector<std::string> players;
        std::vector<std::int64_t> finishingStacks;
        int seatCount = 0;
        std::vector<std::int64_t> seats;
        std::int64_t hand = 0;
        std::string table;
    };

    struct Result {
        std::vector<Hand> hands;
        // The first problem, with its line number; empty when the text read cleanly.
        std::string error;
        bool ok() const { return error.empty(); }
    };

    static Result read(std::string_view text);
};
