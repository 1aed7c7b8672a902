#pragma once

#include <cstdint>

// The exact figures of a machine at a number of lines, over every combination of stops.
// Returns are in total stakes of one spin; free spins are played at the same stake.
struct SlotParFigures {
    int lines = 0;
    // Stop combinations enumerated.
    std::int64_t combinations = 0;
    // Expected return of a paid spin with the free spins it leads to, jackpot left out.
    double rtp = 0;
    // Expected line wins of one spin alone.
    double rtpLines = 0;
    // Free spins a paid spin leads to, those won during free spins included.
    double freeSpinsPerSpin = 0;
    // Share of spins that pay a line, a jackpot or free spins.
    double hitFrequency = 0;
    // Share of spins showing three scatters or more.
    double freeSpinTrigger = 0;
    // Share of spins with at least one jackpot line.
    double jackpotSpinProbability = 0;
    int maxScatters = 0;
    // Standard deviation of a paid spin's return, its free spins included.
    double stdDev = 0;
    // The largest line win of one spin, jackpot aside.
    double maxWin = 0;
};
