#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/RandomSource.h"

// Every participant of a tournament, seated at the table or playing elsewhere, with his
// tournament chips, in the order they joined. It decides the other tables' results,
// records eliminations and ranks.
//
// Ranks: players with chips first, most chips first; then the eliminated, the later out
// the better, and among those out at the same hand end, more chips at that hand's start
// first, then the stronger hand at that hand's showdown; players equal in all of it
// share the lower of their places.
class TournamentRoster {
  public:
    struct Entrant {
        int id = 0;
        std::string nickname;
        int avartar = 0;
        std::int64_t money = 0;
        int level = 1;
        // The hand end he went out at (1, 2, ...), 0 while he has chips.
        int outAtHandEnd = 0;
        std::int64_t chipsBeforeOut = 0;
        // Among those out at the same hand end: how many of them his showdown hand beat.
        int showdownStrength = 0;

        bool eliminated() const { return outAtHandEnd > 0; }
        // Adds m; a result of 0 or below becomes 0.
        void AddMoney(std::int64_t m) { money = money + m > 0 ? money + m : 0; }
    };
    using IsSeated = std::function<bool(int id)>;

    // Adds him unless his id is already there; false then.
    bool add(const Entrant& entrant);
    Entrant* find(int id);
    const Entrant* find(int id) const;
    const std::vector<Entrant>& entrants() const { return list; }
    int size() const { return static_cast<int>(list.size()); }
    void clear();

    // In another match: chips left and no seat at this table.
    static bool IsOtherMatch(const Entrant& entrant, const IsSeated& isSeated);
    // The first, in join order, who is in another match; null when nobody is.
    const Entrant* GetOtherUserInTournament(const IsSeated& isSeated) const;

    // A new hand end begins: eliminations from here on share it.
    void beginHandEnd() { ++handEnds; }
    // The other tables' hands: everyone in another match meets a random member also in
    // another match (possibly himself, then nothing happens) and the chips that change
    // hands move, clamped at 0; whoever drops to 0 is out.
    void FakeTournamentOtherMatch(RandomSource& random, std::int64_t smallBlind,
                                  std::int64_t bigBlind, const IsSeated& isSeated);
    // Chips won (positive) or lost by one simulated hand: up to ten big blinds.
    static std::int64_t GetFakeWinMoney(RandomSource& random, std::int64_t smallBlind,
                                        std::int64_t bigBlind);
    // A seated player with no chips left: his chips become 0 and he is out at this hand
    // end, ranked by chipsAtHandStart, then by showdownStrength. False when he is not in
    // the roster.
    bool eliminate(int id, std::int64_t chipsAtHandStart, int showdownStrength = 0);
    // A seated player's chips after a hand.
    void setMoney(int id, std::int64_t money);

    // The roster best first.
    std::vector<Entrant> standings() const;
    // 0-based position in the standings, the last of the places he shares; the roster
    // size for an unknown id.
    int GetWinRank(int id) const;

  private:
    static bool ranksBefore(const Entrant& a, const Entrant& b);
    // Out at the same hand end and equal in everything that ranks them.
    static bool sharePlace(const Entrant& a, const Entrant& b);
    void markOut(Entrant& entrant, std::int64_t chipsBefore);

    std::vector<Entrant> list;
    int handEnds = 0;
};
