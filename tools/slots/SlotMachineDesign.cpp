#include "SlotMachineDesign.h"

#include <algorithm>

namespace {

constexpr int SYMBOL_IDS = 12;

// Symbol ids: 1 jackpot, 2 scatter, 3 wild; then the line symbols, most valuable first
// (fruit: seven, bar, bell, watermelon, grapes, orange, apple, lemon, cherries; ocean:
// crown, shark, octopus, turtle, seahorse, crab, jellyfish, clownfish, starfish).
enum Symbol : int {
    JACKPOT = 1,
    SCATTER = 2,
    WILD = 3,
    BAR = 4,
    SEVEN = 5,
    BELL = 6,
    CHERRY = 7,
    MELON = 8,
    GRAPES = 9,
    ORANGE = 10,
    LEMON = 11,
    APPLE = 12,
};

// The ocean machine's creatures share the fruit machine's ids.
enum OceanSymbol : int {
    SHARK = BAR,
    CROWN = SEVEN,
    OCTOPUS = BELL,
    STARFISH = CHERRY,
    TURTLE = MELON,
    SEAHORSE = GRAPES,
    CRAB = ORANGE,
    CLOWNFISH = LEMON,
    JELLYFISH = APPLE,
};

}  // namespace

Reel SlotMachineDesign::Strips() const {
    Reel reel;
    for (int index = 0; index < 5; ++index) {
        reel.at(index).SymbolArray =
            SlotStripLayout::Closed(SlotStripLayout::Lay(reelCounts[index]));
        // How many of each id, 1 to 12, the strip holds.
        const auto& strip = reel.at(index).SymbolArray;
        for (int id = 1; id <= SYMBOL_IDS; ++id) {
            reel.at(index).SymbolCount.push_back(
                static_cast<std::int32_t>(std::count(strip.begin(), strip.end(), id)));
        }
    }
    return reel;
}

SlotMachineDesign SlotMachineDesign::Fruit() {
    // Lively: many cheap fruit, cherries paying for two; wilds on reels B and D only, so
    // that they cannot make the jackpot line common.
    const Counts plain{{SCATTER, 1}, {JACKPOT, 1}, {SEVEN, 1}, {BAR, 2},   {BELL, 2},  {MELON, 3},
                       {GRAPES, 3},  {ORANGE, 4},  {APPLE, 4}, {LEMON, 4}, {CHERRY, 3}};
    const Counts wild{{SCATTER, 1}, {JACKPOT, 1}, {WILD, 1},   {SEVEN, 1}, {BAR, 2},   {BELL, 2},
                      {MELON, 3},   {GRAPES, 3},  {ORANGE, 3}, {APPLE, 4}, {LEMON, 4}, {CHERRY, 3}};
    SlotMachineDesign design;
    design.folder = "Fruit";
    design.reelCounts = {plain, wild, plain, wild, plain};
    design.rewards.rewards = {
        {JACKPOT, 0, 0, 0, 1},    {SCATTER, 0, 10, 15, 25},   {WILD, 0, 0, 0, 0},
        {BAR, 0, 85, 373, 1598},  {SEVEN, 0, 160, 746, 3728}, {BELL, 0, 64, 213, 746},
        {CHERRY, 8, 21, 75, 213}, {MELON, 0, 43, 160, 639},   {GRAPES, 0, 37, 128, 426},
        {ORANGE, 0, 32, 85, 320}, {LEMON, 0, 18, 64, 160},    {APPLE, 0, 21, 75, 213},
    };
    return design;
}

SlotMachineDesign SlotMachineDesign::Ocean() {
    // Volatile: cheap creatures stand in stacks of three, each reel favouring others, so
    // they line up rarely but then on many lines at once; rich top pays, nothing pays for
    // two, wilds on the three middle reels. Stacks are laid first, while there is room.
    const Counts a{{SCATTER, 1},      {CRAB, 6, 3},      {STARFISH, 6, 3}, {SEAHORSE, 3, 3},
                   {JELLYFISH, 3, 3}, {CLOWNFISH, 3, 3}, {SHARK, 2, 2},    {JACKPOT, 1},
                   {CROWN, 1},        {OCTOPUS, 2},      {TURTLE, 2}};
    const Counts b{{SCATTER, 1}, {JELLYFISH, 6, 3}, {CLOWNFISH, 6, 3}, {SEAHORSE, 3, 3},
                   {CRAB, 3, 3}, {STARFISH, 3, 3},  {SHARK, 2, 2},     {JACKPOT, 1},
                   {WILD, 1},    {CROWN, 1},        {OCTOPUS, 1},      {TURTLE, 2}};
    const Counts c{{SCATTER, 1},      {CRAB, 6, 3},     {JELLYFISH, 6, 3}, {SEAHORSE, 3, 3},
                   {CLOWNFISH, 3, 3}, {STARFISH, 3, 3}, {SHARK, 2, 2},     {JACKPOT, 1},
                   {WILD, 1},         {CROWN, 1},       {OCTOPUS, 1},      {TURTLE, 2}};
    const Counts d{{SCATTER, 1}, {CLOWNFISH, 6, 3}, {STARFISH, 6, 3}, {SEAHORSE, 3, 3},
                   {CRAB, 3, 3}, {JELLYFISH, 3, 3}, {SHARK, 2, 2},    {JACKPOT, 1},
                   {WILD, 1},    {CROWN, 1},        {OCTOPUS, 1},     {TURTLE, 2}};
    const Counts e{{SCATTER, 1}, {JELLYFISH, 6, 3}, {CLOWNFISH, 6, 3}, {SEAHORSE, 3, 3},
                   {CRAB, 3, 3}, {STARFISH, 3, 3},  {SHARK, 2, 2},     {JACKPOT, 1},
                   {CROWN, 1},   {OCTOPUS, 2},      {TURTLE, 2}};
    SlotMachineDesign design;
    design.folder = "Ocean";
    design.reelCounts = {a, b, c, d, e};
    design.rewards.rewards = {
        {JACKPOT, 0, 0, 0, 1},      {SCATTER, 0, 10, 15, 25},    {WILD, 0, 0, 0, 0},
        {SHARK, 0, 91, 626, 3073},  {CROWN, 0, 171, 1479, 7966}, {OCTOPUS, 0, 63, 307, 1536},
        {STARFISH, 0, 11, 46, 154}, {TURTLE, 0, 46, 228, 910},   {SEAHORSE, 0, 28, 154, 626},
        {CRAB, 0, 23, 91, 398},     {CLOWNFISH, 0, 17, 63, 228}, {JELLYFISH, 0, 17, 63, 228},
    };
    return design;
}

Line SlotMachineDesign::Paylines() {
    // Rows 1 top, 2 middle, 3 bottom; the usual twenty of a five-reel machine.
    const std::array<std::array<int, 5>, 20> rows{{
        {2, 2, 2, 2, 2}, {1, 1, 1, 1, 1}, {3, 3, 3, 3, 3}, {1, 2, 3, 2, 1}, {3, 2, 1, 2, 3},
        {1, 1, 2, 3, 3}, {3, 3, 2, 1, 1}, {2, 1, 1, 1, 2}, {2, 3, 3, 3, 2}, {1, 2, 2, 2, 1},
        {3, 2, 2, 2, 3}, {2, 1, 2, 3, 2}, {2, 3, 2, 1, 2}, {1, 2, 1, 2, 1}, {3, 2, 3, 2, 3},
        {2, 2, 1, 2, 2}, {2, 2, 3, 2, 2}, {1, 3, 1, 3, 1}, {3, 1, 3, 1, 3}, {2, 1, 3, 1, 2},
    }};
    Line line;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        line.lines.push_back({static_cast<int>(i + 1), r[0], r[1], r[2], r[3], r[4]});
    }
    return line;
}
