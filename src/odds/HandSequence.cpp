/*
 * Steps through the ways to add cards to a shared set, keeping only positions into a list of live
 * cards. begin fills that list and produces the first mask. Each increment then moves the
 * positions on and has produce rebuild the mask from them.
 */
#include "odds/HandSequence.h"

#include <bit>

namespace PokerOdds {

HandSequence::HandSequence(uint64_t shared, uint64_t dead, int numberOfCards)
    : shared(shared), dead(dead | shared), added(numberOfCards - std::popcount(shared)) {}

HandSequence::Iterator HandSequence::begin() const {
    Iterator it;
    if (added < 0 || added > Iterator::kMostAdded) {
        it.current = 0;
        return it;
    }
    it.shared = shared;
    it.added = added;
    it.current = shared;
    if (added == 0) {
        return it;
    }
    const bool ascending = added == 1;
    for (int i = 0; i < 52; ++i) {
        const int card = ascending ? i : 51 - i;
        if (((dead >> card) & 1) == 0) {
            it.live[it.liveCount++] = static_cast<uint8_t>(card);
        }
    }
    // Too few live cards give an empty sequence, unlike an invalid count.
    if (it.liveCount < added) {
        it.done = true;
        return it;
    }
    for (int i = 0; i < added; ++i) {
        it.position[i] = i;
    }
    it.produce();
    return it;
}

HandSequence::Iterator& HandSequence::Iterator::operator++() {
    // The fixed single mask of zero or an invalid count is produced once.
    int i = added - 1;
    // Position i stops at liveCount - added + i to leave room for the later ones: with five live
    // cards and two added, {0, 4} is followed by {1, 2}.
    while (i >= 0 && position[i] == liveCount - added + i) {
        --i;
    }
    if (i < 0) {
        done = true;
        return *this;
    }
    ++position[i];
    for (int j = i + 1; j < added; ++j) {
        position[j] = position[j - 1] + 1;
    }
    produce();
    return *this;
}

void HandSequence::Iterator::produce() {
    current = shared;
    for (int i = 0; i < added; ++i) {
        current |= uint64_t{1} << live[position[i]];
    }
}

}  // namespace PokerOdds
