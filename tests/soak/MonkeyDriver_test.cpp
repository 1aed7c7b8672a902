/*
 * Lets a seeded MonkeyDriver press at random on a small menu and checks what it reaches, how it
 * repeats and when it gives up. The fixture builds the buttons, counts their presses by name and
 * owns the ScriptDriver through which each monkey acts on the engine. A run returns nothing when
 * its time passes without trouble, or a failure carrying the reason, the time and the last
 * actions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/CoreFixture.h"
#include "platform/script/MonkeyDriver.h"
#include "platform/script/ScriptDriver.h"
#include "platform/ui/Button.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// A menu of two live buttons, one that is switched off and one hidden under another.
class MonkeyDriverTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        menu = addView("Menu");
        menu->setSize({1280, 720});
        for (const char* name : {"Play", "Locked", "Under", "Over"})
            presses[name] = 0;
        button("Play", {-300, 0}, menu);
        button("Locked", {300, 200}, menu)->setInteractable(false);
        // Under and Over share one position and size, and Over is added second, so it covers Under
        // completely and takes the presses meant for that spot.
        button("Under", {0, -200}, menu);
        button("Over", {0, -200}, menu);
        driver = std::make_unique<ScriptDriver>(*engine);
    }
    void TearDown() override {
        // The driver was built over the engine, so it goes before the base class tears down.
        driver.reset();
        EngineTest::TearDown();
    }

    Button* button(const std::string& name, Vec2 position, View* parent) {
        View* view = addView(name, parent);
        view->setLocalPosition(position);
        view->setSize({120, 60});
        auto* pressable = view->addComponent<Button>();
        pressable->addListener([this, name] { ++presses[name]; });
        return pressable;
    }

    // Each call makes a new monkey but keeps the engine, the menu and the press counts, so a
    // second run starts at a later engine time and adds to the same counters.
    std::vector<std::string> actionsOf(std::uint64_t seed, double seconds) {
        MonkeyDriver monkey(*engine, *driver, seed);
        EXPECT_FALSE(monkey.run(seconds));
        return {monkey.lastActions().begin(), monkey.lastActions().end()};
    }

    std::unique_ptr<ScriptDriver> driver;
    View* menu = nullptr;
    std::map<std::string, int> presses;
};

TEST_F(MonkeyDriverTest, PressesOnlyWhatAFingerCouldReachAndReplaysFromItsSeed) {
    const std::vector<std::string> first = actionsOf(5, 60);
    EXPECT_GT(presses["Play"], 0);
    EXPECT_GT(presses["Over"], 0);
    EXPECT_EQ(presses["Locked"], 0);
    EXPECT_EQ(presses["Under"], 0);
    for (const auto& action : first)
        EXPECT_THAT(action, Not(HasSubstr("did not take")));
    // The same seed must give the same actions even though the engine clock has moved on by a
    // minute; the next line shows that the seed really steers the choice.
    EXPECT_EQ(actionsOf(5, 60), first);
    EXPECT_NE(actionsOf(6, 60), first);
}

TEST_F(MonkeyDriverTest, ACheckThatComplainsEndsTheRunAtOnce) {
    MonkeyDriver monkey(*engine, *driver, 1);
    int frames = 0;
    // The check complains on its hundredth call. Since the run was given 600 s, an engine time
    // under 3 s shows that it stopped there instead of playing on.
    monkey.setCheck([&frames]() -> std::optional<std::string> {
        if (++frames == 100)
            return "the coins went astray";
        return std::nullopt;
    });
    auto failure = monkey.run(600);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->reason, "the coins went astray");
    EXPECT_LT(engine->time(), 3.0);
    EXPECT_FALSE(failure->lastActions.empty());
    EXPECT_THAT(failure->message(), HasSubstr("monkey seed 1 failed at"));
}

TEST_F(MonkeyDriverTest, AScreenWithNothingToPressIsStuck) {
    // Hiding the parent takes all four buttons away at once, leaving the monkey nothing to press.
    menu->setActive(false);
    MonkeyDriver monkey(*engine, *driver, 1);
    auto failure = monkey.run(600);
    ASSERT_TRUE(failure);
    EXPECT_THAT(failure->reason, HasSubstr("nothing to press for 10 s"));
    EXPECT_GE(failure->time, MonkeyDriver::kStuckSeconds);
    // The two spare seconds allow for the time between the limit passing and the monkey noticing
    // it.
    EXPECT_LT(failure->time, MonkeyDriver::kStuckSeconds + 2);
}

}  // namespace
