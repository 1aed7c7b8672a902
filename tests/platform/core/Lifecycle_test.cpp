/*
 * Checks which calls components get, and in what order, as their views go live, turn off and on
 * and are destroyed. Recorder components write each call to the shared journal under their tag;
 * Destroyer and Thrower upset a running frame by destroying views or throwing. Awake and enable
 * come at once when a view goes live, start waits for the next step, and disable and destroy again
 * come at once.
 */
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/CoreFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class LifecycleTest : public EngineTest {};

// The tag is set after addComponent returns, so notes made during that call lack it. Tests that
// read the journal therefore add to a view that is not active yet or clear the journal after
// set-up.
Recorder* addRecorder(View& view, const std::string& tag) {
    auto* recorder = view.addComponent<Recorder>();
    recorder->tag = tag;
    return recorder;
}

// Destroys a view (maybe its own) on its first update.
class Destroyer : public Behaviour {
  public:
    Ref<View> victim;

  protected:
    void update(float) override {
        // The Ref reads null after the first destroy, so later frames do nothing. If the victim is
        // its own view, the call runs inside this component's own update.
        if (victim)
            victim->destroy();
    }
};

class Thrower : public Behaviour {
  public:
    // Must be set before the view goes live, because awake runs at that moment.
    bool inAwake = false;

  protected:
    void awake() override {
        if (inAwake)
            throw std::runtime_error("awake broke");
    }
    void update(float) override { throw std::runtime_error("update broke"); }
};

}  // namespace

TEST_F(LifecycleTest, RunsCreatedEnabledFirstFrameUpdateDisabledDestroyedInOrder) {
    // Made on a view that is not live yet: nothing runs until it joins the scene.
    auto detached = std::make_unique<View>("A");
    addRecorder(*detached, "a");
    EXPECT_THAT(journal(), IsEmpty());

    View* view = scene().addChild(std::move(detached));
    EXPECT_THAT(journal(), ElementsAre("a:awake", "a:enable"));

    // The first step brings start and then update, the second update alone.
    step(2);
    view->setActive(false);
    step();  // inactive: no update
    // The view is already off, so destroying it adds no second disable.
    view->destroy();
    EXPECT_THAT(journal(), ElementsAre("a:awake", "a:enable", "a:start", "a:update", "a:update",
                                       "a:disable", "a:destroy"));
}

TEST_F(LifecycleTest, ChildrenFollowTheirParentOffAndOnWithoutRunningAwakeAgain) {
    View* parent = addView("Parent");
    View* child = addView("Child", parent);
    View* hidden = addView("Hidden", parent);
    hidden->setActive(false);
    addRecorder(*parent, "p");
    addRecorder(*child, "c");
    addRecorder(*hidden, "h");  // never active, so never awake
    step();
    journal().clear();

    parent->setActive(false);
    // Seen without a step, parent before child; "h" was off already and gets nothing.
    EXPECT_THAT(journal(), ElementsAre("p:disable", "c:disable"));
    journal().clear();
    step();
    EXPECT_THAT(journal(), IsEmpty());

    parent->setActive(true);
    step();
    // Coming back brings enable and update, but no second start either.
    EXPECT_THAT(journal(), ElementsAre("p:enable", "c:enable", "p:update", "c:update"));

    journal().clear();
    hidden->setActive(true);
    step();
    // Awake and enable come from setActive itself; start waits for the view's turn in the frame,
    // after "p" and "c" have updated.
    EXPECT_THAT(journal(),
                ElementsAre("h:awake", "h:enable", "p:update", "c:update", "h:start", "h:update"));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdatesButItsViewStaysActive) {
    View* view = addView("V");
    Recorder* first = addRecorder(*view, "a");
    Recorder* second = addRecorder(*view, "b");
    step();
    first->setEnabled(false);
    step();
    EXPECT_EQ(first->updates, 1);
    EXPECT_EQ(second->updates, 2);
    EXPECT_TRUE(view->activeInHierarchy());
}

TEST_F(LifecycleTest, RefReadsNullOnceItsObjectIsDestroyed) {
    View* view = addView("V");
    Ref<View> viewRef(view);
    Ref<Recorder> componentRef(addRecorder(*view, "a"));
    Ref<View> childRef(addView("Child", view));

    view->destroy();
    // The refs clear before any step, including those to the view's component and child.
    EXPECT_FALSE(viewRef);
    EXPECT_FALSE(componentRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(engine->findView("V"), nullptr);
    step();  // memory goes here; the refs stay null
    EXPECT_EQ(viewRef.get(), nullptr);
    EXPECT_EQ(componentRef.get(), nullptr);
}

TEST_F(LifecycleTest, DestroyingViewsDuringUpdatesIsSafe) {
    // The first updater destroys a later view, the second destroys itself: the later
    // view's component must not be updated, and nothing touches freed memory.
    View* killer = addView("Killer");
    View* suicidal = addView("Suicidal");
    View* victim = addView("Victim");
    killer->addComponent<Destroyer>()->victim = victim;
    suicidal->addComponent<Destroyer>()->victim = suicidal;
    Recorder* victimRecorder = addRecorder(*victim, "v");
    Ref<Recorder> victimRef(victimRecorder);
    journal().clear();

    step();
    EXPECT_FALSE(victimRef);
    // No start or update is noted, so the victim was skipped in the very frame that destroyed it.
    EXPECT_THAT(journal(), ElementsAre("v:disable", "v:destroy"));
    // Killer alone is left, as Suicidal has removed itself too.
    EXPECT_EQ(scene().childCount(), 1u);
    step(2);
}

TEST_F(LifecycleTest, FailuresInLifecycleCallsAreLoggedAndTheFrameGoesOn) {
    View* failing = addView("Failing");
    failing->addComponent<Thrower>();
    Recorder* after = addRecorder(*addView("After"), "after");

    auto detached = std::make_unique<View>("BadAwake");
    // Set while the view is detached, so the throw happens inside addChild.
    detached->addComponent<Thrower>()->inAwake = true;
    Recorder* sibling = addRecorder(*detached, "sibling");
    scene().addChild(std::move(detached));

    step(2);
    EXPECT_EQ(after->updates, 2);
    // It shares a view with the component whose awake threw, yet misses neither update.
    EXPECT_EQ(sibling->updates, 2);
    EXPECT_TRUE(errorMentions({"update broke", "Failing"}));
    EXPECT_TRUE(errorMentions({"awake broke", "BadAwake"}));
}

TEST_F(LifecycleTest, EngineShutdownDisablesAndDestroysEverything) {
    addRecorder(*addView("Scene"), "s");
    View* kept = addView("Kept");
    addRecorder(*kept, "k");
    engine->keep(*kept);
    journal().clear();

    engine.reset();
    // The scene goes before the kept objects, and each component is disabled before it is
    // destroyed.
    EXPECT_THAT(journal(), ElementsAre("s:disable", "s:destroy", "k:disable", "k:destroy"));
    EXPECT_FALSE(Engine::hasCurrent());
}
