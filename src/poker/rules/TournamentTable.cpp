/*
 * Joins the roster to the live table: the stakes are kept in the table's PokerLogic, and being
 * seated is looked up in the table each time. At a hand end FakeTournamentOtherMatch comes first,
 * as it begins the hand end that the eliminations of OnCheckPlayerCanPlayIngame are then stamped
 * with. The verdict names who is out, and the seats themselves are left for the caller to clear.
 */
#include "poker/rules/TournamentTable.h"

#include <algorithm>
#include <utility>

#include "poker/rules/TournamentBlinds.h"

TournamentTable::TournamentTable(TournamentConfig config, PokerTable& table)
    : tournamentConfig(std::move(config)), table(table) {}

void TournamentTable::open() {
    setSmallBlind(tournamentConfig.minBet);
    table.getLogic().defaultChip = tournamentConfig.stackStart;
}

// A small blind of 100 gives a big blind and minimum raise of 200, a minimum chip amount of 1000
// and a maximum of 100000, which is also the maximum raise.
void TournamentTable::setSmallBlind(std::int64_t smallBlind) {
    PokerLogic& logic = table.getLogic();
    logic.minStake = smallBlind;
    logic.maxStake = 2 * smallBlind;
    logic.minRaise = logic.maxStake;
    logic.minChip = 10 * smallBlind;
    logic.maxChip = 1000 * smallBlind;
    logic.maxRaise = logic.maxChip;
}

void TournamentTable::riseBlinds() {
    // The current blind is read back from the table's logic, so whatever was last set there
    // decides the next stake.
    setSmallBlind(TournamentBlinds::nextSmallBlind(table.getLogic().minStake));
}

bool TournamentTable::IsHasMatch(int id) const {
    return table.getPlayerByID(id) != nullptr;
}

TournamentRoster::IsSeated TournamentTable::isSeated() const {
    // The returned function holds this and must not outlive the tournament table.
    return [this](int id) { return IsHasMatch(id); };
}

bool TournamentTable::IsOtherMatch(const TournamentRoster::Entrant& entrant) const {
    return TournamentRoster::IsOtherMatch(entrant, isSeated());
}

int TournamentTable::seatsToOffer(int count) const {
    // A count of 0 or less means one try per free seat: with 3 players seated that is NUM_OF_SLOT
    // - 3.
    return count > 0 ? count : PokerTable::NUM_OF_SLOT - table.getSeatedCount();
}

const TournamentRoster::Entrant* TournamentTable::nextToSeat(int playersInHand) const {
    if (playersInHand >= PokerTable::NUM_OF_SLOT)
        return nullptr;
    return users.GetOtherUserInTournament(isSeated());
}

void TournamentTable::FakeTournamentOtherMatch(RandomSource& random) {
    users.beginHandEnd();
    const PokerLogic& logic = table.getLogic();
    users.FakeTournamentOtherMatch(random, logic.minStake, logic.maxStake, isSeated());
}

// Works in three passes: sort the seated by chips, mark all the busted, then rank them. It needs
// the chips after the payout and the hands of the showdown, so the busted must still be seated.
TournamentTable::Verdict TournamentTable::OnCheckPlayerCanPlayIngame() {
    Verdict verdict;
    std::vector<int> stillSeated;
    std::vector<int> busted;
    for (const PokerSeat* seat : table.getSeatedPlayers())
        (seat->chip > 0 ? stillSeated : busted).push_back(seat->id);
    for (int id : busted) {
        const PokerSeat& seat = *table.getPlayerByID(id);
        // A player the roster does not know is listed as out as well, and his rank becomes the
        // roster size.
        if (!users.eliminate(id, seat.chipBeforeMatch, showdownStrength(id, busted)))
            verdict.unknown.push_back(id);
        verdict.out.push_back({id, 0});
    }
    // Ranks once everyone out at this hand end is marked, so they order among themselves.
    for (Verdict::Out& out : verdict.out)
        out.rank = users.GetWinRank(out.id);
    // With nobody or several players left, winnerId stays -1.
    if (stillSeated.size() == 1)
        verdict.winnerId = stillSeated.front();
    return verdict;
}

// If A, B and C go out together, A beating both and B beating C, their strengths are 2, 1 and 0.
int TournamentTable::showdownStrength(int id, const std::vector<int>& outTogether) const {
    return static_cast<int>(std::count_if(outTogether.begin(), outTogether.end(), [&](int other) {
        return table.compareHands(id, other) == PokerCardSuit::PokerSuitCompareType::WIN;
    }));
}

void TournamentTable::syncSeatedChips() {
    for (const PokerSeat* seat : table.getSeatedPlayers())
        users.setMoney(seat->id, seat->chip);
}
