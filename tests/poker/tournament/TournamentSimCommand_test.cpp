/*
 * Runs the casino program's poker-sim command as a separate process and checks what a user would
 * get from it. One test plays a packaged tournament with a fixed seed and compares the JSON report
 * with the hand history written beside it. The other passes bad arguments and expects exit status
 * 2 with a message naming the problem.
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

TEST(TournamentSimCommand, PlaysAPackagedTournamentToTheEndAndWritesEveryHand) {
    TempFolder folder;
    const std::filesystem::path history = folder.path() / "t.phhs";
    // The error stream is dropped so that the output holds nothing but the JSON report. The path
    // is quoted for the shell in case it contains spaces.
    const CasinoRun run = runCasino("poker-sim --tournament 0 --seed 3 --history '" +
                                    history.string() + "' 2>/dev/null");
    ASSERT_EQ(run.status, 0) << run.out;
    const auto report = nlohmann::json::parse(run.out);
    const int rank = report["rank"];
    const auto& standings = report["standings"];
    // The first packaged tournament seats three.
    ASSERT_EQ(standings.size(), 3u);
    EXPECT_EQ(standings[static_cast<std::size_t>(rank)]["name"], "PLAYER");
    // The reported rank counts from zero and indexes these directly, so rank 0 has to pay 25000.
    const std::int64_t prizes[] = {25000, 8000, 2000};
    EXPECT_EQ(report["prize"], prizes[rank]);

    std::ifstream file(history);
    std::stringstream text;
    text << file.rdbuf();
    const auto read = PokerHandHistoryReader::read(text.str());
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(static_cast<int>(read.hands.size()), report["hands"].get<int>());
    EXPECT_NE(text.str().find("table = \"Atlantic City\""), std::string::npos);
    // The blinds rise a stake a hand from 100/200.
    EXPECT_NE(text.str().find("blinds_or_straddles = [100, 200"), std::string::npos);

    // This run leaves out --history, so an equal report shows both that the seed fixes the result
    // and that recording hands does not change the play.
    EXPECT_EQ(nlohmann::json::parse(runCasino("poker-sim --tournament 0 --seed 3 2>/dev/null").out),
              report);
}

TEST(TournamentSimCommand, RefusesABadIndexOrSeed) {
    struct Case {
        std::string arguments;
        std::string message;
    };
    for (const Case& c : {
             Case{"--tournament 99", "--tournament must be an index from 0 to"},
             Case{"--tournament -1", "--tournament must be an index"},
             Case{"--tournament two", "not \"two\""},
             Case{"--tournament", "--tournament"},
             Case{"--tournament 0 --seed x", "--seed must be a whole number"},
         }) {
        // Here the error stream is merged into the output, because the refusal text is searched
        // for in run.out.
        const CasinoRun run = runCasino("poker-sim " + c.arguments + " 2>&1");
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << c.arguments << ": " << run.out;
    }
}

}  // namespace
