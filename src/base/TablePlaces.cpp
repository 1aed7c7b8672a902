/*
 * Chooses a place for a newcomer and numbers the taken ones, working only from the flags passed
 * in.
 */
#include "base/TablePlaces.h"

#include <algorithm>

int TablePlaces::pick(const std::vector<bool>& taken, bool isHuman, RandomSource& random) {
    if (taken.empty()) {
        return -1;
    }
    if (isHuman) {
        return taken[0] ? -1 : 0;
    }
    const bool anyFree = std::find(taken.begin() + 1, taken.end(), false) != taken.end();
    if (!taken[0] || !anyFree) {
        return -1;
    }
    // Drawing again until a free place comes up gives each free one the same chance; anyFree
    // guarantees that there is one.
    for (;;) {
        const int place = random.range(1, static_cast<int>(taken.size()));
        if (!taken[static_cast<std::size_t>(place)]) {
            return place;
        }
    }
}

std::vector<int> TablePlaces::seatNumbers(const std::vector<bool>& taken) {
    std::vector<int> numbers(taken.size(), 0);
    int next = 0;
    for (std::size_t place = 0; place < taken.size(); ++place) {
        if (taken[place]) {
            // Taken, free, taken gives 1, 0, 2.
            numbers[place] = ++next;
        }
    }
    return numbers;
}
