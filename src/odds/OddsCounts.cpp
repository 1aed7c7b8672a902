/*
 * Converts each side's half outcomes into shares by hand type; outcomes must be nonzero, since
 * fraction divides by it.
 */
#include "odds/OddsCounts.h"

namespace PokerOdds {

void OddsCounts::writeOdds(std::span<double> player, std::span<double> opponent) const {
    for (std::size_t type = 0; type < playerHalves.size(); ++type) {
        player[type] = fraction(playerHalves[type], outcomes);
        opponent[type] = fraction(opponentHalves[type], outcomes);
    }
}

}  // namespace PokerOdds
