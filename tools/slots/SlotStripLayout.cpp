/*
 * Turns symbol counts into a reel strip. Each symbol's blocks get evenly spaced target positions,
 * and each block goes to the free run nearest its target. Scatters are placed and checked on the
 * empty strip first; the rest then fill the gaps in the order given, so that order changes the
 * result. Closing the finished strip checks the scatters again across the join.
 */
#include "SlotStripLayout.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int EMPTY = 0;
// Offsets successive symbols' spacing so that they do not all start together.
constexpr double PHASE_STEP = 0.618033988749895;

// Runs do not wrap: a block reaching past either end is refused, which also lets callers probe
// positions outside the strip.
bool freeRun(const std::vector<std::int32_t>& strip, int at, int stack) {
    const int n = static_cast<int>(strip.size());
    if (at < 0 || at + stack > n) {
        return false;
    }
    for (int i = at; i < at + stack; ++i) {
        if (strip[i] != EMPTY) {
            return false;
        }
    }
    return true;
}

// The start of the free run of stack entries nearest the target, preferring one with no
// neighbour of the same symbol so that stacks keep their height.
int nearestFree(const std::vector<std::int32_t>& strip, int target, int symbol, int stack) {
    const int n = static_cast<int>(strip.size());
    // The first pass insists on no equal neighbour, the second takes any free run. At equal
    // distance the later position wins.
    for (int pass = 0; pass < 2; ++pass) {
        for (int distance = 0; distance < n; ++distance) {
            for (int side : {1, -1}) {
                const int at = target + side * distance;
                if (!freeRun(strip, at, stack)) {
                    continue;
                }
                const bool lonely = (at == 0 || strip[at - 1] != symbol) &&
                                    (at + stack == n || strip[at + stack] != symbol);
                if (pass == 1 || lonely) {
                    return at;
                }
            }
        }
    }
    throw std::invalid_argument("no room left on the strip for a stack");
}

}  // namespace

std::vector<std::int32_t> SlotStripLayout::Lay(const std::vector<Count>& counts) {
    int length = 0;
    for (const Count& entry : counts) {
        // Testing the stack first also keeps the remainder from dividing by zero.
        if (entry.stack < 1 || entry.count % entry.stack != 0) {
            throw std::invalid_argument("a count that is not a whole number of stacks");
        }
        length += entry.count;
    }
    std::vector<std::int32_t> strip(length, EMPTY);
    double phase = 0.5;
    auto place = [&](const Count& entry) {
        const int blocks = entry.count / entry.stack;
        for (int k = 0; k < blocks; ++k) {
            // On a strip of 28 a lone scatter, at phase 0.5, aims at 14; the next single symbol,
            // at phase 0.118, aims at 3.
            const int target = static_cast<int>(std::floor((k + phase) * length / blocks)) % length;
            const int at = nearestFree(strip, target, entry.symbol, entry.stack);
            std::fill(strip.begin() + at, strip.begin() + at + entry.stack, entry.symbol);
        }
        phase = std::fmod(phase + PHASE_STEP, 1.0);
    };
    for (const Count& entry : counts) {
        if (entry.symbol == SCATTER) {
            place(entry);
        }
    }
    // Starts one full gap before the strip, so a scatter at 0 passes. Scatters at 14 and 17 pass
    // too; 14 and 16 throw.
    int last = -MIN_SCATTER_GAP;
    for (int at = 0; at < length; ++at) {
        if (strip[at] == SCATTER) {
            if (at - last < MIN_SCATTER_GAP) {
                throw std::invalid_argument("scatters too many for their strip");
            }
            last = at;
        }
    }
    for (const Count& entry : counts) {
        if (entry.symbol != SCATTER) {
            place(entry);
        }
    }
    return strip;
}

std::vector<std::int32_t> SlotStripLayout::Closed(std::vector<std::int32_t> strip) {
    const int n = static_cast<int>(strip.size());
    if (n < 2) {
        throw std::invalid_argument("a strip too short to close");
    }
    int first = -1;
    int last = -1;
    for (int at = 0; at < n; ++at) {
        if (strip[at] == SCATTER) {
            first = first < 0 ? at : first;
            last = at;
        }
    }
    // Measures the gap across the join: with 28 entries, scatters at 1 and 27 are 1 + 28 - 27 = 2
    // apart and throw. A single scatter has no partner to check.
    if (first >= 0 && first != last && first + n - last < MIN_SCATTER_GAP) {
        throw std::invalid_argument("scatters too close round the strip");
    }
    strip.push_back(strip[0]);
    strip.push_back(strip[1]);
    return strip;
}
