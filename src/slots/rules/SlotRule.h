#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/RandomSource.h"
#include "slots/rules/Line.h"
#include "slots/rules/Reel.h"
#include "slots/rules/SlotDataResult.h"
#include "slots/rules/SymbolReward.h"

// The outcome of a five-reel machine: draws the visible symbols from the strips, pays
// the active paylines from the pay table with wild substitution, counts scatters for free
// spins and flags five jackpot symbols on a line. Knows nothing of coins or views; the
// jackpot amount comes from whoever keeps it.
class SlotRule {
  public:
    static constexpr int SYMBOL_JACKPOT = 1;
    static constexpr int SYMBOL_SCATTER = 2;
    static constexpr int SYMBOL_WILD = 3;
    // Paid by a jackpot line until a jackpot source is set.
    static constexpr std::int64_t DEFAULT_JACKPOT = 100000;
    // The pay table knows two to five of a kind; more visible scatters count as five.
    static constexpr int MAX_COUNTED_SCATTERS = 5;

    // How one payline of a grid matches. pay is the stake multiplier, 0 when the line
    // pays nothing; a jackpot line pays the spin's share of the jackpot (once a spin)
    // instead of pay x stake.
    struct LineMatch {
        int count = 0;
        int symbol = -1;
        int pay = 0;
        bool jackpot = false;

        bool pays() const { return pay > 0; }
    };

    // What a grid is worth, for reports that need no LineWin lists.
    struct GridScore {
        // Sum of the multipliers of the paying lines, jackpot lines left out.
        std::int64_t linePay = 0;
        int jackpotLines = 0;
        int scatters = 0;
        // Free spins won; 0 when none.
        int freeSpins = 0;
        WinType winType = WinType::NONE;
    };

    SlotRule() = default;
    explicit SlotRule(RandomSource& random) : random_(&random) {}

    void SetRandom(RandomSource& random) { random_ = &random; }
    // What a jackpot spin at a total stake pays, asked whenever one is paid.
    void SetJackpotSource(std::function<std::int64_t(std::int64_t totalStake)> payAtStake);
    // The part of the pool a jackpot spin at that total stake wins: all of it at the top
    // total stake, less in proportion below it (rounded down), so that a low stake does
    // not win what only the top stake risks for.
    static std::int64_t JackpotShare(std::int64_t pool, std::int64_t totalStake,
                                     std::int64_t topTotalStake);

    void Init(int totalReel, int totalLine, Reel reels, Line lines, SymbolReward rewards);

    // One complete spin for the active payline ids. Nothing (and an error in the log) when
    // the configuration cannot be evaluated, e.g. a row outside 1 to 3.
    std::optional<SlotDataResult> OnSpin(std::int64_t betMoneyInLine, const std::vector<int>& line);
    // The same into a result whose storage is reused; false when there is no result.
    bool OnSpin(std::int64_t betMoneyInLine, const std::vector<int>& line, SlotDataResult& result);

    // Everything but the draw: the result of a given grid. Throws on a bad configuration.
    void Evaluate(std::int64_t betMoneyInLine, const std::vector<int>& line, const SlotGrid& grid,
                  SlotDataResult& result);

    // The visible symbols of a fresh draw of reels A to E. Throws without a random source.
    SlotGrid DrawGrid();

    // The match count of one line (0 to 5, -1 when reel A shows the scatter); symbol
    // becomes the first symbol that is neither scatter nor wild, or -1.
    static int CheckWinLine(int symbolA, int symbolB, int symbolC, int symbolD, int symbolE,
                            int& symbol);
    // Free spins won by the scatters of a grid, -1 when fewer than three show.
    int CheckFreeSpin(const SlotGrid& reels) const;
    static int CountScatters(const SlotGrid& reels);
    // The paying lines of a grid; nothing (and an error in the log) on a bad configuration.
    std::optional<std::vector<LineWin>> CalculatorWinLine(std::int64_t betInLine,
                                                          const std::vector<int>& line,
                                                          const SlotGrid& reels);
    // two, three, four or five of the first entry of the id; -1 for another count or id.
    int GetRewardBySymbol(int id, int count) const;
    // The lines of the given ids in list order; unknown ids are logged and skipped.
    std::vector<const LineInfo*> GetLineInfos(const std::vector<int>& lines) const;
    // The first line of the id, or null.
    const LineInfo* GetLineInfoById(int id) const;
    static std::int64_t GetWinTotalMoney(const std::vector<LineWin>& lines);
    // True when symbolB is the wild or the same as symbolA.
    static bool CheckSymbolToSymbol(int symbolA, int symbolB);
    // The debug name of an id ("Bonus", "Scatter", "Wild", ...), "" for unknown ids.
    static std::string getSymbolNameById(int id);

    // A payline with its rows checked and made 0-based, for evaluating many grids.
    struct PreparedLine {
        int id = 0;
        std::array<int, 5> rows{};
    };

    // Throws std::out_of_range for a row outside 1 to 3.
    static PreparedLine PrepareLine(const LineInfo& line);
    static std::vector<PreparedLine> PrepareLines(const std::vector<const LineInfo*>& lines);
    // How one line of a grid matches. Throws std::out_of_range for a row outside 1 to 3.
    LineMatch MatchLine(const LineInfo& line, const SlotGrid& reels) const;
    LineMatch MatchLine(const PreparedLine& line, const SlotGrid& reels) const;
    // True when a line's run ends at reel B: reel A shows an ordinary symbol that reel B
    // neither shows nor replaces by a wild. Such a line pays nothing, whatever reels C to
    // E show.
    static bool EndsAtReelB(int symbolA, int symbolB) {
        return symbolA != SYMBOL_SCATTER && symbolA != SYMBOL_WILD && symbolB != symbolA &&
               symbolB != SYMBOL_WILD;
    }
    static bool EndsAtReelB(const PreparedLine& line, const SlotGrid& reels) {
        return EndsAtReelB(reels[0][line.rows[0]], reels[1][line.rows[1]]);
    }
    // Bit 3 x (row on reel A) + (row on reel B), 0-based, is set when lines through those
    // two rows go on past reel B. Nine checks settle most of twenty lines at once.
    static unsigned LiveStarts(const SlotGrid& reels);
    static bool StartsLive(const PreparedLine& line, unsigned liveStarts) {
        return ((liveStarts >> (line.rows[0] * 3 + line.rows[1])) & 1u) != 0;
    }
    // The free spins a number of visible scatters wins, -1 below three.
    int FreeSpinsForScatters(int scatters) const;
    // The worth of a grid over prepared lines; the same rules as Evaluate.
    GridScore Score(const std::vector<PreparedLine>& lines, const SlotGrid& reels) const;
    // The kind of spin: a jackpot line beats free spins, which beat a plain line win.
    static WinType ResolveWinType(bool jackpot, bool freeSpins, bool linePaid);

    const Reel& reels() const { return reels_; }
    const Line& lines() const { return lines_; }
    const SymbolReward& rewards() const { return rewards_; }
    int maxReel() const { return MAX_REEL; }
    int maxLine() const { return MAX_LINE; }

  private:
    // Ids below this are looked up in a table; others by a search of the pay table.
    static constexpr int DENSE_IDS = 256;
    using PayRow = std::array<int, 6>;  // indexed by count; 0 and 1 unused

    // MatchLine past reel B.
    LineMatch MatchLineFully(const PreparedLine& line, const SlotGrid& reels) const;
    void IndexRewards();
    void IndexLines();
    void ResolveLines(const std::vector<int>& line, std::vector<const LineInfo*>& into) const;
    // The prepared lines of the active ids, kept while the same ids come again.
    const std::vector<PreparedLine>& ActiveLines(const std::vector<int>& line);
    void AppendLineWins(std::int64_t betInLine, const std::vector<PreparedLine>& lines,
                        const SlotGrid& reels, std::vector<LineWin>& into) const;
    std::int64_t CurrentJackpot(std::int64_t totalStake) const;

    RandomSource* random_ = nullptr;
    std::function<std::int64_t(std::int64_t)> jackpotSource_;
    Reel reels_;
    Line lines_;
    SymbolReward rewards_;
    int MAX_REEL = 0;
    int MAX_LINE = 0;
    // The pays of the first pay table entry of each dense id; -1 throughout when none.
    std::vector<PayRow> densePay_;
    // Index of the first line per dense id, -1 when none.
    std::vector<int> lineIndex_;
    std::vector<int> activeIds_;
    std::vector<PreparedLine> activeLines_;
    bool activeKnown_ = false;
};
