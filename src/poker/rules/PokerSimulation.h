#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "base/RandomSource.h"
#include "poker/rules/PokerBetResult.h"
#include "poker/rules/PokerHandDriver.h"
#include "poker/rules/PokerHandResult.h"
#include "poker/rules/PokerTable.h"

// The cash table played headless with every seat a bot, the player's seat included: it
// re-buys from an in-memory wallet as the player would and gets the first hands'
// beginner's luck. Nothing is saved.
class PokerSimulation : private PokerHandDriver::Guests {
  public:
    struct Options {
        int hands = 1;
        std::int64_t buyIn = PokerHandDriver::DEFAULT_BUY_IN;
        std::int64_t wallet = 1000000;
    };

    struct Summary {
        int handsPlayed = 0;
        // Chips of every seat at the table, when the first hand starts and after the last.
        std::int64_t tableChipsStart = 0;
        std::int64_t tableChipsEnd = 0;
        std::int64_t playerChipsEnd = 0;
        std::int64_t walletEnd = 0;
        // The player could not re-buy and had to leave before all hands were played.
        bool playerLeft = false;
    };

    // Told of every action as the table took it, with what the player had to call.
    using ActionObserver = PokerHandDriver::ActionObserver;
    // Told of every finished hand, before re-buys and removals.
    using HandObserver = std::function<void(const PokerTable& table, const PokerHandResult&)>;
    // Receives each hand's history text.
    using HistorySink = std::function<void(const std::string& text)>;

    static constexpr int PLAYER_ID = 1;
    static constexpr const char* PLAYER_NAME = "PLAYER";

    // Opens the table: the player buys in from the wallet and 3 or 4 bots sit down. The
    // wallet must hold the buy-in (canPlay() is false otherwise). random must outlive it.
    PokerSimulation(RandomSource& random, const Options& options);

    void onAction(ActionObserver observer) { driver.onAction(std::move(observer)); }
    void onHand(HandObserver observer) { handObserver = std::move(observer); }
    // Histories are written only with a sink; time gives the hands' start in Unix seconds.
    void writeHistory(HistorySink sink, std::function<std::int64_t()> time);

    bool canPlay() const { return playerSeated; }
    // Plays the hands asked for, or until the player has to leave.
    Summary run();
    // One hand from the deal to the re-buys; false when the player had to leave.
    bool playHand();

    const PokerTable& getTable() const { return table; }

  private:
    bool seatNewBot() override;
    TournamentRoster::Entrant newEntrant(int) override { return {}; }
    bool seatEntrant(const TournamentRoster::Entrant&) override { return false; }
    std::int64_t reBuy(int id, std::int64_t buyIn) override;
    void unseat(int id, int rank) override;
    std::int64_t tableChips() const;

    RandomSource& random;
    Options options;
    PokerTable table;
    PokerHandDriver driver;
    std::int64_t wallet;
    bool playerSeated = false;
    int botsMade = 0;
    HandObserver handObserver;
};
