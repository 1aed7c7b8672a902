#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

#include "slots/rules/SlotParFigures.h"
#include "slots/rules/SlotRule.h"

// A machine's exact figures, by evaluating every combination of stops of the five
// strips. The work comes in slices (one stop of reels A and B each) so that a screen
// can spread it over frames; sums are exact integers, so the figures are the same
// however the slices are run, and on any number of threads.
class SlotParSheet {
  public:
    // Refused beyond this many combinations (SlotConfigError): it would run for hours.
    static constexpr long long MAX_COMBINATIONS = 4'000'000'000LL;

    // Prepares the figures of the payline ids of lines over the rule's strips; the rule
    // must outlive the sheet. Throws SlotConfigError when they cannot be evaluated.
    SlotParSheet(const SlotRule& rule, const std::vector<int>& lines);
    // All paylines of the line file, in file order.
    explicit SlotParSheet(const SlotRule& rule);
    ~SlotParSheet();

    // Evaluates the next slice; false once every combination is done.
    bool Step();
    // Evaluates what is left, on up to this many threads.
    void RunAll(unsigned threads = 1);
    bool Done() const { return nextSlice_ == sliceCount(); }
    // Share of the combinations evaluated, 0 to 1.
    double Progress() const;
    // Throws SlotConfigError before Done() or when free spins would never end.
    SlotParFigures Figures() const;

    static SlotParFigures Compute(const SlotRule& rule, const std::vector<int>& lines,
                                  unsigned threads = 1);
    // So that Compute(rule, {1}) means payline 1, not one thread.
    static SlotParFigures Compute(const SlotRule& rule, std::initializer_list<int> lines,
                                  unsigned threads = 1) {
        return Compute(rule, std::vector<int>(lines), threads);
    }
    static SlotParFigures Compute(const SlotRule& rule, unsigned threads = 1);

    // The jackpot's share of the return, in total stakes, of spins at that total stake
    // (free spins included) when the pool holds that amount: a jackpot spin pays the pool
    // times the total stake over the machine's top total stake, rounded down.
    static double JackpotReturn(const SlotParFigures& figures, std::int64_t totalStake,
                                std::int64_t topTotalStake, std::int64_t pool);

    // The sums of the combinations of one stop of reel A (defined with the sheet).
    struct Sums;

  private:
    using Windows = std::array<std::vector<ReelInfo::Window>, Reel::REEL_COUNT>;

    static std::vector<int> AllLineIds(const SlotRule& rule);
    std::size_t sliceCount() const;
    void RunSlice(std::size_t slice);

    const SlotRule& rule_;
    std::vector<SlotRule::PreparedLine> lines_;
    Windows windows_;
    // Per stop of reel A, so that threads never share a sum.
    std::vector<Sums> sums_;
    std::size_t nextSlice_ = 0;
};
