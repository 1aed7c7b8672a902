/*
 * Exercises the mission manager without any dialog: loading the table, counting reports, paying
 * claims, resetting, and reading back a stored set that may be damaged. Results are checked in
 * three places that must agree: the manager's missions, the player's money and the JSON saved
 * under KEY_MISSION. A second start() builds a new engine over the same data folder and so plays a
 * restart. It also sets the money back to kStartMoney, so balances are not compared across it.
 * Damage is played by writing the key directly and calling LoadData again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "account/UserData.h"
#include "economy/MissionFixture.h"

namespace {

using Level = Log::Level;

class MissionManagerTest : public MissionFixture {};

// The data folder is new, so no set is stored yet; the table must be both taken and saved before
// any report arrives.
TEST_F(MissionManagerTest, FirstStartTakesTheTableAndStoresIt) {
    start();
    ASSERT_EQ(manager().missions.Missions.size(), 2u);
    EXPECT_EQ(mission(101001).Targets.size(), 3u);
    EXPECT_EQ(stored()["Missions"][0]["Id"], 101001);
    EXPECT_EQ(stored()["Missions"][1]["Targets"][1]["Total"], 2.5);
    EXPECT_TRUE(log.has(Level::Debug, "Missions: 2"));
}

TEST_F(MissionManagerTest, ReportsAddTheirAmountsToTheFirstMissionOfTheId) {
    start();
    manager().OnMission(201003, 5);
    EXPECT_EQ(mission(201003).Progress, 5);
    // Two in one frame both count; the counter runs on past the last tier.
    manager().OnMission(101001, 30);
    // 30 + 40 = 70, past the last tier's 50, and each report adds to the counter instead of
    // replacing it.
    manager().OnMission(101001, 40);
    EXPECT_EQ(mission(101001).Progress, 70);
    EXPECT_EQ(stored()["Missions"][0]["Progress"], 70);
    // An id no mission has changes nothing, and the set is stored all the same.
    store().remove(MissionManager::KEY_MISSION);
    // The key was removed just before, so finding the set there again proves that this call wrote
    // it.
    manager().OnMission(999, 3);
    EXPECT_EQ(stored()["Missions"][0]["Progress"], 70);
    EXPECT_EQ(stored()["Missions"][1]["Progress"], 5);
}

TEST_F(MissionManagerTest, ClaimsPayEachTierOnceAndInOrder) {
    start();
    manager().OnMission(101001, 25);
    // A reference to the manager's own mission, so the marks set by later claims are visible
    // through it.
    const MissionModel& poker = mission(101001);
    EXPECT_TRUE(manager().OnClampMission(poker));
    EXPECT_EQ(money(), kStartMoney + 100);
    EXPECT_TRUE(manager().OnClampMission(poker));
    EXPECT_EQ(money(), kStartMoney + 350);
    EXPECT_TRUE(poker.Targets[0].Clamp && poker.Targets[1].Clamp);
    EXPECT_FALSE(poker.Targets[2].Clamp);
    EXPECT_EQ(stored()["Missions"][0]["Targets"][1]["Clamp"], true);
    // Progress stays: tiers are thresholds on one counter. The manager leaves the
    // progress check to the row, so the last tier can be claimed here too...
    EXPECT_EQ(poker.Progress, 25);
    EXPECT_TRUE(manager().OnClampMission(poker));
    // All three tiers are paid: 100 + 250 + 900 = 1250.
    EXPECT_EQ(money(), kStartMoney + 1250);
    // ...and then there is nothing left to claim.
    EXPECT_FALSE(manager().OnClampMission(poker));
    EXPECT_EQ(money(), kStartMoney + 1250);
    MissionModel unknown;
    unknown.Id = 42;
    EXPECT_FALSE(manager().OnClampMission(unknown));
    // Null means every tier is claimed. Otherwise the result points into the mission itself, not
    // at a copy, so it is good only as long as that mission's Targets stay as they are.
    EXPECT_EQ(MissionManager::GetMissionTargetNotClamp(mission(101001)), nullptr);
    EXPECT_EQ(MissionManager::GetMissionTargetNotClamp(mission(201003)),
              &mission(201003).Targets[0]);
}

TEST_F(MissionManagerTest, ResetPutsTheTableBackAndAMissingTableChangesNothing) {
    start();
    manager().OnMission(101001, 12);
    ASSERT_TRUE(manager().OnClampMission(mission(101001)));
    manager().ClearMission();
    EXPECT_EQ(mission(101001).Progress, 0);
    EXPECT_FALSE(mission(101001).Targets[0].Clamp);
    EXPECT_EQ(stored()["Missions"][0]["Targets"][0]["Clamp"], false);

    manager().OnMission(101001, 3);
    std::filesystem::remove(resources.path() / "Configs/Missions/Missions.json");
    // Deleting the file is not enough: a table read earlier could still be served from the cache.
    engine->resources().clearCache();
    manager().ClearMission();
    // With no table to go back to, the reset keeps the current progress of 3 instead of leaving an
    // empty set.
    EXPECT_EQ(mission(101001).Progress, 3);
    EXPECT_EQ(stored()["Missions"][0]["Progress"], 3);
}

// A claim killed after the save of its coins, before the set's own: the record's mark
// keeps the tier claimed at the next start, which pays the next tier, not this one again.
// A reset drops the marks with the claims.
TEST_F(MissionManagerTest, AClaimStoredOnlyWithItsCoinsIsNotPaidAgain) {
    start();
    manager().OnMission(101001, 25);
    const std::string unclaimed = store().getString(MissionManager::KEY_MISSION);
    ASSERT_TRUE(manager().OnClampMission(mission(101001)));
    // Putting back the text saved before the claim leaves the coins' record newer than the mission
    // set, which is the state such a kill leaves behind.
    store().setString(MissionManager::KEY_MISSION, unclaimed);

    start();
    // Read after the restart, because start() has just set the money again.
    std::int64_t before = money();
    ASSERT_TRUE(manager().OnClampMission(mission(101001)));
    // 250 is the second tier's gold; a payment of 100 would mean the first tier was paid twice.
    EXPECT_EQ(money(), before + 250);
    EXPECT_TRUE(mission(101001).Targets[0].Clamp);

    manager().ClearMission();
    EXPECT_TRUE(UserData::Instance()->ClaimedMissionTiers.empty());
    manager().OnMission(101001, 10);
    before = money();
    ASSERT_TRUE(manager().OnClampMission(mission(101001)));
    // The first tier pays its 100 again. A mark that outlived the reset would have skipped it.
    EXPECT_EQ(money(), before + 100);
}

TEST_F(MissionManagerTest, ProgressAndClaimsSurviveARestart) {
    start();
    // 21 reaches the tiers of 10 and 20 but only one is claimed, so the restart must also keep a
    // tier that is reached and still unclaimed.
    manager().OnMission(101001, 21);
    ASSERT_TRUE(manager().OnClampMission(mission(101001)));
    manager().OnMission(201003, 4);
    start();
    EXPECT_EQ(mission(101001).Progress, 21);
    EXPECT_TRUE(mission(101001).Targets[0].Clamp);
    EXPECT_FALSE(mission(101001).Targets[1].Clamp);
    EXPECT_EQ(mission(201003).Progress, 4);
}

// What a damaged store holds: the table takes over and the unreadable text is kept.
TEST_F(MissionManagerTest, AnUnreadableStoredSetIsKeptAsideAndTheTableUsed) {
    // The first text is cut off and does not parse; the other three are valid JSON of the wrong
    // shape: an array, an object without Missions and a bare string.
    for (const char* text : {"{\"Missions\": [", "[1, 2]", "{\"Progress\": 3}", "\"x\""}) {
        SCOPED_TRACE(text);
        start();
        store().setString(MissionManager::KEY_MISSION, text);
        // Drops the lines of the start and of earlier rounds, so that the count below covers this
        // load alone.
        log.clear();
        manager().LoadData();
        EXPECT_EQ(manager().missions.Missions.size(), 2u);
        EXPECT_EQ(mission(101001).Progress, 0);
        EXPECT_TRUE(log.contains(Level::Error, "the stored KEY_MISSION cannot be read"));
        EXPECT_EQ(stored()["Missions"].size(), 2u);
        int kept = 0;
        for (const auto& line : log.lines()) {
            const auto at = line.text.find(MissionManager::kCorruptKeyPrefix);
            if (line.level == Level::Error && at != std::string::npos) {
                // The key is known only from the log: it runs from the prefix to the next space,
                // or to the end of the line. The log message must therefore keep a space right
                // after the key.
                const std::string key = line.text.substr(at, line.text.find(' ', at) - at);
                EXPECT_EQ(store().getString(key), text);
                ++kept;
            }
        }
        EXPECT_EQ(kept, 1);
    }
}

TEST_F(MissionManagerTest, ADamagedMemberCostsOnlyItsOwnValue) {
    start();
    store().setString(MissionManager::KEY_MISSION, R"({"Missions": [
        {"Game": 101, "Id": 101001, "Description": "Play", "Progress": "many",
         "Targets": [{"Total": 10, "Gold": 5, "Clamp": true}, 7, {"Total": 20, "Gold": 6}]},
        "not a mission",
        {"Game": 201, "Id": 201003, "Description": "Spins", "Progress": 4, "Targets": {}}]})");
    manager().LoadData();
    // Three entries are stored and the string among them is dropped, so the third becomes the
    // second mission.
    ASSERT_EQ(manager().missions.Missions.size(), 2u);
    EXPECT_EQ(mission(101001).Progress, 0);
    // The bare 7 is skipped, which moves the tier worth 6 to index 1. Its absent Id and Clamp do
    // not cost it its place.
    ASSERT_EQ(mission(101001).Targets.size(), 2u);
    EXPECT_TRUE(mission(101001).Targets[0].Clamp);
    EXPECT_EQ(mission(101001).Targets[1].Gold, 6);
    EXPECT_EQ(mission(201003).Progress, 4);
    EXPECT_TRUE(mission(201003).Targets.empty());
    EXPECT_TRUE(log.contains(Level::Warning, "Missions[0].Progress"));
    // Warnings give the position in the stored array, not the index after bad entries are dropped.
    EXPECT_TRUE(log.contains(Level::Warning, "Missions[1] is a string"));
}

TEST_F(MissionManagerTest, TextThatIsNotUtf8IsStoredRepaired) {
    start();
    // The byte 0xff cannot occur in UTF-8. The save must replace it with U+FFFD, the bytes EF BF
    // BD, or the parse in stored() would fail.
    mission(101001).Description = "Play \xff hands";
    manager().OnMission(101001, 1);
    EXPECT_EQ(stored()["Missions"][0]["Description"], "Play \xEF\xBF\xBD hands");
    EXPECT_EQ(stored()["Missions"][0]["Progress"], 1);
}

}  // namespace
