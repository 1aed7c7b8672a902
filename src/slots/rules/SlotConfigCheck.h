#pragma once

#include <string>
#include <vector>

#include "slots/rules/Line.h"
#include "slots/rules/Reel.h"
#include "slots/rules/SymbolReward.h"

// What makes a machine's three files unplayable even though each reads: a strip too
// short to show three symbols, a symbol with no pay row (it draws as a white cell), a
// payline row off the three visible rows, a line count other than the lines the game
// charges, a line id used twice or a negative pay. Each problem is one sentence naming
// the file and the entry.
class SlotConfigCheck {
  public:
    static std::vector<std::string> Problems(const Reel& reels, const Line& lines,
                                             const SymbolReward& rewards, int chargedLines);
};
