#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/RandomSource.h"
#include "poker/rules/PokerHandDriver.h"
#include "poker/rules/PokerTable.h"
#include "poker/rules/TournamentConfig.h"
#include "poker/rules/TournamentTable.h"

// A whole tournament played headless with every seat a bot, the player's seat
// included, by the tournament scene's rules: until the player is out or is the last one
// seated. Nothing is saved and no coins move.
class TournamentSimulation : private PokerHandDriver::Guests {
  public:
    struct Summary {
        // The player's 0-based final rank and what the result dialog would pay.
        int rank = 0;
        std::int64_t prize = 0;
        int hands = 0;
        // The roster best first when the player's tournament ended.
        std::vector<TournamentRoster::Entrant> standings;
        // The hand limit was reached before the player's tournament ended.
        bool unfinished = false;
    };
    using HistorySink = std::function<void(const std::string& text)>;

    static constexpr int PLAYER_ID = 1;
    static constexpr const char* PLAYER_NAME = "PLAYER";
    // A safety net: a tournament this long is reported unfinished.
    static constexpr int MAX_HANDS = 100000;

    // random must outlive the simulation.
    TournamentSimulation(RandomSource& random, const TournamentConfig& config);

    // Histories are written only with a sink; time gives the hands' start in Unix seconds.
    void writeHistory(HistorySink sink, std::function<std::int64_t()> time);
    Summary run();

    const TournamentTable& getTournament() const { return tournament; }
    const PokerTable& getTable() const { return table; }

  private:
    bool seatNewBot() override { return false; }
    TournamentRoster::Entrant newEntrant(int index) override;
    bool seatEntrant(const TournamentRoster::Entrant& entrant) override;
    std::int64_t reBuy(int, std::int64_t) override { return 0; }
    void unseat(int, int) override {}
    // The hand end; true when the player's tournament is over (rank set).
    bool endHand(int& rank);

    PokerTable table;
    TournamentTable tournament;
    PokerHandDriver driver;
};
