/*
 * Runs the casino program's odds command and checks its exit status and JSON. Accepted card text
 * gives status 0, an outcome count, nine shares for each side and two win totals. Refused text
 * gives status 2 and a single error object.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "support/CasinoRun.h"

namespace {

TEST(OddsCommandTest, PrintsTheOddsOfTheBotsCardText) {
    struct Case {
        const char* arguments;
        uint64_t outcomes;
        double playerWins;
        double playerStraightFlush;
    };
    // The counts are the opponent's pockets times the boards still to come: C(50,2) * C(48,5) =
    // 2097572400 with no board, 1081 * 990 = 1070190 after three cards, 1035 * 44 = 45540 after
    // four and C(45,2) = 990 after five. An empty board argument equals none. In the third row the
    // board's straight flush ties every deal, so each side gets half. A -1 means the figures are
    // not checked.
    const Case cases[] = {
        {"odds 'A♠ A♥ '", 2097572400, 85.20371330, 0.000092},
        {"odds 'A♠ A♥ ' ''", 2097572400, 85.20371330, 0.000092},
        {"odds '2♣ 7♦ ' 'A♥ K♥ Q♥ J♥ 10♥ '", 990, 50, 0.5},
        {"odds '10♥ J♥ ' 'A♥ K♥ Q♥ J♠ 10♠ '", 990, 100, 1},
        {"odds 'K♥ Q♥' 'J♥ 10♥ 3♣ 2♥'", 45540, -1, -1},
        {"odds 'A♠ A♥' 'K♦ 7♣ 2♥'", 1070190, -1, -1},
    };
    for (const Case& c : cases) {
        const CasinoRun run = runCasino(c.arguments);
        ASSERT_EQ(run.status, 0) << c.arguments << ": " << run.out;
        const nlohmann::json json = nlohmann::json::parse(run.out);
        EXPECT_EQ(json["outcomes"], c.outcomes) << c.arguments;
        // Checked with ASSERT because the loop below indexes all nine entries.
        ASSERT_EQ(json["player"].size(), 9u);
        ASSERT_EQ(json["opponent"].size(), 9u);
        double player = 0;
        double opponent = 0;
        for (int t = 0; t < 9; ++t) {
            player += json["player"][t].get<double>();
            opponent += json["opponent"][t].get<double>();
        }
        EXPECT_DOUBLE_EQ(json["playerWins"].get<double>(), 100 * player) << c.arguments;
        EXPECT_DOUBLE_EQ(json["opponentWins"].get<double>(), 100 * opponent) << c.arguments;
        // Shares are fractions and wins are percentages. A tie is split between the sides, so
        // together they make 1.
        EXPECT_NEAR(player + opponent, 1.0, 1e-12) << c.arguments;
        if (c.playerWins >= 0) {
            EXPECT_NEAR(json["playerWins"].get<double>(), c.playerWins, 1e-8) << c.arguments;
            // Entry 8 is the straight flush share. The tolerance is half a unit of the sixth
            // decimal, the precision of the expected 0.000092.
            EXPECT_NEAR(json["player"][8].get<double>(), c.playerStraightFlush, 5e-7)
                << c.arguments;
        }
    }
}

TEST(OddsCommandTest, RefusesWhatTheEngineRefuses) {
    const std::string range = "Specified argument was out of the range of valid values.";
    struct Case {
        const char* arguments;
        std::string error;
    };
    // Unreadable text is reported ahead of a wrong card count: 'A♠ 1' is a bad string, while 'A♠'
    // alone is out of range. A repeat is caught within the pocket as well as between pocket and
    // board.
    const Case cases[] = {
        {"odds 'A♠'", range + " (Parameter 'pocketcards')"},
        {"odds 'A♠ A♥ K♦'", range + " (Parameter 'pocketcards')"},
        {"odds 'A♠ A♥' '2♣ 3♣ 4♣ 5♣ 6♣ 7♣'", range + " (Parameter 'boardcards')"},
        {"odds 'A♠ 1'", "Bad hand string"},
        {"odds 'A♠ A♥' 'A♠ 3♣ 4♣'", "Card repeated: A♠"},
        {"odds 'Q♦ Q♦'", "Card repeated: Q♦"},
        {"odds 'A♠ A♥' 'K♦ 7♣ 2♥ x'", "Bad hand string"},
        {"odds 'A♠ A♥ x'", "Bad hand string"},
        {"odds", "usage: casino odds \"POCKET\" [\"BOARD\"]"},
        {"odds a b c", "usage: casino odds \"POCKET\" [\"BOARD\"]"},
    };
    for (const Case& c : cases) {
        const CasinoRun run = runCasino(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        const nlohmann::json expected = {{"error", c.error}};
        // Comparing the whole output means nothing may be printed besides the error object and its
        // newline.
        EXPECT_EQ(run.out, expected.dump() + "\n") << c.arguments;
    }
}

}  // namespace
