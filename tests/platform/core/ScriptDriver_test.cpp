/*
 * Runs short scripts through ScriptDriver against a menu scene and checks what comes back: a
 * failure with a line number and a reason, or an empty optional. Where a script passes, its
 * effects are read from the engine's frame count, the journal that the probes write to and the
 * current scene. Some tests skip the script and call the driver's tap, click and shownText
 * directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "platform/core/CoreFixture.h"
#include "platform/core/SceneManager.h"
#include "platform/script/ScriptDriver.h"
#include "platform/ui/BuiltinComponents.h"
#include "platform/ui/Text.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class ScriptDriverTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        registerBuiltinComponents();
        // Over follows Under at the same position and so takes the presses there; Solo stands 600
        // units away, where nothing covers it.
        resources.write("Scenes/Menu.json", R"({"views": [{"name": "Menu", "size": [1280, 720],
          "children": [
            {"name": "Title", "components": [{"type": "Text", "text": "Hello"}]},
            {"name": "Hidden", "active": false},
            {"name": "Under", "position": [300, 0], "components": [{"type": "Probe", "tag": "under"}]},
            {"name": "Over", "position": [300, 0], "components": [{"type": "Probe", "tag": "over"}]},
            {"name": "Solo", "position": [-300, 0], "components": [{"type": "Probe", "tag": "solo"}]}
          ]}]})");
        resources.write("Scenes/Lobby.json", R"({"views": [{"name": "Lobby"}]})");
        engine->scenes().loadNow("Menu");
        driver = std::make_unique<ScriptDriver>(*engine);
    }
    void TearDown() override {
        // The driver was built on *engine, so it has to go before the base class destroys the
        // engine.
        driver.reset();
        EngineTest::TearDown();
    }

    std::optional<ScriptFailure> run(const std::string& script) {
        std::istringstream in(script);
        return driver->run(in);
    }

    std::unique_ptr<ScriptDriver> driver;
};

TEST_F(ScriptDriverTest, StopsAtTheFirstFailingLineAndSaysWhy) {
    struct Case {
        const char* script;
        int line;
        const char* reason;
    } cases[] = {
        {"expect-text Menu/Title Hello\nexpect-text Menu/Title Bye\nframes 1", 2,
         "Menu/Title shows \"Hello\", expected \"Bye\""},
        {"# a comment\n\nwait 0.1 # and another\nclick Menu/Nope", 4, "no view at Menu/Nope"},
        {"click Menu/Hidden", 1, "Menu/Hidden is not active"},
        {"click Menu/Under", 1, "Menu/Under is covered by Menu/Over"},
        {"expect-active Menu/Hidden", 1, "is not active"},
        {"expect-inactive Menu/Title", 1, "Menu/Title is active"},
        {"expect-text Menu/Solo x", 1, "Menu/Solo has no Text"},
        {"expect-quit", 1, "did not ask to quit"},
        {"expect-log nothing like this", 1, "no log line contains"},
        {"jump Menu", 1, "unknown command \"jump\""},
        {"wait soon", 1, "SECONDS is not a number: soon"},
        {"wait -1", 1, "must not be negative"},
        {"frames 1 2", 1, "unexpected \"2\" at the end"},
        {"drag Menu/Solo 10", 1, "missing DY"},
        {"key space", 1, "unknown key \"space\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        journal().clear();
        auto failure = run(c.script);
        // An ASSERT, because the checks below dereference the optional.
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->line, c.line);
        EXPECT_THAT(failure->reason, HasSubstr(c.reason));
        EXPECT_THAT(failure->message(), HasSubstr("line " + std::to_string(c.line) + ": "));
    }
    // A refused click reached nothing.
    EXPECT_THAT(journal(), ElementsAre());
}

TEST_F(ScriptDriverTest, CommandsActThroughTheEngineOnFixedFrames) {
    auto failure =
        run("wait 1.5\n"
            "click Menu/Solo\n"
            "click Menu/Over\n"
            "scene Lobby\n"
            "expect-log loading scene Lobby\n"
            "expect-active Lobby\n"
            "expect-inactive Menu\n");
    // The streamed message is evaluated only when the assertion fails, which is also the only time
    // that the optional holds a failure.
    ASSERT_FALSE(failure) << failure->message();
    // 90 frames of waiting, a press and a release frame per click, one for the scene.
    EXPECT_EQ(engine->frameCount(), 90u + 4u + 1u);
    EXPECT_THAT(journal(), ElementsAre("solo:down", "solo:up", "solo:click", "over:down", "over:up",
                                       "over:click"));
    EXPECT_EQ(engine->scenes().currentScene(), "Lobby");
}

TEST_F(ScriptDriverTest, AViewTheCallerHoldsIsClickedOrTappedAfterTheClickCommandsChecks) {
    View& solo = *engine->findView("Menu/Solo");
    // A tap presses and releases in one frame, a click a frame each.
    EXPECT_EQ(driver->tap(solo), std::nullopt);
    // The tap takes frame 1 and the click frames 2 and 3, yet both leave the same three journal
    // entries.
    EXPECT_EQ(engine->frameCount(), 1u);
    EXPECT_EQ(driver->click(solo), std::nullopt);
    EXPECT_EQ(engine->frameCount(), 3u);
    EXPECT_THAT(journal(), ElementsAre("solo:down", "solo:up", "solo:click", "solo:down", "solo:up",
                                       "solo:click"));

    journal().clear();
    struct Case {
        const char* path;
        const char* reason;
    } refused[] = {
        {"Menu/Under", "Menu/Under is covered by Menu/Over"},
        {"Menu/Hidden", "Menu/Hidden is not active"},
    };
    for (const Case& c : refused) {
        View& view = *engine->findView(c.path);
        // An accepted press would return an empty optional; value_or turns that into "", which
        // fails the substring check without reading an absent value.
        EXPECT_THAT(driver->tap(view).value_or(""), HasSubstr(c.reason));
        EXPECT_THAT(driver->click(view).value_or(""), HasSubstr(c.reason));
    }
    EXPECT_THAT(journal(), ElementsAre());
    // Still the three frames of the earlier tap and click: a refusal runs no frame.
    EXPECT_EQ(engine->frameCount(), 3u);
}

TEST_F(ScriptDriverTest, ShownTextIsTheTextWithoutItsMarkup) {
    View& label = *engine->findView("Menu/Title");
    Text& text = *label.getComponent<Text>();
    text.setRichText(true);
    text.setText("<b>Big</b> win");
    EXPECT_EQ(ScriptDriver::shownText(label), "Big win");
    // The expected text runs on past the space to the end of the line, and is compared with the
    // text after its tags are taken out.
    EXPECT_FALSE(run("expect-text Menu/Title Big win"));
    EXPECT_EQ(ScriptDriver::shownText(*engine->findView("Menu/Solo")), std::nullopt);
}

TEST_F(ScriptDriverTest, AnUnreadableFileFailsAtLineZero) {
    auto failure = driver->runFile((resources.path() / "missing.script").string());
    ASSERT_TRUE(failure.has_value());
    // Script lines count from 1, so 0 can only mean the file itself.
    EXPECT_EQ(failure->line, 0);
    EXPECT_THAT(failure->reason, HasSubstr("cannot read"));
}

}  // namespace
