#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "economy/MissionEvents.h"
#include "economy/MissionFixture.h"
#include "shell/frame/FrameGameHost.h"

namespace {

// The ids the games counted under before they reported events instead.
TEST(MissionEvents, EachGameEventCountsForTheMissionItAlwaysHas) {
    const std::pair<GameEvent, int> cases[] = {
        {GameEvent::PokerHandDealt, 101001},   {GameEvent::PokerHandWon, 101002},
        {GameEvent::SlotSpin, 201001},         {GameEvent::SlotWinShown, 201002},
        {GameEvent::SlotFreeSpinsWon, 201003}, {GameEvent::SlotJackpot, 201004},
        {GameEvent::WheelSpin, 301001},
    };
    for (const auto& [event, id] : cases)
        EXPECT_EQ(MissionEvents::MissionIdOf(event), std::optional<int>(id))
            << static_cast<int>(event);
}

class MissionEventsTest : public MissionFixture {};

TEST_F(MissionEventsTest, AnEventReportedToTheFramesHostAddsItsAmountAndIsStored) {
    start();
    GameHost& host = FrameGameHost::instance();
    host.report(GameEvent::SlotFreeSpinsWon, 4);
    host.report(GameEvent::PokerHandDealt);
    host.report(GameEvent::PokerHandDealt);
    EXPECT_EQ(mission(201003).Progress, 4);
    EXPECT_EQ(mission(101001).Progress, 2);
    EXPECT_EQ(stored()["Missions"][0]["Progress"], 2);
    EXPECT_EQ(stored()["Missions"][1]["Progress"], 4);
    // An event no mission of the table counts changes nothing, and the set is stored
    // all the same, as a report of any id always was.
    store().remove(MissionManager::KEY_MISSION);
    host.report(GameEvent::WheelSpin);
    EXPECT_EQ(stored()["Missions"][0]["Progress"], 2);
}

}  // namespace
