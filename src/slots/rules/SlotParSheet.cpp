/*
 * Scores every combination of the five reels' stops and turns the exact sums into a machine's
 * return, spread and frequencies. The constructor lists each strip's windows and makes one Sums
 * per stop of reel A. The work is cut into slices, one per pair of stops of reels A and B; Step
 * runs the next one and RunAll shares the rest among threads, while nextSlice_ marks how far the
 * sheet has come. Figures joins the sums and needs all slices done.
 */
#include "slots/rules/SlotParSheet.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <thread>

#include "slots/rules/SlotConfigError.h"

namespace {
using Wide = unsigned __int128;
}  // namespace

// Exact integer sums over the combinations that share one stop of reel A.
struct SlotParSheet::Sums {
    std::uint64_t combinations = 0;
    std::uint64_t pay = 0;
    // Squares need 128 bits: a pay of 1,000,000 squares to 10^12, and twenty million of those
    // already pass the 64-bit limit of about 1.8 * 10^19.
    Wide paySquared = 0;
    std::uint64_t freeSpins = 0;
    Wide freeSpinsSquared = 0;
    Wide payTimesFreeSpins = 0;
    std::uint64_t hits = 0;
    std::uint64_t triggers = 0;
    std::uint64_t jackpotSpins = 0;
    std::int64_t maxPay = 0;
    int maxScatters = 0;

    void add(const SlotRule::GridScore& score) {
        const auto linePay = static_cast<std::uint64_t>(score.linePay);
        // Free spins a player is given: a jackpot spin's scatters are not added.
        const std::uint64_t awarded =
            score.winType == WinType::FREE_SPIN ? static_cast<std::uint64_t>(score.freeSpins) : 0;
        ++combinations;
        pay += linePay;
        paySquared += Wide(linePay) * linePay;
        freeSpins += awarded;
        freeSpinsSquared += Wide(awarded) * awarded;
        payTimesFreeSpins += Wide(linePay) * awarded;
        hits += score.winType != WinType::NONE ? 1 : 0;
        // Counts scatters on jackpot spins too, unlike awarded, so the trigger share can include
        // spins that add no free spins.
        triggers += score.scatters >= 3 ? 1 : 0;
        jackpotSpins += score.jackpotLines > 0 ? 1 : 0;
        maxPay = std::max(maxPay, score.linePay);
        maxScatters = std::max(maxScatters, score.scatters);
    }
};

namespace {

// The sums of all stops of reel A joined as floating point, which is enough because figures only
// forms ratios from them.
struct Totals {
    long double combinations = 0, pay = 0, paySquared = 0, freeSpins = 0, freeSpinsSquared = 0,
                payTimesFreeSpins = 0, hits = 0, triggers = 0, jackpotSpins = 0;
    std::int64_t maxPay = 0;
    int maxScatters = 0;

    void add(const SlotParSheet::Sums& sums) {
        combinations += sums.combinations;
        pay += sums.pay;
        paySquared += static_cast<long double>(sums.paySquared);
        freeSpins += sums.freeSpins;
        freeSpinsSquared += static_cast<long double>(sums.freeSpinsSquared);
        payTimesFreeSpins += static_cast<long double>(sums.payTimesFreeSpins);
        hits += sums.hits;
        triggers += sums.triggers;
        jackpotSpins += sums.jackpotSpins;
        maxPay = std::max(maxPay, sums.maxPay);
        maxScatters = std::max(maxScatters, sums.maxScatters);
    }
};

std::array<std::vector<ReelInfo::Window>, Reel::REEL_COUNT> stripWindows(const Reel& reels) {
    std::array<std::vector<ReelInfo::Window>, Reel::REEL_COUNT> windows;
    // Multiplied as floating point, so that very long strips give a large number to compare with
    // the limit instead of an integer overflow.
    long double combinations = 1;
    for (int reel = 0; reel < Reel::REEL_COUNT; ++reel) {
        const ReelInfo& strip = reels.at(reel);
        if (strip.StopCount() <= 0) {
            throw SlotConfigError("reel " + std::string(1, static_cast<char>('A' + reel)) +
                                  ": the strip holds fewer than 3 symbols");
        }
        for (int stop = 0; stop < strip.StopCount(); ++stop) {
            windows[reel].push_back(strip.WindowAt(stop));
        }
        combinations *= strip.StopCount();
    }
    if (combinations > SlotParSheet::MAX_COMBINATIONS) {
        throw SlotConfigError("the strips have too many stop combinations to enumerate");
    }
    return windows;
}

SlotParFigures figures(const Totals& totals, int lineCount) {
    const long double combinations = totals.combinations;
    // Pays are counted in stakes per line, so the total stake equals the number of lines: a mean
    // pay of 10 on 20 lines is a return of 0.5.
    const long double stake = lineCount;
    const long double meanPay = totals.pay / combinations / stake;
    const long double meanPaySquared = totals.paySquared / combinations / (stake * stake);
    const long double meanFreeSpins = totals.freeSpins / combinations;
    const long double meanFreeSpinsSquared = totals.freeSpinsSquared / combinations;
    const long double meanPayTimesFreeSpins = totals.payTimesFreeSpins / combinations / stake;
    // Each free spin wins meanFreeSpins more on average, so the chain has a finite length only
    // below 1; at 1 or above, keep would be zero or negative.
    if (meanFreeSpins >= 1) {
        throw SlotConfigError("free spins win more than one free spin on average: they never end");
    }
    // A paid spin's return T is its own line wins X plus the returns of the N free spins
    // it wins, each distributed as T again; E[T] and E[T^2] follow in closed form.
    const long double keep = 1 - meanFreeSpins;
    // With a mean pay of 0.72 and 0.2 free spins per spin, keep is 0.8, the return is 0.9 and a
    // paid spin leads to 0.2 / 0.8 = 0.25 free spins.
    const long double mean = meanPay / keep;
    // Squaring X plus N independent returns gives E[X^2], the cross term 2 E[XN] E[T], E[N^2 - N]
    // pairs of different returns at E[T]^2 each, and E[N] E[T^2]. The last holds the unknown
    // itself, and moving it to the other side gives the division by keep.
    const long double meanSquare = (meanPaySquared + 2 * meanPayTimesFreeSpins * mean +
                                    (meanFreeSpinsSquared - meanFreeSpins) * mean * mean) /
                                   keep;
    SlotParFigures result;
    result.lines = lineCount;
    result.combinations = static_cast<std::int64_t>(combinations);
    result.rtp = static_cast<double>(mean);
    result.rtpLines = static_cast<double>(meanPay);
    result.freeSpinsPerSpin = static_cast<double>(meanFreeSpins / keep);
    result.hitFrequency = static_cast<double>(totals.hits / combinations);
    result.freeSpinTrigger = static_cast<double>(totals.triggers / combinations);
    result.jackpotSpinProbability = static_cast<double>(totals.jackpotSpins / combinations);
    result.maxScatters = totals.maxScatters;
    // Rounding can leave a variance of zero slightly negative, and its square root would not be a
    // number.
    result.stdDev =
        static_cast<double>(std::sqrt(std::max<long double>(0, meanSquare - mean * mean)));
    result.maxWin = static_cast<double>(totals.maxPay / stake);
    return result;
}

}  // namespace

SlotParSheet::SlotParSheet(const SlotRule& rule) : SlotParSheet(rule, AllLineIds(rule)) {}

SlotParSheet::SlotParSheet(const SlotRule& rule, const std::vector<int>& lines) : rule_(rule) {
    const std::vector<const LineInfo*> infos = rule.GetLineInfos(lines);
    // The number of lines is the stake that figures divides by, so it must not be zero.
    if (infos.empty()) {
        throw SlotConfigError("no payline to evaluate");
    }
    try {
        // An out_of_range from the preparation is passed on as SlotConfigError, the type the other
        // checks here throw.
        lines_ = SlotRule::PrepareLines(infos);
    } catch (const std::out_of_range& error) {
        throw SlotConfigError(error.what());
    }
    windows_ = stripWindows(rule.reels());
    sums_.resize(windows_[0].size());
}

// Defined here because destroying the sums needs the complete type Sums, which the header only
// declares.
SlotParSheet::~SlotParSheet() = default;

std::vector<int> SlotParSheet::AllLineIds(const SlotRule& rule) {
    std::vector<int> ids;
    for (const LineInfo& line : rule.lines().lines) {
        ids.push_back(line.PayLineType);
    }
    return ids;
}

std::size_t SlotParSheet::sliceCount() const {
    return windows_[0].size() * windows_[1].size();
}

double SlotParSheet::Progress() const {
    return static_cast<double>(nextSlice_) / static_cast<double>(sliceCount());
}

void SlotParSheet::RunSlice(std::size_t slice) {
    // Slices count through reel B first: with 30 stops on B, slice 65 is stop 2 of A and stop 5 of
    // B.
    const std::size_t stopA = slice / windows_[1].size();
    Sums& sums = sums_[stopA];
    SlotGrid grid{};
    grid[0] = windows_[0][stopA];
    grid[1] = windows_[1][slice % windows_[1].size()];
    // Lines that end at reel B add nothing to any combination of this slice.
    const unsigned liveStarts = SlotRule::LiveStarts(grid);
    // Filtered once per slice, outside the three inner loops. Dropped lines still count in the
    // stake, because Figures takes the size of lines_.
    std::vector<SlotRule::PreparedLine> live;
    for (const SlotRule::PreparedLine& line : lines_) {
        if (SlotRule::StartsLive(line, liveStarts)) {
            live.push_back(line);
        }
    }
    for (const auto& c : windows_[2]) {
        grid[2] = c;
        for (const auto& d : windows_[3]) {
            grid[3] = d;
            for (const auto& e : windows_[4]) {
                grid[4] = e;
                sums.add(rule_.Score(live, grid));
            }
        }
    }
}

// Returns whether slices remain, so a caller can repeat it until false and do other work in
// between.
bool SlotParSheet::Step() {
    if (Done()) {
        return false;
    }
    RunSlice(nextSlice_++);
    return !Done();
}

void SlotParSheet::RunAll(unsigned threads) {
    // Whole stops of reel A per worker, so that no two workers add to one sum.
    const std::size_t perStop = windows_[1].size();
    // Finishes a stop of reel A that Step left half done. With 30 stops on B and slice 65 next,
    // slices 65 to 89 run here and the workers start at stop 3.
    while (!Done() && nextSlice_ % perStop != 0) {
        Step();
    }
    const std::size_t firstStop = nextSlice_ / perStop;
    const std::size_t stops = windows_[0].size();
    // No more workers than stops left, and at least one, so 0 threads still runs the work on the
    // calling thread. When nothing is left, that worker's loop ends at once.
    const unsigned workers = static_cast<unsigned>(
        std::max<std::size_t>(1, std::min<std::size_t>(threads, stops - firstStop)));
    auto work = [&](unsigned worker) {
        // Stops are dealt out in turn: with 4 workers from stop 3, worker 1 takes 4, 8, 12 and so
        // on.
        for (std::size_t stop = firstStop + worker; stop < stops; stop += workers) {
            for (std::size_t b = 0; b < perStop; ++b) {
                RunSlice(stop * perStop + b);
            }
        }
    };
    std::vector<std::thread> pool;
    for (unsigned worker = 1; worker < workers; ++worker) {
        pool.emplace_back(work, worker);
    }
    work(0);
    for (std::thread& thread : pool) {
        thread.join();
    }
    // The workers call RunSlice without moving nextSlice_, so it is set to the end only once all
    // have joined.
    nextSlice_ = sliceCount();
}

SlotParFigures SlotParSheet::Figures() const {
    if (!Done()) {
        throw SlotConfigError("the figures are not worked out yet");
    }
    Totals totals;
    for (const Sums& sums : sums_) {
        totals.add(sums);
    }
    return figures(totals, static_cast<int>(lines_.size()));
}

SlotParFigures SlotParSheet::Compute(const SlotRule& rule, const std::vector<int>& lines,
                                     unsigned threads) {
    SlotParSheet sheet(rule, lines);
    sheet.RunAll(threads);
    return sheet.Figures();
}

SlotParFigures SlotParSheet::Compute(const SlotRule& rule, unsigned threads) {
    SlotParSheet sheet(rule);
    sheet.RunAll(threads);
    return sheet.Figures();
}

// With a jackpot chance of 0.001, 0.25 free spins per spin, a share of 5000 and a stake of 20,
// this is 0.001 * 1.25 * 5000 / 20 = 0.3125. The pool is taken as the same for every hit.
double SlotParSheet::JackpotReturn(const SlotParFigures& figures, std::int64_t totalStake,
                                   std::int64_t topTotalStake, std::int64_t pool) {
    if (totalStake <= 0 || topTotalStake <= 0) {
        return 0;
    }
    const auto paid = static_cast<double>(SlotRule::JackpotShare(pool, totalStake, topTotalStake));
    // Every spin of the chain, the free ones too, may hit the jackpot at the same stake.
    return figures.jackpotSpinProbability * (1 + figures.freeSpinsPerSpin) * paid /
           static_cast<double>(totalStake);
}
