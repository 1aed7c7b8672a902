/*
 * Forwards the machine's actions to its reel views, skipping empty references. It works on the
 * caller's vector through a reference, so that vector must outlive it, and a reel's place in it
 * picks the grid column, strip or line symbol the reel gets.
 */
#include "slots/machines/SlotReelSet.h"

#include <algorithm>
#include <utility>

#include "slots/rules/SlotRule.h"

void SlotReelSet::Spin(const SlotGrid& grid, const Travel& travel,
                       std::function<void()> onStopped) {
    for (size_t i = 0; i < reels_.size(); ++i) {
        if (!reels_[i])
            continue;
        std::vector<int> column;
        // A reel beyond the grid's last column still spins, with an empty column.
        if (i < grid.size())
            column.assign(grid[i].begin(), grid[i].end());
        reels_[i]->OnSpin(column, static_cast<int>(i), travel.maxReel, travel.position,
                          travel.seconds, onStopped);
    }
}

int SlotReelSet::RestingStop(const ReelInfo& strip, int reelIndex) {
    // Each reel starts its search elsewhere, and the first window of ordinary symbols
    // is taken, so the machine at rest neither looks like a win nor like a row of
    // scatters. The game's random sequence is left to the spins.
    int stops = strip.StopCount();
    // For reels 0 to 4 this is 1/11 to 9/11 of the strip, so the start lies within it: with 33
    // stops the searches begin at 3, 9, 15, 21 and 27.
    int from = stops * (2 * reelIndex + 1) / 11;
    for (int step = 0; step < stops; ++step) {
        int stop = (from + step) % stops;
        ReelInfo::Window window = strip.WindowAt(stop);
        bool plain = std::none_of(window.begin(), window.end(), [](int id) {
            return id == SlotRule::SYMBOL_JACKPOT || id == SlotRule::SYMBOL_SCATTER ||
                   id == SlotRule::SYMBOL_WILD;
        });
        if (plain)
            return stop;
    }
    // No window on the strip is free of special symbols, so the starting stop is used as it is.
    return from;
}

void SlotReelSet::ShowResting(const Reel& strips) {
    for (size_t i = 0; i < reels_.size() && i < static_cast<size_t>(Reel::REEL_COUNT); ++i) {
        const ReelInfo& strip = strips.at(static_cast<int>(i));
        if (!reels_[i] || strip.StopCount() <= 0)
            continue;
        ReelInfo::Window window = strip.WindowAt(RestingStop(strip, static_cast<int>(i)));
        reels_[i]->OnShow(std::vector<int>(window.begin(), window.end()));
    }
}

void SlotReelSet::Clear() {
    for (const auto& reel : reels_) {
        if (reel)
            reel->OnClear();
    }
}

void SlotReelSet::ShowLine(const LineWin& line) {
    // Cells lit for an earlier line go out first.
    Clear();
    for (size_t k = 0; k < line.symbols.size() && k < reels_.size(); ++k) {
        if (reels_[k])
            reels_[k]->OnWin(line.symbols[k]);
    }
}

void SlotReelSet::ShowScatters() {
    for (const auto& reel : reels_) {
        if (reel)
            reel->OnWinFreeSpin();
    }
}
