/*
 * Plays one tournament from the packaged list and prints the rank, prize, hands and standings as
 * one line of JSON. The list is loaded before the index is checked, since its size sets the limit.
 * The history file is opened last, so a wrong index or seed leaves an existing one untouched.
 * Errors before play give the usage status; a failed history or an unfinished tournament gives 1.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "Commands.h"
#include "PokerSimCommandLine.h"
#include "platform/services/Random.h"
#include "poker/rules/TournamentSimulation.h"
#include "poker/tournament/TournamentConfigs.h"

namespace {

using Line = PokerSimCommandLine;

// The packaged data next to the installed executable, else the source tree's.
std::filesystem::path tournamentListFile() {
    std::error_code error;
    // canonical follows links, so an executable started through a symbolic link finds the
    // resources beside the real file: /opt/game/casino looks for /opt/game/resources. If the path
    // cannot be resolved or there is no such folder, root keeps the built-in directory.
    const auto executable = std::filesystem::canonical("/proc/self/exe", error);
    std::filesystem::path root = CASINO_RESOURCE_DIR;
    if (!error && std::filesystem::is_directory(executable.parent_path() / "resources", error))
        root = executable.parent_path() / "resources";
    // PATH carries no extension, so it is added here.
    return root / (std::string(TournamentConfigs::PATH) + ".json");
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
    if (const auto status = Line::parse(app, args))
        return *status;

    std::vector<TournamentConfig> list;
    const std::filesystem::path file = tournamentListFile();
    // One handler covers both malformed JSON and entries that TournamentConfigs::parse rejects by
    // throwing. A file that cannot be opened does not throw, so it is tested on its own.
    try {
        std::ifstream in(file);
        if (!in)
            return Line::usageError("cannot read the tournament list " + file.string());
        list = TournamentConfigs::parse(nlohmann::json::parse(in));
    } catch (const std::exception& error) {
        return Line::usageError("the tournament list " + file.string() +
                                " cannot be used: " + error.what());
    }
    const auto index = Line::wholeNumber(indexText);
    // The size is cast to the signed type of the index for the comparison. With three tournaments
    // 0 to 2 pass and 3 is refused; "-1" and "1a" already come back empty from wholeNumber.
    if (!index || *index >= static_cast<std::int64_t>(list.size()))
        return Line::usageError("--tournament must be an index from 0 to " +
                                std::to_string(list.size() - 1) + ", not \"" + indexText + "\"");
    const auto seed = Line::seed(seedText);
    if (!seed)
        return Line::usageError("--seed must be a whole number, not \"" + seedText + "\"");

    Random random(*seed);
    TournamentSimulation simulation(random, list[static_cast<std::size_t>(*index)]);
    Line::History history(historyPath);
    // The writer must be in place before run(), which plays the whole tournament in one call.
    if (!history.record(simulation))
        return Line::usageError("cannot write the history file " + historyPath);
    const TournamentSimulation::Summary summary = simulation.run();
    // A history that failed to write ends the command without a report.
    if (!history.close())
        return 1;
    nlohmann::ordered_json standings = nlohmann::ordered_json::array();
    // Each entrant becomes an object with name before chips, in the order the summary gives.
    for (const TournamentRoster::Entrant& entrant : summary.standings)
        standings.push_back({{"name", entrant.nickname}, {"chips", entrant.money}});
    nlohmann::ordered_json report = {{"rank", summary.rank},
                                     {"prize", summary.prize},
                                     {"hands", summary.hands},
                                     {"standings", standings}};
    // The key appears only when the tournament did not finish. The report is still printed then,
    // and the exit status tells the caller.
    if (summary.unfinished)
        report["unfinished"] = true;
    std::cout << report.dump() << std::endl;
    return summary.unfinished ? 1 : 0;
}
