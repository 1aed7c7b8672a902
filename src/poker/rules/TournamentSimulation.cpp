/*
 * Plays hands in a loop with bot decisions until the player's tournament ends, then fills a
 * summary from the roster. PokerHandDriver runs the hands and the hand ends, and calls back
 * through the Guests methods when it needs a new entrant or a seat filled. endHand turns each
 * verdict into the player's rank.
 */
#include "poker/rules/TournamentSimulation.h"

// The stakes and starting chips are set before the driver receives the tournament and seats
// anyone.
TournamentSimulation::TournamentSimulation(RandomSource& random, const TournamentConfig& config)
    : table(random, config.stackStart), tournament(config, table), driver(table, random, *this) {
    tournament.open();
    driver.playTournament(&tournament);
    driver.seatTournament({PLAYER_ID, PLAYER_NAME, 0, config.stackStart});
}

void TournamentSimulation::writeHistory(HistorySink sink, std::function<std::int64_t()> time) {
    driver.writeHistory(PokerHandDriver::textHistory(std::move(sink), tournament.config().cityName),
                        std::move(time));
}

// Index 1 gives id 2, so an index from 1 up never meets the player's id. The avatar number cycles
// through 1 to 9: index 8 gives 9, index 9 gives 1.
TournamentRoster::Entrant TournamentSimulation::newEntrant(int index) {
    return {PLAYER_ID + index, "Bot " + std::to_string(index), 1 + index % 9,
            tournament.config().stackStart};
}

bool TournamentSimulation::seatEntrant(const TournamentRoster::Entrant& entrant) {
    return driver.seat(entrant.id, entrant.nickname, entrant.money, entrant.id == PLAYER_ID) >= 0;
}

TournamentSimulation::Summary TournamentSimulation::run() {
    Summary summary;
    int rank = -1;
    bool over = false;
    const auto decide = [this](const PokerSeat& seat) { return driver.botDecision(seat); };
    PokerHandResult result;
    while (!over && summary.hands < MAX_HANDS) {
        if (!driver.playHand(decide, result))
            break;
        ++summary.hands;
        over = endHand(rank);
    }
    // Also true when playHand refuses a hand, not just at the hand limit. The rank is then the
    // player's current standing and the prize stays 0.
    summary.unfinished = !over;
    summary.rank = over ? rank : tournament.roster().GetWinRank(PLAYER_ID);
    summary.prize = over ? tournament.config().prizeFor(rank) : 0;
    summary.standings = tournament.roster().standings();
    return summary;
}

bool TournamentSimulation::endHand(int& rank) {
    const PokerHandDriver::HandEnd end = driver.endHand();
    bool over = false;
    for (const TournamentTable::Verdict::Out& out : end.out) {
        if (out.id == PLAYER_ID) {
            rank = out.rank;
            over = true;
        }
    }
    if (end.winnerId == PLAYER_ID) {
        rank = 0;
        over = true;
    }
    // Another player's win ends the run too; -1 means that nobody has won yet.
    over = over || end.winnerId != -1;
    // Reached when someone else won and the player was not among those out at this hand end, so
    // his place comes from the standings.
    if (over && rank < 0)
        rank = tournament.roster().GetWinRank(PLAYER_ID);
    return over;
}
