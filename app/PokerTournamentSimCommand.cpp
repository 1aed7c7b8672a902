#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "Commands.h"
#include "platform/services/Random.h"
#include "poker/TournamentConfigs.h"
#include "poker/rules/TournamentSimulation.h"

namespace {

constexpr int USAGE_ERROR = 2;

int usageError(const std::string& message) {
    std::cerr << "casino poker-sim: " << message << std::endl;
    return USAGE_ERROR;
}

std::optional<std::int64_t> wholeNumber(const std::string& text) {
    try {
        std::size_t used = 0;
        const long long value = std::stoll(text, &used);
        if (used != text.size() || value < 0 || text.empty() || text[0] == '+')
            return std::nullopt;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The packaged data next to the installed executable, else the source tree's.
std::filesystem::path tournamentListFile() {
    std::error_code error;
    const auto executable = std::filesystem::canonical("/proc/self/exe", error);
    std::filesystem::path root = CASINO_RESOURCE_DIR;
    if (!error && std::filesystem::is_directory(executable.parent_path() / "resources", error))
        root = executable.parent_path() / "resources";
    return root / (std::string(TournamentConfigs::PATH) + ".json");
}

std::int64_t unixSecondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// `casino poker-sim --tournament INDEX [--seed S] [--history FILE.phhs]`: one packaged
// tournament played to the player's final rank with bots in every seat.
int runTournamentSimCommand(const std::vector<std::string>& args) {
    CLI::App app{"Plays a packaged tournament with bots in every seat and prints one JSON line",
                 "casino poker-sim"};
    std::string indexText;
    std::string seedText;
    std::string historyPath;
    app.add_option("--tournament", indexText, "index in the packaged tournament list")->required();
    app.add_option("--seed", seedText,
                   "the generator's seed: the same seed plays the same tournament");
    app.add_option("--history", historyPath, "write every hand here in PHH");
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& failure) {
        return app.exit(failure) == 0 ? 0 : USAGE_ERROR;
    }

    std::vector<TournamentConfig> list;
    const std::filesystem::path file = tournamentListFile();
    try {
        std::ifstream in(file);
        if (!in)
            return usageError("cannot read the tournament list " + file.string());
        list = TournamentConfigs::parse(nlohmann::json::parse(in));
    } catch (const std::exception& error) {
        return usageError("the tournament list " + file.string() +
                          " cannot be used: " + error.what());
    }
    const auto index = wholeNumber(indexText);
    if (!index || *index >= static_cast<std::int64_t>(list.size()))
        return usageError("--tournament must be an index from 0 to " +
                          std::to_string(list.size() - 1) + ", not \"" + indexText + "\"");
    std::uint64_t seed = std::random_device{}();
    if (!seedText.empty()) {
        const auto given = wholeNumber(seedText);
        if (!given)
            return usageError("--seed must be a whole number, not \"" + seedText + "\"");
        seed = static_cast<std::uint64_t>(*given);
    }

    Random random(seed);
    TournamentSimulation simulation(random, list[static_cast<std::size_t>(*index)]);
    std::ofstream history;
    if (!historyPath.empty()) {
        history.open(historyPath, std::ios::binary | std::ios::trunc);
        if (!history)
            return usageError("cannot write the history file " + historyPath);
        simulation.writeHistory([&history](const std::string& text) { history << text; },
                                unixSecondsNow);
    }
    const TournamentSimulation::Summary summary = simulation.run();
    if (history.is_open())
        history.close();
    if (!historyPath.empty() && history.fail()) {
        std::cerr << "casino poker-sim: writing " << historyPath << " failed" << std::endl;
        return 1;
    }
    nlohmann::ordered_json standings = nlohmann::ordered_json::array();
    for (const TournamentRoster::Entrant& entrant : summary.standings)
        standings.push_back({{"name", entrant.nickname}, {"chips", entrant.money}});
    nlohmann::ordered_json report = {{"rank", summary.rank},
                                     {"prize", summary.prize},
                                     {"hands", summary.hands},
                                     {"standings", standings}};
    if (summary.unfinished)
        report["unfinished"] = true;
    std::cout << report.dump() << std::endl;
    return summary.unfinished ? 1 : 0;
}
