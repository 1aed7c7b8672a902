/*
 * Checks coroutine sequences: when each kind of wait resumes, how nesting and exceptions pass
 * through, and what ends a sequence early. A Runner behaviour owns the sequences and counts frames
 * in its update. The sequences write that count to the shared journal, so an entry such as end:1
 * tells the frame in which a resume happened. The tests start a sequence, which runs at once to
 * its first wait, then step the engine and compare the journal.
 */
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/CoreFixture.h"

using ::testing::ElementsAre;

namespace {

// Starts the sequences under test and counts frames through its updates.
class Runner : public Behaviour {
  public:
    int frame = 0;

  protected:
    void update(float) override { ++frame; }
};

class SequenceTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        runner = addView("Runner")->addComponent<Runner>();
    }
    std::string at() const { return std::to_string(runner->frame); }

    Runner* runner = nullptr;
};

// The tag is taken by value so that the coroutine keeps its own copy; a reference to the caller's
// string could dangle once the sequence has suspended.
Sequence waitThenNote(Runner* runner, double seconds, std::string tag) {
    co_await Wait{seconds};
    note(tag, std::to_string(runner->frame));
}

Sequence stepping(Runner* runner) {
    note("next", std::to_string(runner->frame));
    co_await NextFrame();
    note("next", std::to_string(runner->frame));
    co_await EndOfFrame();
    note("end", std::to_string(runner->frame));
    co_await NextFrame();
    note("next", std::to_string(runner->frame));
}

Sequence inner(Runner* runner) {
    note("inner", "begin " + std::to_string(runner->frame));
    co_await Wait{0.05};
    note("inner", "end " + std::to_string(runner->frame));
}

Sequence outer(Runner* runner) {
    note("outer", "begin " + std::to_string(runner->frame));
    co_await inner(runner);
    note("outer", "after inner " + std::to_string(runner->frame));
    co_await inner(runner);
    note("outer", "end " + std::to_string(runner->frame));
}

Sequence failing() {
    co_await NextFrame();
    throw std::runtime_error("sequence broke");
}

Sequence failingInner() {
    co_await NextFrame();
    throw std::runtime_error("inner broke");
}

Sequence catching() {
    try {
        // The exception leaves the inner sequence after a suspension and is thrown again here, at
        // the await, so an ordinary catch works across frames.
        co_await failingInner();
    } catch (const std::exception& error) {
        note("outer", std::string("caught ") + error.what());
    }
}

// One kind of wait, awaited by a sequence that a resume pass of that kind starts.
struct WaitKind {
    const char* name;
    Sequence (*wait)();
};

Sequence awaitEndOfFrame() {
    co_await EndOfFrame();
}

Sequence awaitNextFrame() {
    co_await NextFrame();
}

Sequence awaitNoTime() {
    co_await Wait{0};
}

// False when first asked (before suspending), true from then on.
Sequence awaitSecondAsk() {
    // Lives in the coroutine's own frame, so the lambda's reference to it stays valid while the
    // sequence is suspended.
    int asked = 0;
    co_await WaitUntil{[&asked] { return ++asked > 1; }};
}

Sequence noteAroundWait(Runner* runner, WaitKind kind) {
    note("child", "begin " + std::to_string(runner->frame));
    co_await kind.wait();
    note("child", "end " + std::to_string(runner->frame));
}

Sequence startChildAfterWait(Runner* runner, WaitKind kind) {
    co_await kind.wait();
    runner->startSequence(noteAroundWait(runner, kind));
}

}  // namespace

TEST_F(SequenceTest, WaitEndsAfterTheWholeNumberOfFramesAtSixtyAFrame) {
    struct Case {
        double seconds;
        int frame;
    };
    // Frames are seconds times 60: 0.2 gives 12 and 0.25 gives 15. Zero seconds still takes one
    // frame, as that wait too is not over before the next step.
    for (Case c : {Case{0.2, 12}, Case{1.0, 60}, Case{1.0 / 60, 1}, Case{0.0, 1}, Case{0.25, 15}}) {
        journal().clear();
        // The runner is shared by the cases, so its count carries on: the second case starts at 12
        // and ends at 72.
        int startFrame = runner->frame;
        runner->startSequence(waitThenNote(runner, c.seconds, "wait"));
        step(c.frame - 1);
        EXPECT_TRUE(journal().empty()) << c.seconds << " s ended early";
        step();
        EXPECT_THAT(journal(), ElementsAre("wait:" + std::to_string(startFrame + c.frame)))
            << c.seconds << " s";
    }
}

TEST_F(SequenceTest, NextFrameAndEndOfFrameResumeAtTheirPointsOfTheFrame) {
    runner->startSequence(stepping(runner));
    step(3);
    // Runs at once to the first await; the next frame's updates come before it goes
    // on; the end of frame comes in that same frame.
    EXPECT_THAT(journal(), ElementsAre("next:0", "next:1", "end:1", "next:2"));
}

TEST_F(SequenceTest, NestedSequencesRunToTheirEndBeforeTheOuterGoesOn) {
    runner->startSequence(outer(runner));
    // 0.05 s is 3 frames. The second inner begins in frame 3, the frame in which the first ended,
    // and so ends in 6; nesting itself costs no frame.
    step(8);
    EXPECT_THAT(journal(),
                ElementsAre("outer:begin 0", "inner:begin 0", "inner:end 3", "outer:after inner 3",
                            "inner:begin 3", "inner:end 6", "outer:end 6"));
}

TEST_F(SequenceTest, DisablingTheOwnerStopsItsSequencesForGood) {
    SequenceId id = runner->startSequence(waitThenNote(runner, 0.1, "wait"));
    EXPECT_TRUE(runner->isSequenceRunning(id));
    step(2);
    runner->view().setActive(false);
    EXPECT_FALSE(runner->isSequenceRunning(id));
    runner->view().setActive(true);
    // 0.1 s would be over after 6 frames, so 30 are enough to show that enabling the view again
    // does not bring the sequence back.
    step(30);
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(engine->sequences().runningCount(), 0u);

    // A disabled behaviour cannot start one either.
    runner->setEnabled(false);
    // 0 is the id returned when nothing was started.
    EXPECT_EQ(runner->startSequence(waitThenNote(runner, 0, "late")), 0u);
}

TEST_F(SequenceTest, DestroyingTheOwnerStopsItsSequences) {
    runner->startSequence(waitThenNote(runner, 0.1, "wait"));
    runner->view().destroy();
    step(10);
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(engine->sequences().runningCount(), 0u);
}

TEST_F(SequenceTest, AFailingSequenceIsLoggedAndEndedWhileOthersGoOn) {
    SequenceId bad = runner->startSequence(failing());
    runner->startSequence(waitThenNote(runner, 0.05, "good"));
    step(4);
    EXPECT_FALSE(runner->isSequenceRunning(bad));
    EXPECT_TRUE(errorMentions({"sequence broke"}));
    EXPECT_THAT(journal(), ElementsAre("good:3"));
}

TEST_F(SequenceTest, AFailureInANestedSequenceReachesTheOuterOne) {
    runner->startSequence(catching());
    step(2);
    EXPECT_THAT(journal(), ElementsAre("outer:caught inner broke"));
    EXPECT_EQ(engine->sequences().runningCount(), 0u);
}

// A resume pass goes over what was waiting when it began: a sequence started by one
// it resumes (or the same one waiting again) is due in a later pass, never the same.
TEST_F(SequenceTest, WhatAPassStartsWaitsForTheNextPassOfItsKind) {
    const WaitKind kinds[] = {{"end of frame", awaitEndOfFrame},
                              {"next frame", awaitNextFrame},
                              {"no time", awaitNoTime},
                              {"condition", awaitSecondAsk}};
    for (const WaitKind& kind : kinds) {
        journal().clear();
        int frame = runner->frame;
        runner->startSequence(startChildAfterWait(runner, kind));
        // The parent's wait ends in frame + 1, where the child starts and begins the same kind of
        // wait; that one must end in frame + 2. Were the child picked up by the pass that started
        // it, both notes would show frame + 1.
        step(3);
        EXPECT_THAT(journal(), ElementsAre("child:begin " + std::to_string(frame + 1),
                                           "child:end " + std::to_string(frame + 2)))
            << kind.name;
    }
}
