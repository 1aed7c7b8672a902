/*
 * Runs the program itself with the rank command and compares its exact output and exit status.
 * Hands come either as quoted arguments, with --vs for a second one, or as lines on standard input
 * with a bar between two hands. Results and errors alike are JSON objects on standard output, so a
 * caller can parse either.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/CasinoRun.h"

namespace {

// A ranked hand exits with 0 and a refused one with 2. An error in the second hand starts with
// "vs:", so the caller knows which of the two to correct. Quotes inside a card text must come out
// escaped to keep the JSON valid.
TEST(RankCommandTest, RanksOneHandOrTwoHandsAgainstEachOther) {
    struct Case {
        const char* arguments;
        const char* out;
        int status;
    };
    const Case cases[] = {
        {"rank '9♠ 9♥ 9♦ 5♣ 5♠ 2♦ K♥'",
         "{\"handType\":\"FULL_HOUSE\",\"best\":[\"9♠\",\"9♥\",\"9♦\",\"5♣\",\"5♠\"]}\n", 0},
        {"rank '7♠ 7♥'", "{\"handType\":\"ONE_PAIR\",\"best\":[]}\n", 0},
        {"rank 'A♠ 2♥ 3♦ 4♣ 5♠ 9♥ K♦' --vs '2♠ 3♥ 4♦ 5♣ 6♠ 9♦ K♣'",
         "{\"handType\":\"STRAIGHT\",\"best\":[\"2♥\",\"3♦\",\"4♣\",\"5♠\",\"A♠\"],"
         "\"vs\":{\"handType\":\"STRAIGHT\",\"best\":[\"2♠\",\"3♥\",\"4♦\",\"5♣\",\"6♠\"]},"
         "\"result\":\"LOSS\"}\n",
         0},
        {"rank '9♠ 9♥ 5♦ 5♣ K♠' --vs '9♦ 9♣ 5♠ 5♥ K♥'",
         "{\"handType\":\"TWO_PAIR\",\"best\":[\"9♠\",\"9♥\",\"5♦\",\"5♣\",\"K♠\"],"
         "\"vs\":{\"handType\":\"TWO_PAIR\",\"best\":[\"9♦\",\"9♣\",\"5♠\",\"5♥\",\"K♥\"]},"
         "\"result\":\"DRAW\"}\n",
         0},
        {"rank '9♠ 1♥ 9♦ 5♣ 5♠'", "{\"error\":\"unknown card: 1♥\"}\n", 2},
        {"rank '9♠ 9♥ 9♠ 5♣ 5♠'", "{\"error\":\"repeated card: 9♠\"}\n", 2},
        {"rank '9♠ 9♥ 9♦'", "{\"error\":\"card count 3: a hand has 2, 5, 6 or 7 cards\"}\n", 2},
        {"rank '7♠ 7♥' --vs 'K♠'",
         "{\"error\":\"vs: card count 1: a hand has 2, 5, 6 or 7 cards\"}\n", 2},
        {"rank '\"hi\"'", "{\"error\":\"unknown card: \\\"hi\\\"\"}\n", 2},
    };
    for (const Case& c : cases) {
        // The arguments pass through a shell, so each hand is in single quotes to stay one
        // argument despite its blanks.
        const CasinoRun run = runCasino(c.arguments);
        EXPECT_EQ(run.out, c.out) << c.arguments;
        EXPECT_EQ(run.status, c.status) << c.arguments;
    }
    const CasinoRun usage = runCasino("rank");
    EXPECT_EQ(usage.status, 2);
    // Only the start of the message is checked, which leaves the rest of the usage text free to
    // change.
    EXPECT_NE(usage.out.find("\"error\":\"usage:"), std::string::npos) << usage.out;
}

TEST(RankCommandTest, StdinGivesOneObjectPerLineAndKeepsGoingPastBadLines) {
    // The process id in the name keeps test processes running at the same time from sharing the
    // file.
    const std::filesystem::path input =
        std::filesystem::temp_directory_path() / ("rank_input_" + std::to_string(getpid()));
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // program reads it. Line two has the same four nines on both sides, as repeats are refused
    // only within one hand. The last line ends in \r\n, and the \r must not stick to 4♥.
    std::ofstream(input) << "10♥ J♥ Q♥ K♥ A♥\n"
                            "9♠ 9♥ 9♦ 9♣ 2♠ | 9♠ 9♥ 9♦ 9♣ 3♠\n"
                            "A♠ Z♠\n"
                            "2♠ 3♠ | 4♠ 4♥\r\n";
    const CasinoRun run = runCasino("rank --stdin < '" + input.string() + "'");
    // Removed before the checks, so a failing test leaves no file behind.
    std::filesystem::remove(input);
    // Unlike on the command line, a bad hand does not change the status; it shows only in the
    // object for its line.
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "{\"handType\":\"STRAIGHT_FLUSH_KING\",\"best\":[\"10♥\",\"J♥\",\"Q♥\",\"K♥\","
              "\"A♥\"]}\n"
              "{\"handType\":\"FOUR_OF_A_KIND\",\"best\":[\"9♠\",\"9♥\",\"9♦\",\"9♣\",\"2♠\"],"
              "\"vs\":{\"handType\":\"FOUR_OF_A_KIND\",\"best\":[\"9♠\",\"9♥\",\"9♦\",\"9♣\","
              "\"3♠\"]},\"result\":\"LOSS\"}\n"
              "{\"error\":\"unknown card: Z♠\"}\n"
              "{\"handType\":\"HIGH_CARD\",\"best\":[],\"vs\":{\"handType\":\"ONE_PAIR\","
              "\"best\":[]},\"result\":\"LOSS\"}\n");
}

}  // namespace
