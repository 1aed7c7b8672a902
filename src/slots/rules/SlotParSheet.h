#pragma once

#include <vector>

#include "slots/rules/SlotParFigures.h"
#include "slots/rules/SlotRule.h"

// A machine's exact figures, by evaluating every combination of stops of the five
// strips. Integers are summed per stop of reel A and combined in stop order, so the
// figures are the same whatever the number of threads.
class SlotParSheet {
  public:
    // Refused beyond this many combinations (SlotConfigError): it would run for hours.
    static constexpr long long MAX_COMBINATIONS = 4'000'000'000LL;

    // The figures with the payline ids of lines active. Throws SlotConfigError when the
    // configuration cannot be evaluated or its free spins would never end.
    static SlotParFigures Compute(const SlotRule& rule, const std::vector<int>& lines,
                                  unsigned threads = 1);
    // All paylines of the line file, in file order.
    static SlotParFigures Compute(const SlotRule& rule, unsigned threads = 1);
};
