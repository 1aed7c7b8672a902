#include "slots/rules/SlotParSheet.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <thread>

#include "slots/rules/SlotConfigError.h"

namespace {

using Wide = unsigned __int128;

// Exact integer sums over the combinations that share one stop of reel A.
struct Sums {
    std::uint64_t combinations = 0;
    std::uint64_t pay = 0;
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
        triggers += score.scatters >= 3 ? 1 : 0;
        jackpotSpins += score.jackpotLines > 0 ? 1 : 0;
        maxPay = std::max(maxPay, score.linePay);
        maxScatters = std::max(maxScatters, score.scatters);
    }
};

struct Totals {
    long double combinations = 0, pay = 0, paySquared = 0, freeSpins = 0, freeSpinsSquared = 0,
                payTimesFreeSpins = 0, hits = 0, triggers = 0, jackpotSpins = 0;
    std::int64_t maxPay = 0;
    int maxScatters = 0;

    void add(const Sums& sums) {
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

using Windows = std::array<std::vector<ReelInfo::Window>, Reel::REEL_COUNT>;

Windows stripWindows(const Reel& reels) {
    Windows windows;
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

Sums sumsForStopA(const SlotRule& rule, const std::vector<const LineInfo*>& lines,
                  const Windows& windows, std::size_t stopA) {
    Sums sums;
    SlotGrid grid;
    grid[0] = windows[0][stopA];
    for (const auto& b : windows[1]) {
        grid[1] = b;
        for (const auto& c : windows[2]) {
            grid[2] = c;
            for (const auto& d : windows[3]) {
                grid[3] = d;
                for (const auto& e : windows[4]) {
                    grid[4] = e;
                    sums.add(rule.Score(lines, grid));
                }
            }
        }
    }
    return sums;
}

std::vector<Sums> sumsByStopA(const SlotRule& rule, const std::vector<const LineInfo*>& lines,
                              const Windows& windows, unsigned threads) {
    const std::size_t stops = windows[0].size();
    std::vector<Sums> sums(stops);
    const unsigned workers =
        std::max(1u, std::min<unsigned>(threads, static_cast<unsigned>(stops)));
    auto work = [&](unsigned first) {
        for (std::size_t stop = first; stop < stops; stop += workers) {
            sums[stop] = sumsForStopA(rule, lines, windows, stop);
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
    return sums;
}

SlotParFigures figures(const Totals& totals, int lineCount) {
    const long double combinations = totals.combinations;
    const long double stake = lineCount;
    const long double meanPay = totals.pay / combinations / stake;
    const long double meanPaySquared = totals.paySquared / combinations / (stake * stake);
    const long double meanFreeSpins = totals.freeSpins / combinations;
    const long double meanFreeSpinsSquared = totals.freeSpinsSquared / combinations;
    const long double meanPayTimesFreeSpins = totals.payTimesFreeSpins / combinations / stake;
    if (meanFreeSpins >= 1) {
        throw SlotConfigError("free spins win more than one free spin on average: they never end");
    }
    // A paid spin's return T is its own line wins X plus the returns of the N free spins
    // it wins, each distributed as T again; E[T] and E[T^2] follow in closed form.
    const long double keep = 1 - meanFreeSpins;
    const long double mean = meanPay / keep;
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
    result.stdDev =
        static_cast<double>(std::sqrt(std::max<long double>(0, meanSquare - mean * mean)));
    result.maxWin = static_cast<double>(totals.maxPay / stake);
    return result;
}

}  // namespace

SlotParFigures SlotParSheet::Compute(const SlotRule& rule, const std::vector<int>& lines,
                                     unsigned threads) {
    const std::vector<const LineInfo*> infos = rule.GetLineInfos(lines);
    if (infos.empty()) {
        throw SlotConfigError("no payline to evaluate");
    }
    const Windows windows = stripWindows(rule.reels());
    try {
        // Any payline that cannot be read fails here, before the workers start.
        SlotGrid first{windows[0][0], windows[1][0], windows[2][0], windows[3][0], windows[4][0]};
        rule.Score(infos, first);
    } catch (const std::out_of_range& error) {
        throw SlotConfigError(error.what());
    }
    Totals totals;
    for (const Sums& sums : sumsByStopA(rule, infos, windows, threads)) {
        totals.add(sums);
    }
    return figures(totals, static_cast<int>(infos.size()));
}

SlotParFigures SlotParSheet::Compute(const SlotRule& rule, unsigned threads) {
    std::vector<int> ids;
    for (const LineInfo& line : rule.lines().lines) {
        ids.push_back(line.PayLineType);
    }
    return Compute(rule, ids, threads);
}
