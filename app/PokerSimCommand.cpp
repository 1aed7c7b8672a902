#include <charconv>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "Commands.h"
#include "platform/services/Random.h"
#include "poker/rules/PokerSimulation.h"

namespace {

constexpr int USAGE_ERROR = 2;

int usageError(const std::string& message) {
    std::cerr << "casino poker-sim: " << message << std::endl;
    return USAGE_ERROR;
}

// A whole number of at least min written in plain digits, or nullopt.
std::optional<std::int64_t> wholeNumber(const std::string& text, std::int64_t min) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < min) {
        return std::nullopt;
    }
    return value;
}

// Processor time of this process: the hands' cost on one core, whatever else the machine runs.
double cpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

std::int64_t unixSecondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// `casino poker-sim --hands N [--seed S] [--buy-in COINS] [--wallet COINS]
// [--history FILE.phhs]`: the cash table's rules played headless by bots in every seat,
// the player's too, as fast as the machine allows. Prints one JSON line.
int runPokerSimCommand(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--tournament" || arg.rfind("--tournament=", 0) == 0)
            return runTournamentSimCommand(args);
    }
    CLI::App app{"Plays cash-table hands with bots in every seat and prints one JSON line",
                 "casino poker-sim"};
    std::string handsText;
    std::string seedText;
    std::string buyInText = "20000";
    std::string walletText = "1000000";
    std::string historyPath;
    app.add_option("--hands", handsText, "hands to play")->required();
    app.add_option("--seed", seedText, "the generator's seed: the same seed plays the same hands");
    app.add_option("--buy-in", buyInText, "the chips the player brings and re-buys with");
    app.add_option("--wallet", walletText, "the player's coins before the buy-in");
    app.add_option("--history", historyPath, "write every hand here in PHH");
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& failure) {
        return app.exit(failure) == 0 ? 0 : USAGE_ERROR;
    }
    const auto hands = wholeNumber(handsText, 1);
    if (!hands || *hands > std::numeric_limits<int>::max()) {
        return usageError("--hands must be a positive whole number, not \"" + handsText + "\"");
    }
    const auto buyIn = wholeNumber(buyInText, 1);
    if (!buyIn) {
        return usageError("--buy-in must be a positive whole number of coins, not \"" + buyInText +
                          "\"");
    }
    const auto wallet = wholeNumber(walletText, 0);
    if (!wallet) {
        return usageError("--wallet must be a whole number of coins, not \"" + walletText + "\"");
    }
    std::uint64_t seed = std::random_device{}();
    if (!seedText.empty()) {
        const auto given = wholeNumber(seedText, 0);
        if (!given) {
            return usageError("--seed must be a whole number, not \"" + seedText + "\"");
        }
        seed = static_cast<std::uint64_t>(*given);
    }

    Random random(seed);
    PokerSimulation simulation(random, {static_cast<int>(*hands), *buyIn, *wallet});
    if (!simulation.canPlay()) {
        return usageError("a wallet of " + std::to_string(*wallet) +
                          " coins cannot pay the buy-in of " + std::to_string(*buyIn));
    }
    std::ofstream history;
    if (!historyPath.empty()) {
        history.open(historyPath, std::ios::binary | std::ios::trunc);
        if (!history) {
            return usageError("cannot write the history file " + historyPath);
        }
        simulation.writeHistory([&history](const std::string& text) { history << text; },
                                unixSecondsNow);
    }

    const auto started = std::chrono::steady_clock::now();
    const double cpuStarted = cpuSeconds();
    const PokerSimulation::Summary summary = simulation.run();
    if (history.is_open()) {
        history.close();
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const double cpu = cpuSeconds() - cpuStarted;
    if (!historyPath.empty() && history.fail()) {
        std::cerr << "casino poker-sim: writing " << historyPath << " failed" << std::endl;
        return 1;
    }
    const nlohmann::ordered_json report = {
        {"hands", summary.handsPlayed},
        {"seed", seed},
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
