#include "poker/rules/PokerBot.h"

#include <algorithm>

namespace {

constexpr std::int64_t FOLD = -1;
constexpr std::int64_t CHECK = 0;
// Far above any stake, still exactly representable once converted.
constexpr double MOST_CHIPS = 1e18;

}  // namespace

std::int64_t PokerBot::OnAutoBet(double playerWins, double opponentWins, const PokerSeat& seat,
                                 const PokerLogic& logic, RandomSource& random) {
    if (opponentWins <= 0 && playerWins > 0) {
        // Nothing beats this hand: put in as much as the round allows.
        return std::max<std::int64_t>(logic.maxRaise - seat.chipBetInRound, 0);
    }
    const double ratio = opponentWins > 0 ? playerWins / opponentWins : 0;
    const std::int64_t raise = raiseAmount(ratio, seat, logic, random);
    if (seat.minBet != 0) {
        if (seat.chipBetInRound != 0) {
            return ratio > random.rangeFloat(-1, 2.5f) ? seat.minBet : FOLD;
        }
        if (ratio <= random.rangeFloat(1.5f, 3)) {
            return ratio < 0.5 ? FOLD : seat.minBet;
        }
        return random.range(0, 10) % 2 == 1 ? seat.minBet : raise;
    }
    if (ratio <= random.rangeFloat(1.5f, 3)) {
        return CHECK;
    }
    return random.range(0, 10) % 2 == 1 ? CHECK : raise;
}

std::int64_t PokerBot::raiseAmount(double ratio, const PokerSeat& seat, const PokerLogic& logic,
                                   RandomSource& random) {
    const auto smallBlind = static_cast<float>(logic.minStake);
    // With no chance at all the raise is 0 whatever is drawn; keep the bound finite.
    const float upper =
        ratio > 0 ? static_cast<float>(static_cast<double>(seat.chip) / ratio) : smallBlind;
    const double drawn = random.rangeFloat(smallBlind, upper);
    return static_cast<std::int64_t>(std::clamp(ratio * drawn, 0.0, MOST_CHIPS));
}
