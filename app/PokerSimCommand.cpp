/*
 * Plays cash-table hands between bots and reports the outcome and its cost as one line of JSON.
 * The arguments are first searched for the tournament option, which passes the whole list to the
 * other command. Otherwise the option texts are converted and checked one by one, and the
 * simulation is built from the results. The history is attached before run() so that it receives
 * the hands as they are played. Usage errors end with status 2, a failed history with 1.
 */
#include <chrono>
#include <cstdint>
#include <ctime>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "Commands.h"
#include "PokerSimCommandLine.h"
#include "platform/services/Random.h"
#include "poker/rules/PokerSimulation.h"

namespace {

using Line = PokerSimCommandLine;

// Processor time of this process: the hands' cost on one core, whatever else the machine runs.
double cpuSeconds() {
    // The cast comes before the division to keep the fraction: at 1000000 ticks a second, 250000
    // ticks are 0.25, not 0.
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

}  // namespace

// `casino poker-sim --hands N [--seed S] [--buy-in COINS] [--wallet COINS]
// [--history FILE.phhs]`: the cash table's rules played headless by bots in every seat,
// the player's too, as fast as the machine allows. Prints one JSON line.
int runPokerSimCommand(const std::vector<std::string>& args) {
    // Searched before CLI11 parses, because the app below does not know this option and would
    // refuse it. Both "--tournament 2" and "--tournament=2" are caught.
    for (const std::string& arg : args) {
        if (arg == "--tournament" || arg.rfind("--tournament=", 0) == 0)
            return runTournamentSimCommand(args);
    }
    CLI::App app{"Plays cash-table hands with bots in every seat and prints one JSON line",
                 "casino poker-sim"};
    // Numbers are taken as text, so that wholeNumber decides what counts as one and an error can
    // quote what was typed.
    std::string handsText;
    std::string seedText;
    const PokerSimulation::Options defaults;
    // The defaults become text too, so an omitted option passes through the same checks as a given
    // one.
    std::string buyInText = std::to_string(defaults.buyIn);
    std::string walletText = std::to_string(defaults.wallet);
    std::string historyPath;
    app.add_option("--hands", handsText, "hands to play")->required();
    app.add_option("--seed", seedText, "the generator's seed: the same seed plays the same hands");
    app.add_option("--buy-in", buyInText, "the chips the player brings and re-buys with");
    app.add_option("--wallet", walletText, "the player's coins before the buy-in");
    app.add_option("--history", historyPath, "write every hand here in PHH");
    if (const auto status = Line::parse(app, args))
        return *status;
    const auto hands = Line::wholeNumber(handsText, 1);
    // The value is read as 64 bits but the simulation takes an int: 3000000000 is refused here
    // instead of being narrowed by the cast below.
    if (!hands || *hands > std::numeric_limits<int>::max()) {
        return Line::usageError("--hands must be a positive whole number, not \"" + handsText +
                                "\"");
    }
    const auto buyIn = Line::wholeNumber(buyInText, 1);
    if (!buyIn) {
        return Line::usageError("--buy-in must be a positive whole number of coins, not \"" +
                                buyInText + "\"");
    }
    // Unlike the buy-in, zero is accepted here; whether the wallet covers the buy-in is left to
    // canPlay().
    const auto wallet = Line::wholeNumber(walletText, 0);
    if (!wallet) {
        return Line::usageError("--wallet must be a whole number of coins, not \"" + walletText +
                                "\"");
    }
    const auto seed = Line::seed(seedText);
    if (!seed)
        return Line::usageError("--seed must be a whole number, not \"" + seedText + "\"");

    Random random(*seed);
    PokerSimulation simulation(random, {static_cast<int>(*hands), *buyIn, *wallet});
    if (!simulation.canPlay()) {
        return Line::usageError("a wallet of " + std::to_string(*wallet) +
                                " coins cannot pay the buy-in of " + std::to_string(*buyIn));
    }
    // Constructing the history empties the file, so this waits until every option has passed and a
    // mistyped one does not wipe an earlier history.
    Line::History history(historyPath);
    if (!history.record(simulation))
        return Line::usageError("cannot write the history file " + historyPath);

    const auto started = std::chrono::steady_clock::now();
    const double cpuStarted = cpuSeconds();
    const PokerSimulation::Summary summary = simulation.run();
    // Closed before the clocks are read again, so both times include it.
    const bool historyWritten = history.close();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const double cpu = cpuSeconds() - cpuStarted;
    // No report is printed when the history is incomplete; close() has already written the
    // message.
    if (!historyWritten)
        return 1;
    // The buy-in and small blind are read back from the table, not from the options. The seed is
    // included so that a run with a random one can be repeated. Speed uses processor time: 5000
    // hands in 2 such seconds give 2500, and a reading of zero gives 0 instead of a division by
    // zero.
    const nlohmann::ordered_json report = {
        {"hands", summary.handsPlayed},
        {"seed", *seed},
        {"buyIn", simulation.getTable().getLogic().defaultChip},
        {"smallBlind", simulation.getTable().getLogic().minStake},
        {"tableChipsStart", summary.tableChipsStart},
        {"tableChipsEnd", summary.tableChipsEnd},
        {"playerChipsEnd", summary.playerChipsEnd},
        {"walletEnd", summary.walletEnd},
        {"playerLeft", summary.playerLeft},
        {"seconds", seconds},
        {"cpuSeconds", cpu},
        {"handsPerSecond", cpu > 0 ? summary.handsPlayed / cpu : 0.0},
    };
    std::cout << report.dump() << std::endl;
    return 0;
}
