/*
 * Counts exact pre-flop outcomes for pocket classes, taking the first hand of each class on an
 * empty board. allRows lists the classes and passes them to rows. There the calling thread and its
 * workers draw indices from one atomic counter, and results keep the order of the request.
 */
#include "odds/PreCalcOddsGenerator.h"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <thread>

#include "odds/Hand.h"
#include "odds/OddsEnumerator.h"

namespace PokerOdds {

OddsCounts PreCalcOddsGenerator::row(int pocketClass) {
    return OddsEnumerator::count(Hand::Pocket169Table[pocketClass].front(), 0);
}

std::vector<OddsCounts> PreCalcOddsGenerator::rows(const std::vector<int>& pocketClasses,
                                                   unsigned threads) {
    if (threads == 0) {
        // hardware_concurrency may return 0 when the number is unknown.
        threads = std::max(1u, std::thread::hardware_concurrency());
    }
    threads = std::min<unsigned>(threads, static_cast<unsigned>(pocketClasses.size()));
    std::vector<OddsCounts> counts(pocketClasses.size());
    std::atomic<std::size_t> next = 0;
    auto work = [&] {
        // The atomic increment gives each index to one thread, so no two write the same element.
        for (std::size_t i = next++; i < pocketClasses.size(); i = next++) {
            counts[i] = row(pocketClasses[i]);
        }
    };
    std::vector<std::jthread> workers;
    for (unsigned i = 1; i < threads; ++i) {
        workers.emplace_back(work);
    }
    work();
    return counts;
}

std::vector<OddsCounts> PreCalcOddsGenerator::allRows(unsigned threads) {
    std::vector<int> classes(kClasses);
    std::iota(classes.begin(), classes.end(), 0);
    return rows(classes, threads);
}

}  // namespace PokerOdds
