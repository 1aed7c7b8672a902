/*
 * Checks the news ticker in two parts: the queue that decides which text comes next, and the strip
 * that moves it across the screen. Items enter the queue by priority or are simply appended, and
 * each getMessage call returns a text and moves the rotation on. When nothing is due, the default
 * text in the current language is returned. The clock is set by hand, so start and end times are
 * exact offsets from one fixed moment.
 */
#include <string>
#include <vector>

#include "platform/services/Clock.h"
#include "platform/ui/Text.h"
#include "shell/startup/LanguageManager.h"
#include "shell/startup/MessageRun.h"
#include "shell/startup/MessageRunManager.h"
#include "shell/startup/StartupFixture.h"

namespace {

using TextRunModel = MessageRunManager::TextRunModel;

constexpr int kNow = 1'800'000'000;
constexpr const char* kWelcome =
    "Welcome to the casino! Play poker, slots and mini games, and collect free coins every "
    "day. Good luck!";

// A queued item that is due now and runs for a day.
TextRunModel item(const std::string& content, int priority, int loop = 1) {
    TextRunModel model;
    model.content = content;
    model.startTime = kNow - 60;
    model.endTime = kNow + 86400;
    model.priority = priority;
    model.loop = loop;
    return model;
}

class MessageRunTest : public StartupTest {
  protected:
    // The clock is set as soon as the engine is up, because items are judged against it. The
    // languages are loaded before Init so that the default text can be found.
    MessageRunManager& manager() {
        startEngine();
        engine->clock().setNow(Clock::fileTimeFromUnixSeconds(kNow));
        LanguageManager::Instance()->LoadData();
        MessageRunManager* runs = MessageRunManager::Instance();
        runs->Init();
        return *runs;
    }
    static std::vector<std::string> contents(const MessageRunManager& runs) {
        std::vector<std::string> queued;
        for (const TextRunModel& model : runs.datas)
            queued.push_back(model.content);
        return queued;
    }
    // Each draw changes the queue's state, so a test's draws follow on from one another.
    static std::vector<std::string> next(MessageRunManager& runs, int count) {
        std::vector<std::string> shown;
        for (int i = 0; i < count; ++i)
            shown.push_back(runs.getMessage());
        return shown;
    }
};

TEST_F(MessageRunTest, EmptyQueueShowsTheDefaultTextInTheCurrentLanguage) {
    MessageRunManager& runs = manager();
    EXPECT_EQ(next(runs, 3), (std::vector<std::string>(3, kWelcome)));

    // The default text follows a language change without another Init.
    LanguageManager::Instance()->OnChangeLanguge(LANGUAGE::GER);
    EXPECT_EQ(runs.getMessage(),
              "Willkommen im Casino! Spiele Poker, Slots und Minispiele und hol dir jeden Tag "
              "Gratis-Münzen. Viel Glück!");
}

// Lower numbers come first. "five second" arrives before "three" but still ends up behind "five
// first", since an equal priority goes after those already there.
TEST_F(MessageRunTest, InsertionKeepsPriorityOrderAndArrivalWithinAPriority) {
    MessageRunManager& runs = manager();
    runs.AddTextRun(item("five first", 5));
    runs.AddTextRun(item("one", 1));
    runs.AddTextRun(item("five second", 5));
    runs.AddTextRun(item("zero", 0));
    runs.AddTextRun(item("three", 3));
    EXPECT_EQ(contents(runs),
              (std::vector<std::string>{"zero", "one", "three", "five first", "five second"}));
}

TEST_F(MessageRunTest, InsertionDropsExpiredItemsAndStoresUnlimitedLoops) {
    MessageRunManager& runs = manager();
    TextRunModel expired = item("old", 1);
    expired.endTime = kNow;  // now - endTime = 0 counts as expired
    runs.AddTextRun(expired);
    // A loop of 0 means no limit and is stored as kUnlimitedLoop. The count of 7 brought along is
    // reset, so an item starts unshown.
    TextRunModel endless = item("endless", 1, 0);
    endless.countLoop = 7;
    runs.AddTextRun(endless);
    ASSERT_EQ(contents(runs), (std::vector<std::string>{"endless"}));
    EXPECT_EQ(runs.datas[0].loop, MessageRunManager::kUnlimitedLoop);
    EXPECT_EQ(runs.datas[0].countLoop, 0);
}

TEST_F(MessageRunTest, AnItemShownItsLoopCountIsRequeuedBehindItsPriority) {
    MessageRunManager& runs = manager();
    runs.AddTextRun(item("A", 1, 2));
    runs.AddTextRun(item("B", 1));
    runs.AddTextRun(item("C", 2));
    // B and C go back to their places after each showing; A only after its second,
    // and then behind B, whose place it takes next.
    EXPECT_EQ(next(runs, 7), (std::vector<std::string>{"A", "B", "C", "A", "B", "C", "B"}));
    // Reaching the loop count moves an item but does not remove it: all three are still queued.
    EXPECT_EQ(contents(runs), (std::vector<std::string>{"B", "A", "C"}));
}

// The item that is not yet due stands first by priority and blocks the one behind it, although
// that one is due, so the default text shows meanwhile.
TEST_F(MessageRunTest, FutureItemHoldsTheRotationAndExpiredItemsLeave) {
    MessageRunManager& runs = manager();
    TextRunModel later = item("later", 1);
    later.startTime = kNow + 30;
    runs.AddTextRun(later);
    runs.AddTextRun(item("now", 2));
    EXPECT_EQ(next(runs, 2), (std::vector<std::string>{kWelcome, kWelcome}));

    // 31 seconds puts the clock just past the start at kNow + 30.
    engine->clock().advance(31);
    EXPECT_EQ(next(runs, 2), (std::vector<std::string>{"later", "now"}));

    // The clock is now at kNow + 86431, past both end times of kNow + 86400. A single call clears
    // both items and falls back to the default text.
    engine->clock().advance(86400);
    EXPECT_EQ(runs.getMessage(), kWelcome);
    EXPECT_TRUE(runs.datas.empty());
}

// AddMessage puts priority 9 ahead of 0 and takes an item that has already expired. The second
// draw reaches "stale", drops it and returns "last" again.
TEST_F(MessageRunTest, AppendedItemsSkipTheChecksButStillLeaveWhenExpired) {
    MessageRunManager& runs = manager();
    TextRunModel stale = item("stale", 0);
    stale.endTime = kNow - 1;
    runs.AddMessage(item("last", 9));
    runs.AddMessage(stale);
    EXPECT_EQ(contents(runs), (std::vector<std::string>{"last", "stale"}));
    EXPECT_EQ(next(runs, 2), (std::vector<std::string>{"last", "last"}));
    EXPECT_EQ(contents(runs), (std::vector<std::string>{"last"}));
}

TEST_F(MessageRunTest, StripDropsEachTextInThenScrollsItOutAndAsksForTheNext) {
    MessageRunManager& runs = manager();
    runs.AddTextRun(item("first news", 1));
    runs.AddTextRun(item("second, longer news", 2));
    auto strip = std::make_unique<View>("Strip");
    Text* text = strip->createChild("Message")->addComponent<Text>();
    MessageRun* ticker = strip->addComponent<MessageRun>();
    ticker->txtMessage = text;
    ticker->size = 1000;
    // The strip joins the scene after its text and size are set, so the ticker has both when it
    // starts.
    engine->sceneRoot().addChild(std::move(strip));
    View& label = text->view();

    struct Moment {
        double after;  // seconds since the last check
        std::string text;
        float x, y;
    };
    // The label starts with its left edge at the strip's centre (x = h, its half width)
    // and ends just past the strip's left edge, -(500 + h).
    const float h = label.size().x / 2;
    const float end = -(500 + h);
    // The waits add up. The text drops from 100 to 0 in the first 0.5 s, rests until 1 s, then
    // scrolls for 10 s, so the check at 6 s finds it halfway between h and end.
    const std::vector<Moment> moments = {
        {0.0, "first news", h, 100},
        {0.25, "first news", h, 50},
        {0.25, "first news", h, 0},
        {0.5, "first news", h, 0},
        {5.0, "first news", (h + end) / 2, 0},
    };
    for (const Moment& m : moments) {
        advance(m.after);
        EXPECT_EQ(text->text(), m.text) << m.after;
        EXPECT_NEAR(label.localPosition().x, m.x, 2) << m.after;
        EXPECT_NEAR(label.localPosition().y, m.y, 2) << m.after;
    }
    // The scroll ends 11 s after the start; a frame later the next text is dropping.
    advance(5.0 + 1.0 / 60);
    EXPECT_EQ(text->text(), "second, longer news");
    // The longer text makes a wider label, so its starting x is worked out anew from its own half
    // width.
    EXPECT_GT(label.size().x / 2, h);
    EXPECT_NEAR(label.localPosition().x, label.size().x / 2, 0.01);
    // The drop covers 100 in half a second, about 3.3 per frame, so a tolerance of 4 allows for
    // one frame of movement.
    EXPECT_NEAR(label.localPosition().y, 100, 4);
}

}  // namespace
