/*
 * Draws a grid of visible symbols from the strips and works out its line wins, free spins and kind
 * of spin. Init has to come before a spin: it stores the configuration and builds the lookup
 * tables by id. OnSpin draws and hands the grid to Evaluate; Evaluate and Score both drop lines
 * that end at reel B, match the rest and look up their pay. Bad rows and overflows travel as
 * exceptions, which OnSpin and CalculatorWinLine log and turn into no result. Evaluate keeps the
 * prepared lines of the last ids, so it changes the rule; Score does not.
 */
#include "slots/rules/SlotRule.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "base/RuleLog.h"

namespace {

constexpr int MIN_LINE_COUNT = 2;
constexpr int MAX_LINE_COUNT = 5;
constexpr int MIN_FREE_SPIN_SCATTERS = 3;

// Signed overflow is undefined in C++, so the builtin detects it while multiplying. The exception
// makes OnSpin give no result instead of a wrong amount.
std::int64_t checkedProduct(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        throw std::overflow_error("a line win does not fit 64 bits");
    }
    return product;
}

std::int64_t checkedSum(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        throw std::overflow_error("a spin's win does not fit 64 bits");
    }
    return sum;
}

// The 0-based row of a line on one reel.
int rowIndex(const LineInfo& line, int reel, int row) {
    // Row 0 would become index -1 and row 4 index 3, both outside a window of rows 0 to 2.
    if (row < 1 || row > ReelInfo::VISIBLE_ROWS) {
        throw std::out_of_range(
            "payline " + std::to_string(line.PayLineType) + " crosses row " + std::to_string(row) +
            " on reel " + std::string(1, static_cast<char>('A' + reel)) + "; rows are 1 to 3");
    }
    return row - 1;
}

}  // namespace

void SlotRule::SetJackpotSource(std::function<std::int64_t(std::int64_t)> payAtStake) {
    // Setting an empty function brings DEFAULT_JACKPOT back, since CurrentJackpot tests it before
    // calling.
    jackpotSource_ = std::move(payAtStake);
}

void SlotRule::Init(int totalReel, int totalLine, Reel reels, Line lines, SymbolReward rewards) {
    MAX_REEL = totalReel;
    MAX_LINE = totalLine;
    reels_ = std::move(reels);
    lines_ = std::move(lines);
    rewards_ = std::move(rewards);
    // The kept lines hold rows of the previous line file; without this, the same ids after a
    // second Init would still be played on the old rows.
    activeKnown_ = false;
    IndexRewards();
    IndexLines();
}

void SlotRule::IndexRewards() {
    PayRow none;
    none.fill(-1);
    densePay_.assign(DENSE_IDS, none);
    std::vector<bool> seen(DENSE_IDS, false);
    for (const SymbolRewardInfo& reward : rewards_.rewards) {
        // An id outside 0 to 255 gets no row here. GetRewardBySymbol searches for it instead and
        // also stops at the first entry, so both ways treat duplicates alike.
        if (reward.id < 0 || reward.id >= DENSE_IDS || seen[reward.id]) {
            continue;  // later entries of an id are never read
        }
        seen[reward.id] = true;
        // The position in the row is the match count: densePay_[id][3] is the pay of three of a
        // kind.
        densePay_[reward.id] = {-1, -1, reward.two, reward.three, reward.four, reward.five};
    }
}

void SlotRule::IndexLines() {
    lineIndex_.assign(DENSE_IDS, -1);
    for (std::size_t i = 0; i < lines_.lines.size(); ++i) {
        const int id = lines_.lines[i].PayLineType;
        // The first line of an id wins. Positions are stored, not pointers, so the table stays
        // right when the rule is copied or moved.
        if (id >= 0 && id < DENSE_IDS && lineIndex_[id] < 0) {
            lineIndex_[id] = static_cast<int>(i);
        }
    }
}

std::optional<SlotDataResult> SlotRule::OnSpin(std::int64_t betMoneyInLine,
                                               const std::vector<int>& line) {
    SlotDataResult result;
    if (!OnSpin(betMoneyInLine, line, result)) {
        return std::nullopt;
    }
    return result;
}

// After false, result may be partly overwritten, for example with the new symbols but old line
// wins, so the return value has to be checked before it is read.
bool SlotRule::OnSpin(std::int64_t betMoneyInLine, const std::vector<int>& line,
                      SlotDataResult& result) {
    try {
        const SlotGrid grid = DrawGrid();
        Evaluate(betMoneyInLine, line, grid, result);
        return true;
    } catch (const std::exception& error) {
        RuleLog::error(error.what());
        return false;
    }
}

void SlotRule::Evaluate(std::int64_t betMoneyInLine, const std::vector<int>& line,
                        const SlotGrid& grid, SlotDataResult& result) {
    // Resolved before result is touched: a row out of range throws here and leaves the earlier
    // result whole.
    const std::vector<PreparedLine>& lines = ActiveLines(line);
    result.symbols = grid;
    result.freeSpin = CheckFreeSpin(grid);
    AppendLineWins(betMoneyInLine, lines, grid, result.lines);
    result.moneyWin = GetWinTotalMoney(result.lines);
    const bool jackpot = std::any_of(result.lines.begin(), result.lines.end(),
                                     [](const LineWin& win) { return win.jackpot; });
    result.winType = ResolveWinType(jackpot, result.freeSpin > 0, !result.lines.empty());
}

SlotGrid SlotRule::DrawGrid() {
    if (random_ == nullptr) {
        throw std::logic_error("the slot rule has no random source");
    }
    SlotGrid grid;
    for (int reel = 0; reel < Reel::REEL_COUNT; ++reel) {
        grid[reel] = reels_.at(reel).RandomSymbol(*random_);
    }
    return grid;
}

// Wilds at the start take the first ordinary symbol after them: 3, 3, 5, 5, 7 sets symbol to 5 and
// counts 4. A scatter inside the line stops the run: 5, 5, 2, 5, 5 counts 2. Five wilds count 5
// but leave symbol at -1.
int SlotRule::CheckWinLine(int symbolA, int symbolB, int symbolC, int symbolD, int symbolE,
                           int& symbol) {
    const std::array<int, 5> line{symbolA, symbolB, symbolC, symbolD, symbolE};
    symbol = -1;
    for (int id : line) {
        if (id != SYMBOL_SCATTER && id != SYMBOL_WILD) {
            symbol = id;
            break;
        }
    }
    if (symbolA == SYMBOL_SCATTER) {
        return -1;
    }
    int count = 0;
    while (count < MAX_LINE_COUNT && (line[count] == SYMBOL_WILD || line[count] == symbol)) {
        ++count;
    }
    return count;
}

int SlotRule::CountScatters(const SlotGrid& reels) {
    int count = 0;
    // Scatters count in every visible cell, on or off an active payline, and several on one reel
    // all add up.
    for (const auto& window : reels) {
        count += static_cast<int>(std::count(window.begin(), window.end(), SYMBOL_SCATTER));
    }
    return count;
}

const std::vector<SlotRule::PreparedLine>& SlotRule::ActiveLines(const std::vector<int>& line) {
    // Kept while the same ids come again, so that an id the file lacks is logged once, not
    // on every spin.
    if (!activeKnown_ || line != activeIds_) {
        std::vector<const LineInfo*> infos;
        ResolveLines(line, infos);
        // This can throw on a bad row. The ids are recorded afterwards, so the kept ids and lines
        // still belong together, and the same bad ids fail again on the next spin.
        activeLines_ = PrepareLines(infos);
        activeIds_ = line;
        activeKnown_ = true;
    }
    return activeLines_;
}

int SlotRule::CheckFreeSpin(const SlotGrid& reels) const {
    return FreeSpinsForScatters(CountScatters(reels));
}

int SlotRule::FreeSpinsForScatters(int scatters) const {
    // Seven scatters are looked up as five; two give -1.
    const int count = std::min(scatters, MAX_COUNTED_SCATTERS);
    if (count < MIN_FREE_SPIN_SCATTERS) {
        return -1;
    }
    // A pay table without an award for this count gives none, never a negative count.
    return std::max(GetRewardBySymbol(SYMBOL_SCATTER, count), 0);
}

std::optional<std::vector<LineWin>> SlotRule::CalculatorWinLine(std::int64_t betInLine,
                                                                const std::vector<int>& line,
                                                                const SlotGrid& reels) {
    try {
        std::vector<LineWin> wins;
        // Prepares the lines afresh, leaving the list kept for OnSpin as it was.
        AppendLineWins(betInLine, PrepareLines(GetLineInfos(line)), reels, wins);
        return wins;
    } catch (const std::exception& error) {
        RuleLog::error(error.what());
        return std::nullopt;
    }
}

SlotRule::PreparedLine SlotRule::PrepareLine(const LineInfo& line) {
    PreparedLine prepared;
    prepared.id = line.PayLineType;
    const std::array<int, 5> rows = line.rows();
    for (int reel = 0; reel < Reel::REEL_COUNT; ++reel) {
        prepared.rows[reel] = rowIndex(line, reel, rows[reel]);
    }
    return prepared;
}

std::vector<SlotRule::PreparedLine> SlotRule::PrepareLines(
    const std::vector<const LineInfo*>& lines) {
    std::vector<PreparedLine> prepared;
    prepared.reserve(lines.size());
    for (const LineInfo* line : lines) {
        prepared.push_back(PrepareLine(*line));
    }
    return prepared;
}

SlotRule::LineMatch SlotRule::MatchLine(const LineInfo& line, const SlotGrid& reels) const {
    return MatchLine(PrepareLine(line), reels);
}

SlotRule::LineMatch SlotRule::MatchLine(const PreparedLine& line, const SlotGrid& reels) const {
    // Most lines end at reel B; this is what CheckWinLine finds for them, sooner.
    if (EndsAtReelB(line, reels)) [[likely]] {
        // With 5 on reel A and 6 on reel B the run is 1 and the symbol 5; pay stays 0, as pays
        // start at two of a kind.
        LineMatch match;
        match.count = 1;
        match.symbol = reels[0][line.rows[0]];
        return match;
    }
    return MatchLineFully(line, reels);
}

unsigned SlotRule::LiveStarts(const SlotGrid& reels) {
    unsigned live = 0;
    for (int rowA = 0; rowA < ReelInfo::VISIBLE_ROWS; ++rowA) {
        for (int rowB = 0; rowB < ReelInfo::VISIBLE_ROWS; ++rowB) {
            // A scatter or wild on reel A counts as live here; MatchLineFully then settles such a
            // line, giving -1 for the scatter.
            if (!EndsAtReelB(reels[0][rowA], reels[1][rowB])) {
                // Row 1 on reel A with row 2 on reel B sets bit 5. StartsLive reads the same
                // layout, so the two must change together.
                live |= 1u << (rowA * 3 + rowB);
            }
        }
    }
    return live;
}

SlotRule::LineMatch SlotRule::MatchLineFully(const PreparedLine& line,
                                             const SlotGrid& reels) const {
    const auto& rows = line.rows;
    LineMatch match;
    match.count = CheckWinLine(reels[0][rows[0]], reels[1][rows[1]], reels[2][rows[2]],
                               reels[3][rows[3]], reels[4][rows[4]], match.symbol);
    // A line of wilds alone, or of wilds cut short by a scatter with no ordinary symbol, has no
    // symbol to look up and pays nothing.
    if (match.count < MIN_LINE_COUNT || match.symbol == -1) {
        return match;
    }
    match.pay = std::max(GetRewardBySymbol(match.symbol, match.count), 0);
    // The jackpot needs a positive pay for five in the table, although that pay is not what is
    // won. Wilds may fill in: 1, 3, 1, 1, 3 qualifies.
    match.jackpot = match.pays() && match.count == MAX_LINE_COUNT && match.symbol == SYMBOL_JACKPOT;
    return match;
}

// Writes into from its first entry on, replacing earlier wins, with paying lines in list order.
void SlotRule::AppendLineWins(std::int64_t betInLine, const std::vector<PreparedLine>& lines,
                              const SlotGrid& reels, std::vector<LineWin>& into) const {
    // Reuses the entries (and their row lists) of a result that is played again.
    std::size_t used = 0;
    // The jackpot is won once a spin, however many lines show it.
    bool jackpotPaid = false;
    const unsigned live = LiveStarts(reels);
    for (const PreparedLine& line : lines) {
        if (!StartsLive(line, live)) {
            continue;
        }
        const LineMatch match = MatchLineFully(line, reels);
        if (!match.pays()) {
            continue;
        }
        if (used == into.size()) {
            into.emplace_back();
        }
        LineWin& win = into[used++];
        win.id = line.id;
        win.jackpot = match.jackpot;
        if (match.jackpot) {
            // Further jackpot lines are listed with the flag set and 0 money, so the total holds
            // the jackpot once. The stake asked for covers all prepared lines: 100 a line on 20
            // lines asks for 2000.
            win.moneyWin = jackpotPaid ? 0
                                       : CurrentJackpot(checkedProduct(
                                             betInLine, static_cast<std::int64_t>(lines.size())));
            jackpotPaid = true;
        } else {
            win.moneyWin = checkedProduct(match.pay, betInLine);
        }
        // Keeps the 0-based rows of the matched reels alone: a run of three stores the rows on
        // reels A to C.
        win.symbols.assign(line.rows.begin(), line.rows.begin() + match.count);
    }
    // Drops entries left from an earlier spin that had more wins.
    into.resize(used);
}

SlotRule::GridScore SlotRule::Score(const std::vector<PreparedLine>& lines,
                                    const SlotGrid& reels) const {
    GridScore score;
    score.scatters = CountScatters(reels);
    score.freeSpins = std::max(FreeSpinsForScatters(score.scatters), 0);
    bool linePaid = false;
    const unsigned live = LiveStarts(reels);
    for (const PreparedLine& line : lines) {
        if (!StartsLive(line, live)) {
            continue;
        }
        const LineMatch match = MatchLineFully(line, reels);
        if (!match.pays()) {
            continue;
        }
        linePaid = true;
        if (match.jackpot) {
            // Counts each jackpot line, unlike the money in AppendLineWins, and asks no jackpot
            // source, so a score depends on neither stake nor pool.
            ++score.jackpotLines;
        } else {
            score.linePay += match.pay;
        }
    }
    score.winType = ResolveWinType(score.jackpotLines > 0, score.freeSpins > 0, linePaid);
    return score;
}

WinType SlotRule::ResolveWinType(bool jackpot, bool freeSpins, bool linePaid) {
    if (jackpot) {
        return WinType::JACKPOT;
    }
    if (freeSpins) {
        return WinType::FREE_SPIN;
    }
    return linePaid ? WinType::NORMAL : WinType::NONE;
}

int SlotRule::GetRewardBySymbol(int id, int count) const {
    // Also keeps the index inside the six entries of a row.
    if (count < MIN_LINE_COUNT || count > MAX_LINE_COUNT) {
        return -1;
    }
    if (id >= 0 && static_cast<std::size_t>(id) < densePay_.size()) {
        return densePay_[id][count];
    }
    for (const SymbolRewardInfo& reward : rewards_.rewards) {
        if (reward.id == id) {
            const std::array<int, 6> byCount{-1,           -1,          reward.two,
                                             reward.three, reward.four, reward.five};
            return byCount[count];
        }
    }
    return -1;
}

void SlotRule::ResolveLines(const std::vector<int>& line,
                            std::vector<const LineInfo*>& into) const {
    into.clear();
    for (int id : line) {
        const LineInfo* info = GetLineInfoById(id);
        if (info == nullptr) {
            RuleLog::error("KHONG CO LINE NAY TRONG CONFIGS: " + std::to_string(id));
            continue;
        }
        // An id listed twice is added twice, and so is evaluated and staked twice. The pointers
        // lead into lines_ and must not outlive the next Init.
        into.push_back(info);
    }
}

std::vector<const LineInfo*> SlotRule::GetLineInfos(const std::vector<int>& lines) const {
    std::vector<const LineInfo*> infos;
    ResolveLines(lines, infos);
    return infos;
}

const LineInfo* SlotRule::GetLineInfoById(int id) const {
    if (id >= 0 && static_cast<std::size_t>(id) < lineIndex_.size()) {
        const int index = lineIndex_[id];
        return index < 0 ? nullptr : &lines_.lines[index];
    }
    for (const LineInfo& line : lines_.lines) {
        if (line.PayLineType == id) {
            return &line;
        }
    }
    return nullptr;
}

std::int64_t SlotRule::GetWinTotalMoney(const std::vector<LineWin>& lines) {
    std::int64_t total = 0;
    for (const LineWin& line : lines) {
        total = checkedSum(total, line.moneyWin);
    }
    return total;
}

// The order of arguments matters: (5, 3) is true, (3, 5) is false.
bool SlotRule::CheckSymbolToSymbol(int symbolA, int symbolB) {
    return symbolB == SYMBOL_WILD || symbolA == symbolB;
}

std::string SlotRule::getSymbolNameById(int id) {
    static const std::array<const char*, 12> names{"Bonus", "Scatter", "Wild",   "Bar",
                                                   "777",   "Chuong",  "Cherry", "DuaHau",
                                                   "Nho",   "Cam",     "Chanh",  "Tao"};
    if (id < 1 || id > static_cast<int>(names.size())) {
        return "";
    }
    return names[id - 1];
}

std::int64_t SlotRule::CurrentJackpot(std::int64_t totalStake) const {
    return jackpotSource_ ? jackpotSource_(totalStake) : DEFAULT_JACKPOT;
}

std::int64_t SlotRule::JackpotShare(std::int64_t pool, std::int64_t totalStake,
                                    std::int64_t topTotalStake) {
    if (pool <= 0 || totalStake <= 0) {
        return 0;
    }
    // Caps the share at the whole pool and keeps a top stake of 0 from reaching the division.
    if (topTotalStake <= 0 || totalStake >= topTotalStake) {
        return pool;
    }
    // Multiplying first keeps the precision, and 128 bits hold a product that 64 might not. A pool
    // of 1001 at stake 500 of 2000 gives 250. The quotient never exceeds the pool, so the cast
    // back fits.
    return static_cast<std::int64_t>(static_cast<__int128>(pool) * totalStake / topTotalStake);
}
