/*
 * Checks how the engine's scene manager swaps the current scene. The fixture writes two small
 * scenes as JSON, First with two root views and Second with one; the tests load them at once with
 * loadNow, or ask with loadScene and then step a frame. Recorder components write lifecycle events
 * to the shared journal, whose order shows when the old scene goes and the new one comes. Failed
 * loads are read from the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/CoreFixture.h"
#include "platform/core/SceneManager.h"

using ::testing::ElementsAre;

namespace {

// Asks for a scene change from its update and notes what it sees afterwards.
class SceneSwitcher : public Behaviour {
  public:
    std::string next;

  protected:
    void update(float) override {
        if (next.empty())
            return;
        Engine::current().scenes().loadScene(next);
        note("switcher", "asked, still in " + Engine::current().scenes().currentScene());
        // A kept switcher outlives the change, so without this it would ask for the same scene
        // again in each later update.
        next.clear();
    }
};

class SceneTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Manager's Holder points at /Canvas/Popup, a view under the other root, so its target can
        // be bound only across roots.
        resources.write("Scenes/First.json", R"({"views": [
            {"name": "Canvas", "children": [{"name": "Popup"}]},
            {"name": "Manager", "components": [
              {"type": "Recorder", "tag": "first"},
              {"type": "Holder", "target": "/Canvas/Popup"}]}
          ]})");
        resources.write("Scenes/Second.json", R"({"views": [
            {"name": "Lobby", "components": [{"type": "Recorder", "tag": "second"}]}]})");
    }
};

}  // namespace

TEST_F(SceneTest, BuildsEveryRootAndBindsAcrossRoots) {
    engine->scenes().loadNow("First");
    EXPECT_EQ(engine->scenes().currentScene(), "First");
    ASSERT_EQ(scene().childCount(), 2u);
    auto* holder = engine->findView("Manager")->getComponent<Holder>();
    EXPECT_EQ(holder->target.get(), engine->findView("Canvas/Popup"));
    EXPECT_EQ(errorCount(), 0);
}

TEST_F(SceneTest, AChangeAskedForInAnUpdateHappensAfterTheUpdatesAndKeepsKeptObjects) {
    engine->scenes().loadNow("First");
    Ref<View> canvas(engine->findView("Canvas"));
    View* kept = addView("Kept");
    kept->addComponent<SceneSwitcher>()->next = "Second";
    engine->keep(*kept);
    // loadNow has already run the recorder's awake and enable; clearing them makes the list below
    // hold just the stepped frame.
    journal().clear();

    step();
    EXPECT_THAT(journal(),
                ElementsAre("first:start", "first:update", "switcher:asked, still in First",
                            "first:disable", "first:destroy", "second:awake", "second:enable"));
    EXPECT_EQ(engine->scenes().currentScene(), "Second");
    EXPECT_FALSE(canvas);
    EXPECT_NE(engine->findView("Lobby"), nullptr);
    EXPECT_NE(engine->findView("Kept"), nullptr);
    EXPECT_EQ(engine->findView("Kept")->parent(), &engine->keptRoot());
}

TEST_F(SceneTest, TheLastRequestOfAFrameWins) {
    engine->scenes().loadScene("First");
    engine->scenes().loadScene("Second");
    step();
    EXPECT_EQ(engine->scenes().currentScene(), "Second");
    EXPECT_EQ(engine->findView("Canvas"), nullptr);
}

TEST_F(SceneTest, AMissingOrMalformedSceneLeavesAnEmptySceneAndTheEngineGoesOn) {
    // Torn stops in the middle of its array and does not parse; Shapeless parses, but is an array
    // instead of an object with views.
    resources.write("Scenes/Torn.json", R"({"views": [{"name": "A"},)");
    resources.write("Scenes/Shapeless.json", R"([{"name": "A"}])");
    struct Case {
        const char* name;
        const char* why;
    };
    for (Case c : {Case{"Absent", "not found"}, Case{"Torn", "malformed JSON"},
                   Case{"Shapeless", "expected {\"views\""}}) {
        engine->scenes().loadNow("First");
        log.clear();
        engine->scenes().loadScene(c.name);
        step();
        // The failed scene still becomes the current one by name, and First's views are gone.
        EXPECT_EQ(engine->scenes().currentScene(), c.name);
        EXPECT_EQ(scene().childCount(), 0u) << c.name;
        EXPECT_TRUE(errorMentions({std::string("Scenes/") + c.name, c.why})) << c.name;
        step(2);
    }
}
