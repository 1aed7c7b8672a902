/*
 * Turns offered amounts into actions while moving chips from the stack to the round and hand
 * totals. A hand starts with onNewGame(), then startGame() posts the blind, bet() handles the
 * turns and onNewRound() separates the rounds. betType carries the state between them: FOLD and
 * ALLIN last until the next hand.
 */
#include "poker/rules/PokerSeat.h"

#include <algorithm>
#include <utility>

PokerSeat::PokerSeat(int id, std::string nickname, std::int64_t chip, bool isHuman)
    : id(id), nickname(std::move(nickname)), isHuman(isHuman), chip(chip) {}

void PokerSeat::onNewGame() {
    cards.clear();
    pokerRole = PokerRole::PLAYER;
    chipBetInMatch = 0;
    chipBetInRound = 0;
    // Taken before startGame() posts a blind, so it is the full stack.
    chipBeforeMatch = chip;
    minBet = 0;
    betType = PokerBetType::NONE;
}

std::int64_t PokerSeat::startGame(PokerRole role, std::int64_t minStake) {
    betType = PokerBetType::NONE;
    pokerRole = role;
    switch (role) {
        case PokerRole::SMALL_BLIND:
            return betStartGame(minStake, PokerBetType::NONE);
        case PokerRole::BIG_BLIND:
        case PokerRole::DEALDER_BIGBLIND:
            return betStartGame(2 * minStake, PokerBetType::NONE);
        default:
            return 0;
    }
}

std::int64_t PokerSeat::betStartGame(std::int64_t moneyBet, PokerBetType type) {
    if (moneyBet < 0) {
        betType = PokerBetType::FOLD;
        return 0;
    }
    const std::int64_t posted = std::min(moneyBet, chip);
    chip -= posted;
    chipBetInMatch += posted;
    chipBetInRound += posted;
    minBet = posted;
    // Blinds pass NONE, so the seat still counts as able to act. With 150 chips a blind of 200
    // posts 150 and the seat is all in.
    betType = chip == 0 ? PokerBetType::ALLIN : type;
    return posted;
}

PokerSeat::BetOutcome PokerSeat::bet(std::int64_t betNeed, std::int64_t maxBet,
                                     std::int64_t moneyBet) {
    minBet = betNeed;
    const bool coversCall = chip >= betNeed;
    // All in (a bet of exactly every chip) puts them all in, beyond the round's cap too;
    // any other bet stays within the cap and the chips.
    std::int64_t amount =
        moneyBet == chip
            ? chip
            : std::min({moneyBet, std::max<std::int64_t>(maxBet - chipBetInRound, 0), chip});
    if (moneyBet < 0 || (coversCall && amount < betNeed)) {
        betType = PokerBetType::FOLD;
        return {betType, 0};
    }
    if (!coversCall) {
        // Short of the call: every chip goes in, none stays behind.
        amount = chip;
    }
    chip -= amount;
    chipBetInRound += amount;
    chipBetInMatch += amount;
    if (!coversCall || chip == 0) {
        // Reaching CHECK below implies betNeed was 0, as a smaller amount than the call has
        // already folded.
        betType = PokerBetType::ALLIN;
    } else if (amount == 0) {
        betType = PokerBetType::CHECK;
    } else if (amount != betNeed) {
        betType = PokerBetType::RAISE;
    } else {
        betType = PokerBetType::CALL;
    }
    return {betType, amount};
}

void PokerSeat::onNewRound() {
    // The bets must be swept into the pots before this, because the sweep reads them from here.
    chipBetInRound = 0;
    minBet = 0;
    if (canContinueBet()) {
        betType = PokerBetType::NONE;
    }
}

std::vector<int> PokerSeat::cardIds() const {
    std::vector<int> ids;
    for (const auto* card : cards) {
        // Empty entries are skipped, so the result can be shorter than cards.
        if (card != nullptr) {
            ids.push_back(card->getId());
        }
    }
    return ids;
}
