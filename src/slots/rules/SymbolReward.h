#pragma once

#include <vector>

#include "slots/rules/SymbolRewardInfo.h"

// A machine's pay table.
struct SymbolReward {
    std::vector<SymbolRewardInfo> rewards;
};
