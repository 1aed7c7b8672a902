/*
 * Checks the growing jackpot of the slot machines: it rises with time, is saved under a key of its
 * own machine, and is picked up again when that machine is reopened. A second test feeds
 * unreadable saved values to the reading function directly, without opening a machine.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/core/SceneManager.h"
#include "platform/services/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "shell/frame/GameUtils.h"
#include "slots/machines/ISlotJackpot.h"
#include "slots/machines/SlotSceneFixture.h"

namespace {

class SlotJackpotTest : public SlotSceneTest {
  protected:
    ISlotJackpot& jackpot() { return *ISlotJackpot::Instance(); }
    std::string shownAmount() const { return textOf("Game_Slot_Ocean/TopBar/Jackpot/Amount"); }
};

TEST_F(SlotJackpotTest, GrowsEverySecondIsStoredAndContinuesWhenTheMachineIsReopened) {
    open("Game_Slot_Ocean");
    EXPECT_EQ(jackpot().key(), "Game_Slot_Ocean100000");
    EXPECT_EQ(shownAmount(), "100.000");
    advance(3.05);
    std::int64_t grown = jackpot().GetJackpot();
    // Growth is random within limits, so only a range can be checked: three steps fit into 3.05 s,
    // the extra 0.05 s making sure the third has happened.
    EXPECT_GE(grown, 100000 + 3 * ISlotJackpot::kGrowMin);
    EXPECT_LE(grown, 100000 + 3 * ISlotJackpot::kGrowMax);
    EXPECT_EQ(engine->store().getString(jackpot().key()), std::to_string(grown));

    open("Game_Slot_Ocean");
    EXPECT_EQ(jackpot().GetJackpot(), grown);
    EXPECT_EQ(shownAmount(), GameUtils::FormatMoneyDot(grown, "."));
    // The other machine keeps a jackpot of its own.
    open("Game_Slot_Fruit");
    EXPECT_EQ(jackpot().GetJackpot(), ISlotJackpot::DEFAULT_JACKPOT);
}

TEST_F(SlotJackpotTest, AStoredValueThatIsNotAnAmountStartsAgainFromTheDefault) {
    // Letters after digits, a negative number and a number beyond the 64-bit range are refused as
    // a whole; "12ab" must not be read as 12.
    for (const char* stored : {"12ab", "-5", "", "99999999999999999999"}) {
        startEngine();
        engine->store().setString("Game_Slot_Ocean100000", stored);
        EXPECT_EQ(ISlotJackpot::ReadStored(engine->store(), "Game_Slot_Ocean100000"),
                  ISlotJackpot::DEFAULT_JACKPOT)
            << stored;
    }
    EXPECT_TRUE(log.contains(Log::Level::Error, "is not an amount"));
}

}  // namespace
