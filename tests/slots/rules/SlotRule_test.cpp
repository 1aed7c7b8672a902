/*
 * Pins down how SlotRule draws a grid and turns it into wins, from single lines up to whole spins.
 * Literal tables cover the line matching, the pay lookup and Evaluate; a second, simpler
 * evaluation built from CheckWinLine and GetRewardBySymbol then checks Evaluate on random grids.
 * The drawing tests script the random source to fix which stops come up, and OnSpin joins both
 * halves. Configurations that cannot be evaluated give an empty result and a logged error. Payline
 * rows are numbered 1 to 3 in the configuration but 0 to 2 in results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/LogCapture.h"
#include "cards/ScriptedRandom.h"
#include "slots/rules/SlotMachineFixture.h"
#include "slots/rules/SlotRule.h"

namespace {

using namespace SlotFixture;

// The run is counted from reel A and ends at the first symbol that neither matches nor is wild. In
// 3 3 7 2 7 the two wilds and the 7 make a run of three 7s, then the scatter 2 ends it.
TEST(SlotRuleTest, MatchesALineFromTheLeftWithWildsStandingIn) {
    struct Case {
        std::array<int, 5> line;
        // Length of the run, or -1 when reel A holds a scatter.
        int count;
        // The symbol to pay, or -1 when the line holds nothing but wilds and scatters.
        int symbol;
    };
    const Case cases[] = {
        {{7, 7, 7, 8, 8}, 3, 7},  {{7, 3, 7, 3, 7}, 5, 7},
        {{3, 3, 7, 2, 7}, 3, 7},   // the scatter on reel D breaks the run
        {{3, 3, 3, 3, 3}, 5, -1},  // five wilds: no symbol to pay
        {{3, 3, 3, 3, 7}, 5, 7},  {{3, 3, 3, 3, 2}, 4, -1},
        {{2, 5, 5, 5, 5}, -1, 5},  // a scatter on reel A spoils the line
        {{3, 3, 2, 7, 7}, 2, 7},   // leading wilds take the symbol found after the break
        {{3, 2, 3, 3, 3}, 1, -1}, {{8, 7, 7, 7, 7}, 1, 8},
        {{1, 1, 1, 1, 1}, 5, 1},  {{3, 1, 3, 1, 3}, 5, 1},
    };
    for (const Case& c : cases) {
        // A value that no case expects, so a call that leaves symbol unset fails.
        int symbol = 99;
        const int count =
            SlotRule::CheckWinLine(c.line[0], c.line[1], c.line[2], c.line[3], c.line[4], symbol);
        EXPECT_EQ(count, c.count) << ::testing::PrintToString(c.line);
        EXPECT_EQ(symbol, c.symbol) << ::testing::PrintToString(c.line);
    }
}

// The four numbers after an id are the pays for 2, 3, 4 and 5 symbols: id 1000 with 1, 2, 3, 4
// pays 4 for five. A known id can pay 0, as two 8s do, while -1 marks an id or a count that has no
// entry.
TEST(SlotRuleTest, LooksUpPaysByIdAndCount) {
    SlotRule rule;
    SymbolReward rewards = payTable();
    rewards.rewards.push_back({7, 99, 99, 99, 99});  // a later entry of an id is never read
    rewards.rewards.push_back({1000, 1, 2, 3, 4});   // ids beyond the small ones work too
    rule.Init(5, 4, tinyStrips(), paylines(), rewards);
    struct Case {
        int id;
        int count;
        int pay;
    };
    const Case cases[] = {
        {7, 2, 2}, {7, 3, 5}, {7, 4, 10},   {7, 5, 20},    {7, 1, -1}, {7, 6, -1},
        {8, 2, 0}, {2, 3, 5}, {1000, 5, 4}, {1000, 1, -1}, {9, 3, -1}, {-4, 3, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rule.GetRewardBySymbol(c.id, c.count), c.pay) << c.id << " x" << c.count;
    }
}

struct ExpectedLine {
    int id;
    // One row for each matched reel from A on, so the size is also the run length.
    std::vector<int> rows;
    std::int64_t money;
};

struct EvaluationCase {
    const char* name;
    // Written with the top row first; rows() turns it into a grid indexed by reel and then by row.
    View view;
    std::vector<int> active;
    WinType winType;
    std::int64_t moneyWin;
    // -1, not 0, when no free spins are won.
    int freeSpin;
    std::vector<ExpectedLine> lines;
};

// Fillers 9 and 10 alternate so that the rows around a tested row pay nothing.
constexpr std::array<int, 5> TOP{9, 10, 9, 10, 9};
constexpr std::array<int, 5> BOTTOM{10, 9, 10, 9, 10};
const std::vector<int> ALL{1, 2, 3, 4};
// The stake per line multiplies the pay: three 7s pay 5 * 3 = 15, five pay 20 * 3 = 60.
constexpr std::int64_t BET = 3;
constexpr std::int64_t JP = JACKPOT_AMOUNT;

// The win type is the highest of jackpot, free spins and normal win, while money and free spins
// are reported whatever the type. Six scatters must be looked up as five, since the pay lookup
// answers -1 for a count of 6.
TEST(SlotRuleTest, EvaluatesTheActivePaylinesOfAGrid) {
    const EvaluationCase cases[] = {
        {"three cherries",
         {TOP, {{7, 7, 7, 8, 8}}, BOTTOM},
         ALL,
         WinType::NORMAL,
         15,
         -1,
         {{1, {1, 1, 1}, 15}}},
        {"wilds stand in along a line",
         {TOP, TOP, {{7, 3, 7, 3, 7}}},
         ALL,
         WinType::NORMAL,
         60,
         -1,
         {{3, {2, 2, 2, 2, 2}, 60}}},
        {"two of a kind with no pay is not listed",
         {TOP, {{8, 8, 9, 10, 9}}, BOTTOM},
         ALL,
         WinType::NONE,
         0,
         -1,
         {}},
        {"five wilds pay nothing", {TOP, {{3, 3, 3, 3, 3}}, BOTTOM}, ALL, WinType::NONE, 0, -1, {}},
        {"leading wilds pay as the symbol after the break",
         {TOP, {{3, 3, 2, 7, 7}}, BOTTOM},
         ALL,
         WinType::NORMAL,
         6,
         -1,
         {{1, {1, 1}, 6}}},
        {"a scatter on reel A spoils the line",
         {TOP, {{2, 7, 7, 7, 7}}, BOTTOM},
         ALL,
         WinType::NONE,
         0,
         -1,
         {}},
        {"jackpot line pays the jackpot whatever the stake",
         {TOP, {{1, 1, 1, 1, 1}}, BOTTOM},
         ALL,
         WinType::JACKPOT,
         JP,
         -1,
         {{1, {1, 1, 1, 1, 1}, JP}}},
        {"the jackpot is won once a spin, on its first jackpot line",
         {{{1, 1, 1, 1, 1}}, {{1, 1, 1, 1, 1}}, BOTTOM},
         ALL,
         WinType::JACKPOT,
         JP,
         -1,
         {{1, {1, 1, 1, 1, 1}, JP}, {2, {0, 0, 0, 0, 0}, 0}}},
        {"four jackpot symbols pay nothing",
         {TOP, {{1, 1, 1, 1, 9}}, BOTTOM},
         ALL,
         WinType::NONE,
         0,
         -1,
         {}},
        {"three scatters and no line: free spins",
         {{{2, 10, 2, 10, 2}}, TOP, BOTTOM},
         ALL,
         WinType::FREE_SPIN,
         0,
         5,
         {}},
        {"free spins and a line win together",
         {{{2, 10, 2, 10, 2}}, {{7, 7, 7, 7, 7}}, BOTTOM},
         ALL,
         WinType::FREE_SPIN,
         60,
         5,
         {{1, {1, 1, 1, 1, 1}, 60}}},
        {"a jackpot beats free spins, which are still counted",
         {{{2, 10, 2, 10, 2}}, {{1, 1, 1, 1, 1}}, BOTTOM},
         ALL,
         WinType::JACKPOT,
         JP,
         5,
         {{1, {1, 1, 1, 1, 1}, JP}}},
        {"more than five scatters count as five",
         {{{2, 2, 2, 2, 2}}, TOP, {{2, 9, 10, 9, 10}}},
         ALL,
         WinType::FREE_SPIN,
         0,
         20,
         {}},
        {"only active lines pay, in the order given",
         {{{8, 8, 8, 10, 9}}, {{7, 7, 9, 10, 9}}, {{7, 7, 7, 7, 9}}},
         {2, 1},
         WinType::NORMAL,
         12 + 6,
         -1,
         {{2, {0, 0, 0}, 12}, {1, {1, 1}, 6}}},
    };
    SlotRule rule;
    init(rule);
    for (const EvaluationCase& c : cases) {
        SlotDataResult result;
        rule.Evaluate(BET, c.active, rows(c.view), result);
        EXPECT_EQ(result.winType, c.winType) << c.name;
        EXPECT_EQ(result.moneyWin, c.moneyWin) << c.name;
        EXPECT_EQ(result.freeSpin, c.freeSpin) << c.name;
        EXPECT_EQ(result.symbols, rows(c.view)) << c.name;
        ASSERT_EQ(result.lines.size(), c.lines.size()) << c.name;
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(result.lines[i].id, c.lines[i].id) << c.name;
            EXPECT_EQ(result.lines[i].symbols, c.lines[i].rows) << c.name;
            EXPECT_EQ(result.lines[i].moneyWin, c.lines[i].money) << c.name;
            // A jackpot line has five rows and pays JP, or 0 when an earlier line took the
            // jackpot. The i > 0 test stands for that second possibility, so a new case that lists
            // an ordinary five-symbol win after a jackpot would need its own expected flag.
            EXPECT_EQ(result.lines[i].jackpot, c.lines[i].rows.size() == 5 &&
                                                   c.winType == WinType::JACKPOT &&
                                                   (c.lines[i].money == JP || i > 0))
                << c.name;
        }
    }
}

// Every line read on its own with CheckWinLine and the pay table, as a reference for the
// evaluation's shortcuts (lines settled by their first two reels).
std::vector<ExpectedLine> plainLineWins(const SlotRule& rule, const Line& lines,
                                        const SlotGrid& grid) {
    std::vector<ExpectedLine> wins;
    // Only the first jackpot line is paid; later ones are still listed, with 0.
    bool jackpotWon = false;
    for (const LineInfo& line : lines.lines) {
        const auto rows = line.rows();
        std::array<int, 5> symbols;
        for (int reel = 0; reel < 5; ++reel) {
            symbols[reel] = grid[reel][rows[reel] - 1];
        }
        int symbol = -1;
        const int count = SlotRule::CheckWinLine(symbols[0], symbols[1], symbols[2], symbols[3],
                                                 symbols[4], symbol);
        // Five wilds give a count of 5 but symbol -1, and a scatter on reel A gives a count of -1;
        // neither may reach the pay table.
        const int pay = count >= 2 && symbol != -1 ? rule.GetRewardBySymbol(symbol, count) : 0;
        if (pay <= 0) {
            continue;
        }
        std::vector<int> matched;
        for (int reel = 0; reel < count; ++reel) {
            matched.push_back(rows[reel] - 1);
        }
        const bool jackpot = count == 5 && symbol == SlotRule::SYMBOL_JACKPOT;
        // The jackpot replaces pay * BET, so the stake does not change its amount. The pay table
        // entry for five jackpot symbols must still be above 0, or the line is skipped before this
        // point.
        wins.push_back({line.PayLineType, matched, jackpot ? (jackpotWon ? 0 : JP) : pay * BET});
        jackpotWon = jackpotWon || jackpot;
    }
    return wins;
}

TEST(SlotRuleTest, AgreesWithThePlainLineRulesOnRandomGrids) {
    // A line through every pair of rows of reels A and B, and a few shapes beyond.
    Line lines;
    int id = 1;
    for (int rowA = 1; rowA <= 3; ++rowA) {
        for (int rowB = 1; rowB <= 3; ++rowB) {
            // 4 - row mirrors a row about the middle one: 1 becomes 3 and 2 stays. Rows 1 and 3
            // give 1 3 1 1 2 here and 1 3 3 3 3 in the second shape; two shapes for nine pairs
            // make 18 lines.
            lines.lines.push_back({id++, rowA, rowB, 4 - rowB, rowA, 2});
            lines.lines.push_back({id++, rowA, rowB, rowB, 4 - rowA, 3});
        }
    }
    std::vector<int> active;
    for (const LineInfo& line : lines.lines) {
        active.push_back(line.PayLineType);
    }
    SlotRule rule;
    init(rule, tinyStrips(), lines);
    TwisterRandom random(11);
    const std::array<int, 7> symbols{1, 2, 3, 7, 8, 3, 7};  // wilds and cherries often
    int paid = 0;
    for (int spin = 0; spin < 20000; ++spin) {
        SlotGrid grid;
        for (auto& window : grid) {
            for (int& cell : window) {
                cell = symbols[random.range(0, static_cast<int>(symbols.size()))];
            }
        }
        SlotDataResult result;
        rule.Evaluate(BET, active, grid, result);
        // active lists the ids in the order of lines, so both results can be compared index by
        // index.
        const std::vector<ExpectedLine> expected = plainLineWins(rule, lines, grid);
        ASSERT_EQ(result.lines.size(), expected.size()) << "spin " << spin;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ASSERT_EQ(result.lines[i].id, expected[i].id) << "spin " << spin;
            ASSERT_EQ(result.lines[i].symbols, expected[i].rows) << "spin " << spin;
            ASSERT_EQ(result.lines[i].moneyWin, expected[i].money) << "spin " << spin;
        }
        paid += expected.empty() ? 0 : 1;
    }
    EXPECT_GT(paid, 5000);  // the grids must exercise paying lines
}

TEST(SlotRuleTest, AResultPlayedAgainKeepsNothingOfTheLastSpin) {
    SlotRule rule;
    init(rule);
    SlotDataResult result;
    // Leaves three winning lines with five rows each, so leftovers would show in the single
    // shorter win that follows.
    rule.Evaluate(BET, ALL, rows({{{8, 8, 8, 8, 8}}, {{7, 7, 7, 7, 7}}, {{7, 3, 7, 3, 7}}}),
                  result);
    ASSERT_EQ(result.lines.size(), 3u);
    rule.Evaluate(BET, ALL, rows({TOP, {{7, 7, 9, 9, 9}}, BOTTOM}), result);
    ASSERT_EQ(result.lines.size(), 1u);
    EXPECT_EQ(result.lines[0].symbols, (std::vector<int>{1, 1}));
    EXPECT_EQ(result.moneyWin, 6);
    EXPECT_FALSE(result.lines[0].jackpot);
}

// Logged once while the same lines are played, not on every spin of a simulation.
TEST(SlotRuleTest, SkipsAndLogsAPaylineTheFileLacksOnce) {
    LogCapture log;
    SlotRule rule;
    init(rule);
    SlotDataResult result;
    for (int spin = 0; spin < 3; ++spin) {
        rule.Evaluate(BET, {99, 1}, rows({TOP, {{7, 7, 7, 9, 9}}, BOTTOM}), result);
        ASSERT_EQ(result.lines.size(), 1u);
        EXPECT_EQ(result.lines[0].id, 1);
    }
    EXPECT_TRUE(log.has(RuleLog::Level::Error, "KHONG CO LINE NAY TRONG CONFIGS: 99"));
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(SlotRuleTest, GivesNoResultForAConfigurationItCannotEvaluate) {
    struct Case {
        const char* name;
        Reel reels;
        Line lines;
        bool random;
        std::string logged;
    };
    const Case cases[] = {
        {"a row outside 1 to 3", tinyStrips(), Line{{{1, 2, 2, 4, 2, 2}}}, true,
         "payline 1 crosses row 4 on reel C; rows are 1 to 3"},
        {"a strip too short", strips({{{7, 7, 7}, {7, 7}, {7, 7, 7}, {7, 7, 7}, {7, 7, 7}}}),
         paylines(), true, "a reel strip holds fewer than 3 symbols"},
        {"no random source", tinyStrips(), paylines(), false, "the slot rule has no random source"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        ScriptedRandom random({0});
        SlotRule rule;
        init(rule, c.reels, c.lines);
        if (c.random) {
            rule.SetRandom(random);
        }
        EXPECT_FALSE(rule.OnSpin(BET, {1}).has_value()) << c.name;
        EXPECT_TRUE(log.has(RuleLog::Level::Error, c.logged)) << c.name;
    }
    LogCapture log;
    SlotRule rule;
    init(rule, tinyStrips(), Line{{{1, 0, 2, 2, 2, 2}}});
    // Takes a ready grid, so the row check must work without a random source. Row 0 tests the
    // lower bound, as row 4 tests the upper one above.
    EXPECT_FALSE(rule.CalculatorWinLine(BET, {1}, rows({TOP, TOP, TOP})).has_value());
    EXPECT_TRUE(
        log.has(RuleLog::Level::Error, "payline 1 crosses row 0 on reel A; rows are 1 to 3"));
}

TEST(SlotRuleTest, DrawsThreeNeighboursOfEachStripLeftToRight) {
    // Strips of different lengths; the middle row's entry is drawn in [1, n - 2].
    const Reel reels = strips({{{11, 12, 13},
                                {21, 22, 23, 24},
                                {31, 32, 33, 34, 35},
                                {41, 42, 43, 44, 45, 46},
                                {51, 52, 53, 54, 55, 56, 57}}});
    // Each value is an offset from the lower bound of the range asked for. On reel B, 1 in [1, 3)
    // puts index 2 in the middle, which shows 22 23 24.
    ScriptedRandom random({0, 1, 2, 3, 4});
    SlotRule rule(random);
    init(rule, reels);
    const SlotGrid grid = rule.DrawGrid();
    const SlotGrid expected{{{11, 12, 13}, {22, 23, 24}, {33, 34, 35}, {44, 45, 46}, {55, 56, 57}}};
    EXPECT_EQ(grid, expected);
    // The upper bound is exclusive: n - 1 keeps the middle row off the last entry, so a strip of 3
    // asks for (1, 2) and a strip of 7 for (1, 6).
    const std::vector<std::pair<int, int>> ranges{{1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}};
    EXPECT_EQ(random.calls, ranges);
}

TEST(SlotRuleTest, AStripOfThreeAlwaysShowsItsThreeInOrder) {
    ScriptedRandom random({0, 5, 17});
    // The range [1, 2) holds only index 1, so the scripted 0, 5 and 17 must all give the same
    // window.
    const ReelInfo reel = strip({4, 5, 6});
    for (int spin = 0; spin < 3; ++spin) {
        EXPECT_EQ(reel.RandomSymbol(random), (ReelInfo::Window{4, 5, 6}));
    }
}

TEST(SlotRuleTest, SpinsDrawThenEvaluate) {
    // Stops that put the jackpot symbol on the middle row of every reel.
    ScriptedRandom random({2, 3, 3, 0, 2});
    SlotRule rule(random);
    // The jackpot symbol sits at indexes 3, 4, 4, 1 and 3, one above the scripted offsets 2, 3, 3,
    // 0 and 2.
    init(rule, strips({{{9, 9, 9, 1, 9, 9},
                        {9, 9, 9, 9, 1, 9},
                        {9, 10, 9, 9, 1, 9},
                        {9, 1, 9},
                        {10, 9, 10, 1, 10}}}));
    const auto result = rule.OnSpin(50, {1});
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->winType, WinType::JACKPOT);
    EXPECT_EQ(result->moneyWin, JACKPOT_AMOUNT);
    EXPECT_EQ(result->symbols[4], (ReelInfo::Window{10, 1, 10}));
}

TEST(SlotRuleTest, NamesSymbolsForDiagnostics) {
    EXPECT_EQ(SlotRule::getSymbolNameById(1), "Bonus");
    EXPECT_EQ(SlotRule::getSymbolNameById(3), "Wild");
    EXPECT_EQ(SlotRule::getSymbolNameById(12), "Tao");
    EXPECT_EQ(SlotRule::getSymbolNameById(13), "");
    EXPECT_EQ(SlotRule::getSymbolNameById(0), "");
    // The wild stands in only as the second argument: a 3 matches where a 7 is wanted, but a 7
    // does not match where a 3 is wanted.
    EXPECT_TRUE(SlotRule::CheckSymbolToSymbol(7, 3));
    EXPECT_TRUE(SlotRule::CheckSymbolToSymbol(7, 7));
    EXPECT_FALSE(SlotRule::CheckSymbolToSymbol(3, 7));
}

}  // namespace
