/*
 * Checks the tournament list packaged with the game and the errors its parser gives. Both tests
 * start from the same JSON file. One walks the parsed records and holds each to playable limits,
 * while the other takes the first raw record as a good one, spoils one field at a time and looks
 * for the reason in the error text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "poker/rules/PokerTable.h"
#include "poker/tournament/TournamentConfigs.h"

namespace {

nlohmann::json packagedList() {
    // A missing file leaves the stream unreadable and parse then throws, so the calling test fails
    // instead of passing over an empty list.
    std::ifstream in(std::string(CASINO_RESOURCE_DIR) + "/" + TournamentConfigs::PATH + ".json");
    return nlohmann::json::parse(in);
}

bool onStakeTable(std::int64_t smallBlind) {
    const auto& rooms = PokerTable::rooms;
    return std::find(rooms.begin(), rooms.end(), smallBlind) != rooms.end();
}

TEST(TournamentConfigs, ThePackagedListIsWorthEnteringEverywhere) {
    const auto list = TournamentConfigs::parse(packagedList());
    ASSERT_GE(list.size(), 5u);
    for (const TournamentConfig& config : list) {
        SCOPED_TRACE(config.cityName);
        EXPECT_FALSE(config.cityName.empty());
        EXPECT_TRUE(std::ifstream(std::string(CASINO_RESOURCE_DIR) + "/" + config.city + ".png"));
        EXPECT_GE(config.players, 3);
        EXPECT_LE(config.players, 30);
        EXPECT_GE(config.rewards.size(), 3u);
        // First place has to pay more than two tickets: with a ticket of 5000 the top reward must
        // be above 10000.
        EXPECT_GT(config.rewards[0], 2 * config.ticket);
        // Read backwards the rewards must never fall, so a better place pays at least as much as
        // the next one down. Equal neighbours pass.
        EXPECT_TRUE(std::is_sorted(config.rewards.rbegin(), config.rewards.rend()));
        EXPECT_TRUE(onStakeTable(config.minBet)) << config.minBet;
    }
    EXPECT_LE(list.front().ticket, 10000);
    EXPECT_GE(list.back().ticket, 1000000);
}

TEST(TournamentConfigs, ARecordThatCannotBePlayedSaysWhichAndWhy) {
    const nlohmann::json good = packagedList()["tournaments"][0];
    struct Case {
        std::string field;
        nlohmann::json value;
        std::string message;
    };
    for (const Case& c : {
             Case{"ticket", "5000", "tournament 1: \"ticket\" has the wrong type"},
             Case{"rewards", nlohmann::json::array({100, 50}), "fewer than three rewards"},
             Case{"players", 1, "out of range"},
             Case{"stackStart", 0, "out of range"},
             Case{"minBet", 300, "tournament 1: minBet 300 is not one of the stakes"},
         }) {
        nlohmann::json record = good;
        record[c.field] = c.value;
        // The good record goes first, so the spoiled one sits at index 1. That is why the expected
        // texts say "tournament 1": the parser counts from zero.
        const nlohmann::json document = {{"tournaments", {good, record}}};
        try {
            TournamentConfigs::parse(document);
            ADD_FAILURE() << c.field << " was accepted";
        } catch (const TournamentConfigs::Error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
    nlohmann::json missing = good;
    missing.erase("cityName");
    EXPECT_THROW(TournamentConfigs::parse({{"tournaments", {missing}}}), TournamentConfigs::Error);
    EXPECT_THROW(TournamentConfigs::parse({{"cities", nlohmann::json::array()}}),
                 TournamentConfigs::Error);
}

}  // namespace
