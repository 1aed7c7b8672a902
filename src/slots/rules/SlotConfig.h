#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "slots/rules/Line.h"
#include "slots/rules/Reel.h"
#include "slots/rules/SymbolReward.h"

// Reads and writes a machine's three files ("reel", "line", "reward"). Every reader
// throws SlotConfigError naming the file, the member and the fault.
class SlotConfig {
  public:
    // Containers nested deeper than this are refused: far beyond any real file.
    static constexpr int MAX_DEPTH = 32;

    static Reel ParseReel(std::string_view text);
    static Line ParseLine(std::string_view text);
    static SymbolReward ParseReward(std::string_view text);

    static nlohmann::ordered_json ToJson(const Reel& reel);
    static nlohmann::ordered_json ToJson(const Line& line);
    static nlohmann::ordered_json ToJson(const SymbolReward& reward);
};
