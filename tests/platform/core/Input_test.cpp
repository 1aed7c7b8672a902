/*
 * Feeds made-up pointer, wheel, key and text events to the engine's input and checks who receives
 * them. Pointer tests place Probe components on views, step the engine and compare the shared
 * journal, whose order shows the order of delivery. Keyboard tests use Field for focused text
 * entry and Catcher for a modal layer, then poll wasPressed to see which keys were left over.
 * Tests with several stages clear the journal between them, so each comparison covers one stage.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/CoreFixture.h"
#include "platform/core/Input.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SortingOverride.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class InputTest : public EngineTest {
  protected:
    Input& input() { return engine->input(); }

    // A 100 x 100 pointer target at a position.
    Probe* target(const std::string& tag, Vec2 position = {}, View* parent = nullptr) {
        View* view = addView(tag, parent);
        // The position is the view's centre, so a target at {30, 0} spans x from -20 to 80.
        view->setLocalPosition(position);
        auto* probe = view->addComponent<Probe>();
        probe->tag = tag;
        return probe;
    }
    void click(Vec2 at) {
        input().pointerDown(at);
        input().pointerUp(at);
        // Press and release fall in one frame; the step has them handled before the journal is
        // read.
        step();
    }
    void drag(Vec2 from, Vec2 by, int moves) {
        input().pointerDown(from);
        // Moves are evenly spaced and the last lands on the release point: {30, -60} in three
        // moves passes {10, -20} and {20, -40}.
        for (int i = 1; i <= moves; ++i)
            input().pointerMove(from + by * (static_cast<float>(i) / moves));
        input().pointerUp(from + by);
        step();
    }
};

// Takes keys and text while focused, as an input field does.
class Field : public Component, public KeyboardHandler {
  public:
    std::string text;
    void onFocus() override { note("field", "focus"); }
    void onBlur() override { note("field", "blur"); }
    void onTextInput(const std::string& utf8) override { text += utf8; }
    // True means the key is used up and later polls do not see it; other keys, such as Escape,
    // stay available to pollers.
    bool onKey(Key key) override { return key == Key::Enter || key == Key::Backspace; }
};

// Takes the back key, as a modal overlay does.
class Catcher : public Behaviour, public KeyboardHandler {
  public:
    std::string tag = "catcher";
    void onTextInput(const std::string&) override {}
    bool onKey(Key key) override {
        // Both keys are taken because Escape also counts as Back; refusing one would let it
        // through to the pollers.
        if (key != Key::Escape && key != Key::Back)
            return false;
        note(tag, "caught");
        return true;
    }
};

}  // namespace

TEST_F(InputTest, TheFrontMostViewUnderThePointerGetsTheClick) {
    target("back");
    target("front", {30, 0});
    // The back view spans x from -50 to 50 and the front one from -20 to 80, so 20 is in both and
    // -40 in one.
    click({20, 0});     // inside both: the later sibling is in front
    click({-40, 0});    // only the back one
    click({300, 300});  // nothing
    EXPECT_THAT(journal(), ElementsAre("front:down", "front:up", "front:click", "back:down",
                                       "back:up", "back:click"));
}

TEST_F(InputTest, InactiveOrDisabledViewsGetNothingAndLetThePointerThrough) {
    target("back");
    Probe* front = target("front");
    Probe* hidden = target("hidden");
    // Both later siblings lie over the back view, so it gets the click only if each of them is
    // skipped, one for its view and one for its component.
    hidden->view().setActive(false);
    front->setEnabled(false);
    click({});
    EXPECT_THAT(journal(), ElementsAre("back:down", "back:up", "back:click"));

    // A parent turned off takes its children with it.
    journal().clear();
    View* panel = addView("Panel");
    target("child", {}, panel);
    // The child itself is still switched on; it drops out because an ancestor is off.
    panel->setActive(false);
    click({});
    EXPECT_THAT(journal(), ElementsAre("back:down", "back:up", "back:click"));
}

TEST_F(InputTest, EventsBubbleToTheNearestAncestorThatHandlesThem) {
    Probe* button = target("button");
    View* label = addView("Label", &button->view());
    auto* inert = label->addComponent<Probe>();  // catches the pointer, handles nothing
    inert->tag = "label";
    inert->takesPress = false;
    inert->takesDrag = false;
    click({});
    // The label is the target: the press went up to the button, which therefore gets
    // the release; the click is the label's own.
    EXPECT_THAT(journal(), ElementsAre("button:down", "button:up", "label:click"));
    journal().clear();
    // With its Probe disabled the label no longer catches the pointer, so the button becomes the
    // target and gets the click as well.
    label->getComponent<Probe>()->setEnabled(false);
    click({});
    EXPECT_THAT(journal(), ElementsAre("button:down", "button:up", "button:click"));
}

TEST_F(InputTest, NonBlockingComponentsDoNotCatchThePointer) {
    target("back");
    // The overlay is enabled and in front, so this flag alone lets the pointer through.
    target("overlay")->blocks = false;
    click({});
    EXPECT_THAT(journal(), ElementsAre("back:down", "back:up", "back:click"));
}

TEST_F(InputTest, SortingOverridesAndKeptObjectsAreInFront) {
    Probe* raised = target("raised");
    // As the earlier sibling it would lie behind "later" without the override.
    raised->view().addComponent<SortingOverride>("Popup", 0);
    target("later");
    click({});
    EXPECT_THAT(journal(), ElementsAre("raised:down", "raised:up", "raised:click"));

    journal().clear();
    Probe* higher = target("higher");
    // The layer name outweighs the number: Overlay at -5 beats Popup at 0.
    higher->view().addComponent<SortingOverride>("Overlay", -5);
    click({});
    EXPECT_THAT(journal(), ElementsAre("higher:down", "higher:up", "higher:click"));

    journal().clear();
    // With the sorted views gone, the contest is between a plain view and a kept one.
    higher->view().destroy();
    raised->view().destroy();
    Probe* kept = target("kept");
    engine->keep(kept->view());
    // Sibling order now speaks against it, so being kept must be what puts it in front.
    kept->view().setAsFirstSibling();
    click({});
    EXPECT_THAT(journal(), ElementsAre("kept:down", "kept:up", "kept:click"));
}

TEST_F(InputTest, WhatAScrollViewClipsAwayCannotBeHit) {
    target("back", {0, 80});
    View* viewport = addView("Viewport");
    viewport->addComponent<ScrollView>();
    View* content = addView("Content", viewport);
    target("item", {0, 40}, content);  // spans y -10..90, the viewport -50..50
    // Height 30 is inside both viewport and item. Height 80 is still within the item but past the
    // viewport's edge at 50, so that click falls to the back view, which spans 30 to 130.
    click({0, 30});
    click({0, 80});
    EXPECT_THAT(journal(), ElementsAre("item:down", "item:up", "item:click", "back:down", "back:up",
                                       "back:click"));

    // A sorted view escapes the clipping, as it does when drawn.
    journal().clear();
    content->find("item")->addComponent<SortingOverride>("Popup", 0);
    click({0, 80});
    EXPECT_THAT(journal(), ElementsAre("item:down", "item:up", "item:click"));
}

TEST_F(InputTest, AViewScaledToNothingCatchesNothing) {
    target("back");
    // Still active and in front; its zero scale leaves no area to hit.
    target("closed")->view().setLocalScale({0, 0});
    click({});
    EXPECT_THAT(journal(), ElementsAre("back:down", "back:up", "back:click"));
}

TEST_F(InputTest, ReleasingElsewhereOrLosingTheTargetCancelsTheClick) {
    Probe* button = target("button");
    input().pointerDown({});
    // The button took the press, so it gets the release even from outside its view; the click is
    // what is lost.
    input().pointerUp({200, 0});
    step();
    EXPECT_THAT(journal(), ElementsAre("button:down", "button:up"));

    journal().clear();
    input().pointerDown({});
    // Delivers the press before the view is turned off, so that the loss happens between press and
    // release.
    step();
    button->view().setActive(false);
    input().pointerUp({});
    step();
    EXPECT_THAT(journal(), ElementsAre("button:down"));
}

TEST_F(InputTest, DraggingStartsAtTheThresholdAndThenReplacesTheClick) {
    Probe* probe = target("p");
    // Half a unit short of the threshold still counts as a click.
    drag({}, {Input::kDragThreshold - 0.5f, 0}, 3);
    EXPECT_THAT(journal(), ElementsAre("p:down", "p:up", "p:click"));

    journal().clear();
    // Reaching the threshold exactly is enough. A single move then brings both beginDrag and drag,
    // and the release comes before endDrag with no click.
    drag({}, {0, Input::kDragThreshold}, 1);
    EXPECT_THAT(journal(), ElementsAre("p:down", "p:beginDrag", "p:drag", "p:up", "p:endDrag"));

    journal().clear();
    probe->drags.clear();
    drag({}, {30, -60}, 3);  // ends outside the view: the drag carries on regardless
    ASSERT_EQ(probe->drags.size(), 3u);
    // Each delta is measured from the previous move, 30 / 3 and -60 / 3, while pressPosition stays
    // where the pointer went down.
    EXPECT_EQ(probe->drags[1].delta, (Vec2{10, -20}));
    EXPECT_EQ(probe->drags[2].position, (Vec2{30, -60}));
    EXPECT_EQ(probe->drags[2].pressPosition, (Vec2{0, 0}));
    EXPECT_EQ(journal().back(), "p:endDrag");
}

TEST_F(InputTest, WheelStepsGoToTheViewUnderThePointer) {
    Probe* list = target("list");
    input().wheel({10, 10}, 2);
    // Misses the list, so its five steps must not be added to the two.
    input().wheel({500, 0}, 5);
    step();
    EXPECT_FLOAT_EQ(list->scrolled, 2);
}

TEST_F(InputTest, KeysCountForOneFrameAndEscapeIsAlsoBack) {
    input().keyDown(Key::Escape);
    // A key can be polled after the step that takes it in; the following step clears it.
    step();
    EXPECT_TRUE(input().wasPressed(Key::Escape));
    EXPECT_TRUE(input().wasPressed(Key::Back));
    EXPECT_FALSE(input().wasPressed(Key::Enter));
    step();
    EXPECT_FALSE(input().wasPressed(Key::Escape));
    EXPECT_FALSE(input().wasPressed(Key::Back));

    // The link runs one way: Back does not count as Escape.
    input().keyDown(Key::Back);
    step();
    EXPECT_TRUE(input().wasPressed(Key::Back));
    EXPECT_FALSE(input().wasPressed(Key::Escape));
}

TEST_F(InputTest, TheFocusedFieldTakesTextAndItsKeysUntilThePointerGoesElsewhere) {
    Probe* box = target("box");
    auto* field = box->view().addComponent<Field>();
    target("other", {300, 0});
    input().focus(field, field);
    input().textInput("xin ");
    input().textInput("chào");
    input().keyDown(Key::Enter);
    input().keyDown(Key::Escape);  // not used by the field: polled as usual
    step();
    EXPECT_EQ(field->text, "xin chào");
    // The field used Enter, which hides it from polling. It refused Escape, which therefore still
    // reads as Back.
    EXPECT_FALSE(input().wasPressed(Key::Enter));
    EXPECT_TRUE(input().wasPressed(Key::Back));

    click({});  // on the field's own view: focus stays
    EXPECT_EQ(input().focused(), field);
    // Hits another view, which ends the focus; text sent afterwards has no taker and is dropped.
    click({300, 0});
    EXPECT_EQ(input().focused(), nullptr);
    input().textInput("lost");
    step();
    EXPECT_EQ(field->text, "xin chào");
    // Compares the first entry alone, because the clicks have since added the probes' own notes.
    EXPECT_THAT(std::vector<std::string>(journal().begin(), journal().begin() + 1),
                ElementsAre("field:focus"));
    EXPECT_NE(std::find(journal().begin(), journal().end(), "field:blur"), journal().end());
}

TEST_F(InputTest, AFieldThatGoesAwayLosesTheFocus) {
    auto* field = addView("F")->addComponent<Field>();
    input().focus(field, field);
    field->view().destroy();
    // The focus is gone as soon as the view is destroyed, without waiting for a step.
    EXPECT_EQ(input().focused(), nullptr);
    input().textInput("x");
    step();  // nothing reaches the dead field
}

TEST_F(InputTest, TheNewestLiveKeyCatcherTakesTheBackKeyBeforeAnyReader) {
    auto catcher = [&](const std::string& tag) {
        auto* made = addView(tag)->addComponent<Catcher>();
        made->tag = tag;
        // Registration order sets the age, so "high", added second, is the newest.
        input().addKeyCatcher(made, made);
        return made;
    };
    Catcher* low = catcher("low");
    Catcher* high = catcher("high");
    struct Case {
        const char* name;
        std::function<void()> change;
        Key key;
        std::vector<std::string> caught;
    };
    // The cases share the two catchers and run in order, each change building on the earlier ones,
    // so they cannot be rearranged freely.
    const Case cases[] = {
        {"newest first", [] {}, Key::Escape, {"high:caught"}},
        {"the Android back button too", [] {}, Key::Back, {"high:caught"}},
        {"a key it does not use", [] {}, Key::Enter, {}},
        {"newest disabled", [&] { high->setEnabled(false); }, Key::Escape, {"low:caught"}},
        {"newest removed, enabled again",
         [&] {
             // Enabled again so that its removal, and not the earlier disabling, explains why
             // "low" gets the key.
             high->setEnabled(true);
             input().removeKeyCatcher(high);
         },
         Key::Escape,
         {"low:caught"}},
        {"older one inactive", [&] { low->view().setActive(false); }, Key::Escape, {}},
        {"older one destroyed",
         [&] {
             // Switched back on first, so that being destroyed is the reason it catches nothing.
             low->view().setActive(true);
             low->view().destroy();
         },
         Key::Escape,
         {}},
    };
    for (const Case& c : cases) {
        c.change();
        // Cleared after the change, so that notes made by the change itself do not count.
        journal().clear();
        input().keyDown(c.key);
        step();
        EXPECT_EQ(journal(), c.caught) << c.name;
        // A caught key is gone for everyone else; an uncaught one is polled as usual.
        EXPECT_EQ(input().wasPressed(c.key), c.caught.empty()) << c.name;
        // An uncaught Escape or Back reads as Back, but Enter does not.
        EXPECT_EQ(input().wasPressed(Key::Back), c.caught.empty() && c.key != Key::Enter) << c.name;
    }
}

TEST_F(InputTest, AKeyCatcherCoversAFocusedFieldOutsideItsView) {
    auto* beneath = addView("Beneath")->addComponent<Field>();
    auto* modal = addView("Modal")->addComponent<Catcher>();
    auto* inside = addView("Field", &modal->view())->addComponent<Field>();
    input().addKeyCatcher(modal, modal);

    // This field is not below the modal view, so having the focus does not bring it text or keys
    // while the catcher is there.
    input().focus(beneath, beneath);
    input().textInput("hidden");
    input().keyDown(Key::Enter);
    input().keyDown(Key::Escape);
    step();
    EXPECT_EQ(beneath->text, "");
    EXPECT_TRUE(input().wasPressed(Key::Enter));  // not the covered field's
    EXPECT_FALSE(input().wasPressed(Key::Back));
    EXPECT_NE(std::find(journal().begin(), journal().end(), "catcher:caught"), journal().end());

    // A child of the modal view, so the catcher does not cover it and its Enter is used up as
    // usual.
    input().focus(inside, inside);
    input().textInput("shown");
    input().keyDown(Key::Enter);
    step();
    EXPECT_EQ(inside->text, "shown");
    EXPECT_FALSE(input().wasPressed(Key::Enter));

    // Once the catcher has gone the field beneath is reachable again.
    modal->view().destroy();
    input().focus(beneath, beneath);
    input().textInput("back");
    step();
    EXPECT_EQ(beneath->text, "back");
}
