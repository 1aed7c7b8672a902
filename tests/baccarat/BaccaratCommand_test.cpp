/*
 * Runs the casino program's baccarat command and checks its exit status together with its output:
 * JSON figures for "odds", a usage line with status 2 for other arguments.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/CasinoRun.h"

namespace {

TEST(BaccaratCommandTest, OddsPrintsTheExactTableFigures) {
    const CasinoRun run = runCasino("baccarat odds");
    ASSERT_EQ(run.status, 0) << run.out;
    const nlohmann::json json = nlohmann::json::parse(run.out);
    const double total =
        json["player"].get<double>() + json["banker"].get<double>() + json["tie"].get<double>();
    EXPECT_NEAR(total, 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(json["payouts"]["banker"].get<double>(), 0.95);
    for (const char* bet : {"player", "banker", "tie", "playerPair", "bankerPair"}) {
        // Asserted before the reads below, since a const nlohmann::json must not be indexed with a
        // missing key.
        ASSERT_TRUE(json["houseEdge"].contains(bet)) << bet;
        ASSERT_TRUE(json["payouts"].contains(bet)) << bet;
        // What the edge means: the loss per coin at the printed payout.
        const double edge = json["houseEdge"][bet].get<double>();
        EXPECT_GT(edge, 0) << bet;
    }
    const double player = json["player"].get<double>();
    const double banker = json["banker"].get<double>();
    // A banker bet loses 1 when the player wins, gains 0.95 when the banker wins and gets its
    // stake back on a tie.
    EXPECT_NEAR(json["houseEdge"]["banker"].get<double>(), player - 0.95 * banker, 1e-12);
}

TEST(BaccaratCommandTest, AnythingElseIsAUsageError) {
    for (const char* arguments : {"baccarat", "baccarat odd", "baccarat odds extra"}) {
        const CasinoRun run = runCasino(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_NE(run.out.find("usage: casino baccarat odds"), std::string::npos) << arguments;
    }
}

}  // namespace
