#pragma once

#include <array>
#include <string>
#include <vector>

#include "SlotStripLayout.h"
#include "slots/rules/Line.h"
#include "slots/rules/Reel.h"
#include "slots/rules/SymbolReward.h"

// A machine as its designer writes it: how many of each symbol every strip holds and
// what each symbol pays. The strips themselves are laid out from the counts.
struct SlotMachineDesign {
    using Counts = std::vector<SlotStripLayout::Count>;

    // Folder under the slots resource folder: "Fruit" or "Ocean".
    std::string folder;
    std::array<Counts, 5> reelCounts;
    SymbolReward rewards;

    Reel Strips() const;

    static SlotMachineDesign Fruit();
    static SlotMachineDesign Ocean();
    // The twenty paylines both machines share.
    static Line Paylines();
};
