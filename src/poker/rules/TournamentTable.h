#pragma once

#include <cstdint>
#include <vector>

#include "base/RandomSource.h"
#include "poker/rules/PokerTable.h"
#include "poker/rules/TournamentConfig.h"
#include "poker/rules/TournamentRoster.h"

// The tournament rules around a cash table's hand: its stakes, the roster with the
// other tables, who takes a free seat, who is out after a hand and the blind rise.
// PokerHandDriver follows it, for the tournament scene and the simulator alike, and
// seats and removes the players it names.
class TournamentTable {
  public:
    // One hand end's verdict: who is out (with his final rank) and, when one player is
    // left seated, the winner.
    struct Verdict {
        struct Out {
            int id = 0;
            int rank = 0;
        };
        std::vector<Out> out;
        int winnerId = -1;
        // Eliminated players the roster did not know.
        std::vector<int> unknown;
    };

    // table must outlive this.
    TournamentTable(TournamentConfig config, PokerTable& table);

    const TournamentConfig& config() const { return tournamentConfig; }
    TournamentRoster& roster() { return users; }
    const TournamentRoster& roster() const { return users; }

    // The first hand's stakes and everyone's starting chips.
    void open();
    // Stakes for a small blind, the big blind twice it, as a cash table sets them.
    void setSmallBlind(std::int64_t smallBlind);
    void riseBlinds();

    bool IsHasMatch(int id) const;
    bool IsOtherMatch(const TournamentRoster::Entrant& entrant) const;
    // How often to look for a player for a free seat: count when positive, else once per
    // free seat.
    int seatsToOffer(int count) const;
    // The next roster member to seat: the first in another match, while the hand's
    // players are fewer than the seats; null otherwise.
    const TournamentRoster::Entrant* nextToSeat(int playersInHand) const;

    // The other tables' hands, at the start of a hand end.
    void FakeTournamentOtherMatch(RandomSource& random);
    // After the payout: seated players without chips are out and ranked; the last one
    // seated wins. The caller takes the out players off the table.
    Verdict OnCheckPlayerCanPlayIngame();
    // Seated players' roster chips become their table chips.
    void syncSeatedChips();

  private:
    TournamentRoster::IsSeated isSeated() const;
    // How many of the others out at this hand end his hand beat at the showdown.
    int showdownStrength(int id, const std::vector<int>& outTogether) const;

    TournamentConfig tournamentConfig;
    PokerTable& table;
    TournamentRoster users;
};
