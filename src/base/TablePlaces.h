#pragma once

#include <vector>

#include "base/RandomSource.h"

// Who may sit where at a card table, places counted from 0 in screen order: place 0 is
// the player's and nobody else sits while it is free; anyone else takes a random free
// place from 1 on. Seat numbers run 1, 2, 3 ... over the taken places in place order.
class TablePlaces {
  public:
    // The place for a newcomer, given which places are taken; -1 when none may take him.
    static int pick(const std::vector<bool>& taken, bool isHuman, RandomSource& random);
    // The seat number of every place, 0 for a free one.
    static std::vector<int> seatNumbers(const std::vector<bool>& taken);
};
