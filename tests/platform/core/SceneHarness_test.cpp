/*
 * Checks the harness that drives engine scenes in tests: how seconds become frames, what refused
 * presses report and how texts are read. The menu scene puts two probes at one position, so that
 * the later one covers the earlier. Probes write to the shared journal, which shows whether a
 * press arrived.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/core/CoreFixture.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/BuiltinComponents.h"

namespace {

class SceneHarnessTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        registerBuiltinComponents();
        resources.write("Scenes/Menu.json", R"({"views": [{"name": "Menu", "size": [1280, 720],
          "children": [
            {"name": "Title", "components": [{"type": "Text", "text": "Hello"}]},
            {"name": "Under", "position": [300, 0], "components": [{"type": "Probe", "tag": "under"}]},
            {"name": "Over", "position": [300, 0], "components": [{"type": "Probe", "tag": "over"}]}
          ]}]})");
        engine->scenes().loadNow("Menu");
    }
};

// 1.5 s is 90 frames at 60 a second and 0.3 s is 18 more, giving 108; 0.001 s still costs one
// whole frame.
TEST_F(SceneHarnessTest, AdvancesInWholeFramesAsTheScriptsWaitDoes) {
    harness.advance(1.5);
    EXPECT_EQ(engine->frameCount(), 90u);
    harness.advance(0.3);
    EXPECT_EQ(engine->frameCount(), 108u);
    harness.advance(0.001);
    EXPECT_EQ(engine->frameCount(), 109u);
}

TEST_F(SceneHarnessTest, APressThatCannotLandFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(harness.click("Menu/Nope"), "no view at Menu/Nope");
    EXPECT_NONFATAL_FAILURE(harness.tap("Menu/Under"), "Menu/Under is covered by Menu/Over");
    EXPECT_THAT(journal(), ::testing::ElementsAre());
    harness.tap("Menu/Over");
    EXPECT_THAT(journal(), ::testing::ElementsAre("over:down", "over:up", "over:click"));
}

TEST_F(SceneHarnessTest, ReadsTextsAndNamesThePathWithoutOne) {
    EXPECT_EQ(harness.textOf("Menu/Title"), "Hello");
    EXPECT_EQ(harness.textOf("Menu/Over"), "<no text at Menu/Over>");
    EXPECT_TRUE(harness.isActive("Menu/Title"));
    EXPECT_FALSE(harness.isActive("Menu/Nope"));
}

TEST_F(SceneHarnessTest, DrivesTheEngineThatIsRunningNow) {
    harness.step(5);
    EngineConfig config;
    config.resourceDir = resources.path().string();
    // The harness took the fixture's pointer before SetUp had filled it, so it must follow the
    // pointer to whichever engine is there now. The new engine counts from zero: one step gives 1,
    // not 6.
    engine = std::make_unique<Engine>(std::move(config));
    engine->scenes().loadNow("Menu");
    harness.step();
    EXPECT_EQ(engine->frameCount(), 1u);
    EXPECT_EQ(harness.textOf("Menu/Title"), "Hello");
}

}  // namespace
