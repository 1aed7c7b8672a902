#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One tournament of the packaged list: where it is played, what it costs and pays.
struct TournamentConfig {
    int id = 0;
    // Resource path of the city picture.
    std::string city;
    std::string cityName;
    std::int64_t ticket = 0;
    // Participants, the player included.
    int players = 0;
    // The first hand's small blind.
    std::int64_t minBet = 0;
    std::int64_t stackStart = 0;
    int totalMatch = 0;
    // Prize by final rank, 0 the winner's.
    std::vector<std::int64_t> rewards;

    // What a 0-based final rank pays: nothing past the list or for a prize of 0 or less.
    std::int64_t prizeFor(int rank) const {
        if (rank < 0 || rank >= static_cast<int>(rewards.size()) ||
            rewards[static_cast<std::size_t>(rank)] <= 0)
            return 0;
        return rewards[static_cast<std::size_t>(rank)];
    }
};
