#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace PokerOdds {

// Exact outcome counts of one odds query, kept in half outcomes (a win counts 2, a tie 1
// to each side) so that they stay integers until the final division.
struct OddsCounts {
    uint64_t outcomes = 0;
    std::array<uint64_t, 9> playerHalves{};    // by the player's hand type
    std::array<uint64_t, 9> opponentHalves{};  // by the opponent's hand type

    // The share of all outcomes, divided exactly as a running sum of 1s and 0.5s would be.
    static constexpr double fraction(uint64_t halves, uint64_t outcomes) {
        return static_cast<double>(halves) * 0.5 / static_cast<double>(outcomes);
    }

    // Writes the nine shares of each side; both spans hold nine entries.
    void writeOdds(std::span<double> player, std::span<double> opponent) const;

    bool operator==(const OddsCounts&) const = default;
};

}  // namespace PokerOdds
