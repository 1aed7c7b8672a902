#pragma once

#include <vector>

#include "slots/rules/LineInfo.h"

// Every payline of a machine, in file order.
struct Line {
    std::vector<LineInfo> lines;
};
