/*
 * Runs the casino program's poker-sim command through a shell line and checks what its caller
 * gets: exit status, printed text and history file. One test plays a short seeded run, parses the
 * JSON report, reads the history back with PokerHandHistoryReader and repeats the seed. The other
 * walks a table of refused arguments and looks for the message belonging to each. Files are kept
 * in a TempFolder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "poker/rules/PokerHandHistoryReader.h"
#include "support/CasinoRun.h"
#include "support/TempFolder.h"

namespace {

TEST(PokerSimCommand, PrintsOneJsonLineAndWritesEveryHand) {
    TempFolder folder;
    const std::filesystem::path history = folder.path() / "sim.phhs";
    // Stderr is dropped so that run.out holds standard output alone; a log line mixed in would
    // break the newline count and the JSON parse.
    const CasinoRun run =
        runCasino("poker-sim --hands 40 --seed 7 --history '" + history.string() + "' 2>/dev/null");

    ASSERT_EQ(run.status, 0) << run.out;
    ASSERT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
    const auto report = nlohmann::json::parse(run.out);
    EXPECT_EQ(report["hands"], 40);
    EXPECT_EQ(report["seed"], 7);
    // No --buy-in was given, so this pins the default.
    EXPECT_EQ(report["buyIn"], 20000);
    EXPECT_GT(report["handsPerSecond"].get<double>(), 0);

    std::ifstream file(history);
    std::stringstream text;
    text << file.rdbuf();
    const auto read = PokerHandHistoryReader::read(text.str());
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.hands.size(), 40u);

    // The same seed plays the same hands; only the timing differs.
    auto again = nlohmann::json::parse(runCasino("poker-sim --hands 40 --seed 7 2>/dev/null").out);
    auto first = report;
    // Only the timing fields go; whatever else the report holds must match between the two runs.
    for (auto* each : {&again, &first}) {
        each->erase("seconds");
        each->erase("cpuSeconds");
        each->erase("handsPerSecond");
    }
    EXPECT_EQ(again, first);
}

TEST(PokerSimCommand, RefusesBadArgumentsWithAMessage) {
    TempFolder folder;
    // Nothing creates the folder "missing", so the file cannot be opened for writing.
    const std::string unwritable = (folder.path() / "missing" / "sim.phhs").string();
    struct Case {
        std::string arguments;
        std::string message;
    };
    for (const Case& c : {
             Case{"", "--hands is required"},
             Case{"--hands 0", "--hands must be a positive whole number, not \"0\""},
             Case{"--hands -4", "--hands must be a positive whole number, not \"-4\""},
             Case{"--hands 2.5", "--hands must be a positive whole number, not \"2.5\""},
             Case{"--hands ten", "--hands must be a positive whole number, not \"ten\""},
             Case{"--hands 3 --buy-in 0", "--buy-in must be a positive whole number"},
             Case{"--hands 3 --wallet 100 --buy-in 200", "cannot pay the buy-in of 200"},
             Case{"--hands 3 --history '" + unwritable + "'", "cannot write the history file"},
         }) {
        // Stderr is joined to the captured output here, so the message is found whichever stream
        // carries it.
        const CasinoRun run = runCasino("poker-sim " + c.arguments + " 2>&1");
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << c.arguments << ": " << run.out;
    }
}

}  // namespace
