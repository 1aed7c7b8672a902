/*
 * Runs the built casino program's slots commands through the shell and checks the JSON they print
 * and the status they exit with. The tests go through runJson, which starts one process, compares
 * its status and parses its output, so they share no state with each other. Successful runs are
 * checked for their figures and how these relate, refused ones for status 2 and a text under
 * "error".
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/CasinoRun.h"

namespace {

// A wrong status is recorded but does not stop the test, while output that is not JSON makes parse
// throw and fails it. Only standard output is captured, so a refusal has to print its JSON there
// as well.
nlohmann::json runJson(const std::string& arguments, int status = 0) {
    const CasinoRun run = runCasino(arguments);
    EXPECT_EQ(run.status, status) << arguments << ": " << run.out;
    return nlohmann::json::parse(run.out);
}

// Both machines print the same figures; the library's tests check their values.
TEST(SlotsCommandTest, PrintsTheExactFiguresOfAMachine) {
    const nlohmann::json par = runJson("slots par fruit");
    EXPECT_EQ(par["machine"], "fruit");
    EXPECT_EQ(par["lines"], 20);
    for (const char* key : {"rtp", "rtpLines", "freeSpinsPerSpin", "hitFrequency",
                            "freeSpinTrigger", "jackpotSpinProbability", "stdDev", "maxWin"}) {
        // Some of these are read as doubles below, so the test ends here if one is not a number.
        ASSERT_TRUE(par[key].is_number()) << key;
    }
    EXPECT_LE(par["maxScatters"].get<int>(), 5);
    // Free spins earn the line return again without a new stake: a line return of 0.8 with 0.25
    // free spins per paid spin gives 0.8 * 1.25 = 1.0.
    EXPECT_NEAR(par["rtp"].get<double>(),
                par["rtpLines"].get<double>() * (1 + par["freeSpinsPerSpin"].get<double>()), 1e-9);
}

TEST(SlotsCommandTest, SimulatesPaidSpinsAtTheChosenStakeAndLines) {
    const std::string arguments =
        "slots simulate ocean --spins 20000 --seed 5 --lines 5 "
        "--stake-index 2";
    nlohmann::json first = runJson(arguments);
    nlohmann::json second = runJson(arguments);
    EXPECT_EQ(first["spins"], 20000);
    EXPECT_EQ(first["betMoneyInLine"], 1000);
    // Only paid spins count towards the stake: 20000 spins on 5 lines at 1000 each make 100000000,
    // however many free spins were won.
    EXPECT_EQ(first["staked"], 20000LL * 5 * 1000);
    EXPECT_GT(first["freeSpins"].get<long long>(), 0);
    EXPECT_GT(first["spinsPerSecond"].get<double>(), 0);
    // The speed depends on the computer's load, so it has to go before the two results are
    // compared whole.
    first.erase("spinsPerSecond");
    second.erase("spinsPerSecond");
    EXPECT_EQ(first, second);  // the same seed plays the same spins
    const nlohmann::json other = runJson("slots simulate ocean --spins 20000 --seed 6");
    EXPECT_NE(other["returned"], first["returned"]);
}

TEST(SlotsCommandTest, RefusesBadArgumentsWithAClearMessage) {
    struct Case {
        const char* arguments;
        const char* message;
    };
    // Messages are matched as fragments, so the upper limit of --spins can change without touching
    // this table.
    const Case cases[] = {
        {"slots", "usage: casino slots par"},
        {"slots spin fruit", "usage: casino slots par"},
        {"slots par", "usage: casino slots par"},
        {"slots par poker", "unknown machine \"poker\"; the machines are fruit and ocean"},
        {"slots par fruit extra", "extra needs a value"},
        {"slots par fruit --lines 0", "--lines takes a whole number from 1 to 20"},
        {"slots par fruit --spins 10", "unknown option --spins"},
        {"slots simulate fruit", "--spins is required"},
        {"slots simulate fruit --spins", "--spins needs a value"},
        {"slots simulate fruit --spins 0", "--spins takes a whole number from 1 to"},
        {"slots simulate fruit --spins 12x", "not \"12x\""},
        {"slots simulate fruit --spins 10 --lines 21", "--lines takes a whole number from 1 to 20"},
        {"slots simulate fruit --spins 10 --stake-index 7",
         "--stake-index takes a whole number from 0 to 6"},
        {"slots simulate fruit --spins 10 --seed -1", "--seed takes a whole number"},
        {"slots simulate fruit --spins 10 --turbo 1", "unknown option --turbo"},
    };
    for (const Case& c : cases) {
        const nlohmann::json json = runJson(c.arguments, 2);
        EXPECT_NE(json["error"].get<std::string>().find(c.message), std::string::npos)
            << c.arguments << ": " << json["error"];
    }
}

}  // namespace
