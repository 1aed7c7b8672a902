#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What tells the two machines apart: their resource folder and their stakes per line.
struct SlotMachineInfo {
    // "fruit" or "ocean", as the reports name them.
    std::string name;
    // Resource folder of the reel, line and reward files, ending in "/".
    std::string PATH_CONFIGS;
    std::vector<std::int64_t> BET_LIST;
    int MAX_REEL = 5;
    int MAX_LINE = 20;

    static const SlotMachineInfo& Fruit();
    static const SlotMachineInfo& Ocean();
    // The machine of that name, or null.
    static const SlotMachineInfo* Find(std::string_view name);
};
