/*
 * Checks tweens from creation to completion, kill or loss of their target. A tween is created on
 * the manager, configured by chained calls, and then does its work only as advance feeds it time.
 * The tests move that clock by hand through run and compare the view's properties, the callback
 * counts and the manager's bookkeeping at chosen moments. Linear easing is set where an
 * intermediate value has to be worked out by hand.
 */
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/TweenManager.h"
#include "platform/core/View.h"
#include "platform/services/LogCapture.h"
#include "platform/ui/Image.h"

namespace {

// Tweens on plain views, no engine needed: the manager is stepped by hand.
class TweenTest : public ::testing::Test {
  protected:
    void SetUp() override { view = root.createChild("Panel"); }
    // Destroyed views are released by a static call, so this is done after each test to leave none
    // waiting for the next one.
    void TearDown() override { View::releaseDestroyed(); }

    // Advances in frames of dt until `seconds` have passed (the last frame may be short).
    void run(double seconds, float dt = 1.0f / 60.0f) {
        // The small tolerance absorbs rounding left by the repeated subtraction, which could
        // otherwise add a tiny extra frame.
        while (seconds > 1e-9) {
            float step = static_cast<float>(std::min<double>(dt, seconds));
            tweens.advance(step);
            // Subtracts the float actually passed on, so the remaining time matches what the
            // manager was given.
            seconds -= step;
        }
    }

    TweenManager tweens;
    View root{"Root"};
    View* view = nullptr;
};

TEST_F(TweenTest, WaitsForTheDelayThenStartsFromTheValueAtThatMoment) {
    int started = 0, completed = 0;
    view->setLocalScale({0, 0});
    tweens.scaleTo(view, 1.0f, 0.2f)
        .ease(Ease::Linear)
        .delay(0.5f)
        .onStart([&] { ++started; })
        .onComplete([&] { ++completed; });

    run(0.25);
    EXPECT_EQ(view->localScale(), (Vec2{0, 0}));
    view->setLocalScale({0.5f, 0.5f});  // changed during the delay: the tween starts here
    run(0.25);
    // The delay is just used up: the tween has started but has hardly moved from 0.5.
    EXPECT_EQ(started, 1);
    EXPECT_NEAR(view->localScale().x, 0.5f, 1e-4);

    run(0.1);
    // Half of the 0.2 seconds has passed, so x is halfway from 0.5 to 1. Had the start been taken
    // at creation, it would be 0.5.
    EXPECT_NEAR(view->localScale().x, 0.75f, 1e-4);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(tweens.isTweening(view));

    run(0.1);
    // Compared exactly: the last step must land on the target itself, not on a rounded
    // interpolation.
    EXPECT_EQ(view->localScale(), (Vec2{1, 1}));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tweens.isTweening(view));
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, TimeLeftOverFromTheDelayCountsTowardsTheTween) {
    tweens.moveXTo(view, 100, 1.0f).ease(Ease::Linear).delay(0.1f);
    tweens.advance(0.35f);
    // One step of 0.35 covers the 0.1 delay and leaves 0.25 of a second, a quarter of the way to
    // 100.
    EXPECT_NEAR(view->localPosition().x, 25.0f, 1e-3);
}

TEST_F(TweenTest, EachPropertyReachesItsTargetAndLeavesTheOtherAxisAlone) {
    View* other = root.createChild("Other");
    auto* image = other->addComponent<Image>();
    image->setFillAmount(0);
    view->setLocalPosition({5, 7});
    view->setLocalScale({2, 3});
    // Four tweens run on one view at the same time, so starting one must not stop those of other
    // properties.
    tweens.moveYTo(view, 40, 0.3f);
    tweens.scaleXTo(view, 0.5f, 0.3f);
    tweens.rotateTo(view, 90, 0.3f);
    tweens.fadeTo(view, 0.25f, 0.3f);
    tweens.fillTo(image, 0.8f, 0.3f);
    tweens.moveTo(other, {10, -10}, 0.3f);
    tweens.scaleTo(other, {1.5f, 0.5f}, 0.3f);
    run(0.3);
    // Only y was tweened, so x keeps its 5; likewise the y scale below keeps its 3.
    EXPECT_EQ(view->localPosition(), (Vec2{5, 40}));
    EXPECT_EQ(view->localScale(), (Vec2{0.5f, 3}));
    EXPECT_EQ(view->rotation(), 90);
    EXPECT_EQ(view->alpha(), 0.25f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.8f);
    EXPECT_EQ(other->localPosition(), (Vec2{10, -10}));
    EXPECT_EQ(other->localScale(), (Vec2{1.5f, 0.5f}));
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    tweens.moveXTo(view, 100, 1.0f);
    run(0.5);
    // OutQuad at half time gives 1 - 0.5 x 0.5 = 0.75; a linear tween would be at 50.
    EXPECT_NEAR(view->localPosition().x, 75.0f, 1e-3);
}

TEST_F(TweenTest, YoyoGoesThereAndBackOncePerPairOfLoops) {
    int completed = 0;
    // Each loop is one leg of 0.3 seconds, so the two loops take 0.6 in total and end back at the
    // starting scale.
    tweens.scaleTo(view, 1.3f, 0.3f).ease(Ease::Linear).loops(2, LoopType::Yoyo).onComplete([&] {
        ++completed;
    });
    run(0.15);
    EXPECT_NEAR(view->localScale().x, 1.15f, 1e-3);
    run(0.15);
    EXPECT_NEAR(view->localScale().x, 1.3f, 1e-3);
    run(0.15);
    EXPECT_NEAR(view->localScale().x, 1.15f, 1e-3);
    // Reaching the far end finishes a loop, not the tween, so the callback has to wait for the way
    // back.
    EXPECT_EQ(completed, 0);
    run(0.15);
    EXPECT_EQ(view->localScale(), (Vec2{1, 1}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tweens.isTweening(view));
}

TEST_F(TweenTest, RestartLoopsJumpBackToTheStartEachCycle) {
    int completed = 0;
    tweens.moveXTo(view, 30, 1.0f).ease(Ease::Linear).loops(3, LoopType::Restart).onComplete([&] {
        ++completed;
    });
    run(1.25);
    // 1.25 seconds is a quarter into the second cycle: 30 x 0.25 = 7.5. One second later the third
    // cycle stands at the same point.
    EXPECT_NEAR(view->localPosition().x, 7.5f, 1e-3);
    run(1.0);
    EXPECT_NEAR(view->localPosition().x, 7.5f, 1e-3);
    EXPECT_EQ(completed, 0);
    run(0.75);
    // After the last cycle the value stays at the target instead of jumping back.
    EXPECT_EQ(view->localPosition().x, 30);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, EndlessLoopRunsUntilKilledAndNeverCompletes) {
    int completed = 0;
    Ref<Tween> spin = tweens.rotateTo(view, 360, 0.5f).ease(Ease::Linear).loops(-1).onComplete([&] {
        ++completed;
    });
    run(10.25);
    EXPECT_TRUE(spin);
    // 10.25 seconds are 20.5 turns of half a second, so the view is half a turn round. The
    // tolerance covers rounding over several hundred frames.
    EXPECT_NEAR(view->rotation(), 180, 0.5);
    spin->kill();
    float stopped = view->rotation();
    // Shows that nothing moves any more, and gives the manager a chance to sweep out the killed
    // tween, which the checks on the handle and the count rely on.
    run(1.0);
    EXPECT_EQ(view->rotation(), stopped);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(spin);  // gone once the manager swept it
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, KillByTagStopsOnlyThatTag) {
    View* other = root.createChild("Other");
    int symbolA = 0, symbolB = 0;
    // The tag is the variable's address; its value is not used. Two tweens share this tag, so one
    // killTag call has to stop both.
    tweens.scaleTo(view, 2.0f, 1.0f).tag(&symbolA);
    tweens.moveXTo(view, 50, 1.0f).tag(&symbolA);
    tweens.scaleTo(other, 2.0f, 1.0f).ease(Ease::Linear).tag(&symbolB);
    tweens.moveXTo(other, 50, 1.0f).tag(7);
    run(0.5);
    Vec2 frozen = view->localScale();

    EXPECT_EQ(tweens.killTag(&symbolA), 2);
    EXPECT_FALSE(tweens.isTweeningTag(&symbolA));
    EXPECT_TRUE(tweens.isTweeningTag(&symbolB));
    EXPECT_TRUE(tweens.isTweeningTag(7));
    // An object's address and a number are different tags, even with equal bits.
    EXPECT_FALSE(tweens.isTweeningTag(reinterpret_cast<std::uintptr_t>(&symbolB)));
    run(0.5);
    EXPECT_EQ(view->localScale(), frozen);
    // The tween with the other tag ran its full second undisturbed.
    EXPECT_EQ(other->localScale(), (Vec2{2, 2}));
    EXPECT_EQ(tweens.killTag(TweenTag{}), 0);
}

TEST_F(TweenTest, KillByTargetStopsOrCompletesThatViewsTweens) {
    View* other = root.createChild("Other");
    int completed = 0;
    tweens.scaleTo(view, 2.0f, 1.0f).onComplete([&] { ++completed; });
    // Still waiting in its delay when the kill comes at 0.25 seconds.
    tweens.moveTo(view, {100, 100}, 1.0f).delay(0.5f).onComplete([&] { ++completed; });
    tweens.scaleTo(other, 2.0f, 1.0f);
    run(0.25);

    // With true, each tween jumps to its end value and calls its completion, including the one
    // that has not started.
    EXPECT_EQ(tweens.killTarget(view, true), 2);
    EXPECT_EQ(view->localScale(), (Vec2{2, 2}));
    EXPECT_EQ(view->localPosition(), (Vec2{100, 100}));
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(tweens.isTweening(view));
    EXPECT_TRUE(tweens.isTweening(other));

    tweens.scaleTo(view, 5.0f, 1.0f).onComplete([&] { ++completed; });
    run(0.1);
    // Without the flag the view stays where it is and the completion is not called, so the count
    // below remains 2.
    EXPECT_EQ(tweens.killTarget(view), 1);
    run(1.0);
    EXPECT_LT(view->localScale().x, 5.0f);
    EXPECT_EQ(completed, 2);
}

TEST_F(TweenTest, ShakeStaysWithinStrengthFadesAndEndsExactlyAtTheBaseScale) {
    view->setLocalScale({1.2f, 0.8f});
    tweens.shakeScale(view, 1.5f, 0.2f, 10, 90, true);
    float largestEarly = 0, largestLate = 0;
    double elapsed = 0;
    while (tweens.isTweening(view)) {
        tweens.advance(1.0f / 60.0f);
        elapsed += 1.0 / 60.0;
        // The shake moves around the scale the view had when it began, so the distance is measured
        // from there on both axes.
        Vec2 offset = view->localScale() - Vec2{1.2f, 0.8f};
        float away = std::max(std::abs(offset.x), std::abs(offset.y));
        EXPECT_LE(away, 0.2f + 1e-5f);
        // Compares the first half second with the time after one second; the stretch between is
        // left out so that fading shows clearly.
        if (elapsed < 0.5)
            largestEarly = std::max(largestEarly, away);
        else if (elapsed > 1.0)
            largestLate = std::max(largestLate, away);
        // Ends the loop if the shake never finishes.
        ASSERT_LT(elapsed, 2.0);
    }
    // The end is noticed only at a frame boundary, so it may be one frame off.
    EXPECT_NEAR(elapsed, 1.5, 1.0 / 60.0);
    EXPECT_GT(largestEarly, 0.1f);
    EXPECT_LT(largestLate, largestEarly);
    EXPECT_EQ(view->localScale(), (Vec2{1.2f, 0.8f}));
}

TEST_F(TweenTest, TweenOfADestroyedViewIsDroppedWithoutItsCallback) {
    int completed = 0;
    auto* image = view->addComponent<Image>();
    tweens.scaleTo(view, 2.0f, 1.0f).onComplete([&] { ++completed; });
    tweens.fillTo(image, 0.0f, 1.0f).onComplete([&] { ++completed; });
    // A value tween has only a setter, so the view is passed as the last argument to tie the tween
    // to its lifetime. The three tweens depend on the view directly, through a component and
    // through this link.
    tweens
        .value(
            0, 1, 1.0f, [](float) {}, view)
        .onComplete([&] { ++completed; });
    run(0.2);
    view->destroy();
    View::releaseDestroyed();  // the memory is gone, not only the view
    // Long enough for all three to have completed, had they survived.
    run(2.0);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweensWhileTheyRun) {
    View* other = root.createChild("Other");
    std::vector<std::string> events;
    // Flip: shrink the width, then grow it back from the completion.
    tweens.scaleXTo(view, 0, 0.1f).onComplete([&] {
        // Runs inside advance, so the manager's set of tweens grows and loses an entry while it is
        // being worked through.
        events.push_back("half");
        tweens.scaleXTo(view, 1, 0.1f).onComplete([&] { events.push_back("flipped"); });
        tweens.killTarget(other);
    });
    tweens.moveXTo(other, 100, 1.0f);
    // A tween that kills itself as it starts never moves its view.
    Ref<Tween> self;
    // The callback captures self by reference and runs only when the manager advances, by which
    // time the assignment is done.
    self = tweens.moveYTo(other, 50, 0.5f).onStart([&] { self->kill(); });
    run(0.5);
    EXPECT_EQ(events, (std::vector<std::string>{"half", "flipped"}));
    EXPECT_EQ(view->localScale().x, 1);
    // The kill came after about 0.1 of its one second, so it stopped well short of 100.
    EXPECT_LT(other->localPosition().x, 100);
    EXPECT_EQ(other->localPosition().y, 0);
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndTheOthersGoOn) {
    LogCapture log;
    int completed = 0;
    // Both tweens end in the same frame, so the exception must not keep the second completion from
    // running.
    tweens.scaleTo(view, 2.0f, 0.1f).onComplete([] { throw std::runtime_error("boom"); });
    tweens.moveXTo(view, 10, 0.1f).onComplete([&] { ++completed; });
    EXPECT_NO_THROW(run(0.2));
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(log.contains(Log::Level::Error, "boom"));
}

TEST_F(TweenTest, ValueTweenFeedsItsSetterAndZeroDurationCompletesAtOnce) {
    std::vector<float> seen;
    tweens.value(10, 20, 1.0f, [&](float v) { seen.push_back(v); }).ease(Ease::Linear);
    run(1.0, 0.25f);
    // The setter gets one value per frame, after the time has moved on, so the starting 10 is not
    // among them. Quarter-second frames are exact in binary, which allows an exact comparison.
    EXPECT_EQ(seen, (std::vector<float>{12.5f, 15, 17.5f, 20}));

    int completed = 0;
    tweens.moveXTo(view, 42, 0).onComplete([&] { ++completed; });
    // Any step will do: with no duration the tween reaches its target and completes in the first
    // advance.
    tweens.advance(0.001f);
    EXPECT_EQ(view->localPosition().x, 42);
    EXPECT_EQ(completed, 1);
}

}  // namespace
