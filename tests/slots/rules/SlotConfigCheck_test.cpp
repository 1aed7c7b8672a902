/*
 * Checks that a machine's strips, paylines and pay rows are examined together and that each kind
 * of mistake is reported in an exact sentence. One sound machine must give no problems at all.
 * Each case then damages a fresh copy in one way and looks for its sentence in the returned list.
 */
#include "slots/rules/SlotConfigCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

// A machine that plays: strips of symbols 1 to 3, three straight lines, a pay row each.
struct Machine {
    Reel reels;
    Line lines;
    SymbolReward rewards;

    Machine() {
        for (int reel = 0; reel < Reel::REEL_COUNT; ++reel)
            reels.at(reel).SymbolArray = {1, 2, 3, 1, 2};
        for (int row = 1; row <= 3; ++row)
            lines.lines.push_back({row, row, row, row, row, row});
        for (int id = 1; id <= 3; ++id)
            rewards.rewards.push_back({id, 0, 5, 10, 20});
    }
};

TEST(SlotConfigCheck, NamesWhatMakesAMachineUnplayable) {
    struct Case {
        const char* name;
        // Changes one thing in a machine made for this case alone, so no damage carries over to
        // the next. An empty function leaves the machine sound, and the problem then comes from
        // chargedLines: 3 lines against 20.
        std::function<void(Machine&)> spoil;
        int chargedLines;
        const char* says;
    };
    const Case cases[] = {
        {"a symbol with no pay row", [](Machine& m) { m.reels.at(2).SymbolArray[1] = 7; }, 3,
         "reel: Reel_C holds symbol 7, which has no row in reward"},
        {"a strip too short",
         [](Machine& m) {
             m.reels.at(4).SymbolArray = {1, 2};
         },
         3, "reel: Reel_E has 2 symbols, fewer than the 3 a spin shows"},
        {"fewer lines than the game charges", [](Machine&) {}, 20,
         "line: 3 paylines, but the game plays 20"},
        {"a line id twice", [](Machine& m) { m.lines.lines[2].PayLineType = 1; }, 3,
         "line: payline 1 is listed twice"},
        {"a line id past the lines played", [](Machine& m) { m.lines.lines[2].PayLineType = 9; }, 3,
         "line: payline 9 is not an id from 1 to 3"},
        {"a row off the window", [](Machine& m) { m.lines.lines[0].Reel_D = 4; }, 3,
         "line: payline 1 crosses Reel_D at row 4, not one of the rows 1 to 3"},
        {"a negative pay", [](Machine& m) { m.rewards.rewards[1].four = -10; }, 3,
         "reward: symbol 2 has a negative pay"},
        {"two pay rows for a symbol", [](Machine& m) { m.rewards.rewards[2].id = 2; }, 3,
         "reward: symbol 2 has two rows"},
    };
    const Machine sound;
    EXPECT_TRUE(SlotConfigCheck::Problems(sound.reels, sound.lines, sound.rewards, 3).empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Machine machine;
        c.spoil(machine);
        const std::vector<std::string> problems = SlotConfigCheck::Problems(
            machine.reels, machine.lines, machine.rewards, c.chargedLines);
        // Looks for the sentence anywhere in the list, since one change can cause several
        // problems: giving the third pay row id 2 also leaves symbol 3 on the strips without a
        // row. On failure the first problem found is printed.
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.says), problems.end())
            << (problems.empty() ? std::string("no problem found") : problems.front());
    }
}

}  // namespace
