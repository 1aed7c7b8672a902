/*
 * Drives sliders, toggles, scroll views and input fields through simulated pointer, wheel and key
 * input, the way a player would. Each event is queued on the engine's input and followed by a
 * frame, after which the tests read the widget's value, the views it moves or shows, and what its
 * listeners received. Positions are in canvas units from the centre with y upwards, so most
 * expected numbers follow from half sizes. Steps within a test build on each other, so their order
 * matters.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiFixture.h"

namespace {

class WidgetTest : public UiTest {};

TEST_F(WidgetTest, SliderFollowsPressAndDragAndMovesItsFillAndHandle) {
    // Centred at x = 100 and 200 wide, so the track covers x from 0 to 200 and a pointer's x
    // divided by 200 is the fraction.
    View* track = addView("Volume", {100, 0}, {200, 20});
    View* fill = addView("Fill", {0, 0}, {200, 20}, track);
    View* handle = addView("Handle", {0, 0}, {20, 20}, track);
    handle->addComponent<Image>();  // pressing the handle still moves the slider
    auto* slider = track->addComponent<Slider>();
    slider->setFillView(fill);
    slider->setHandleView(handle);
    slider->setRange(0, 10);
    std::vector<float> values;
    slider->addListener([&](float value) { values.push_back(value); });

    click({50, 0});  // a quarter of the way
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    // A quarter of the 200 wide track. The fill's left edge stays at -100, so its centre moves to
    // -100 + 25 = -75.
    EXPECT_FLOAT_EQ(fill->size().x, 50);
    EXPECT_FLOAT_EQ(fill->localPosition().x, -75);
    // The handle's centre sits at the value itself: -100 + 50.
    EXPECT_FLOAT_EQ(handle->localPosition().x, -50);

    drag({50, 0}, {100, 0});  // from the handle to three quarters
    // The pointer ends at x = 150, which is 0.75 of the range of 10.
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
    // Ends at x = 550, far beyond the track, and the value stops at the range's maximum.
    drag({150, 0}, {400, 0});  // past the end
    EXPECT_FLOAT_EQ(slider->value(), 10);
    EXPECT_FLOAT_EQ(handle->localPosition().x, 100);
    EXPECT_EQ(values.front(), 2.5f);
    EXPECT_EQ(values.back(), 10);

    slider->setWholeNumbers(true);
    click({61, 0});  // 0.305 of the way: 3.05 rounds to 3
    EXPECT_EQ(slider->value(), 3);
    slider->setInteractable(false);
    // Would select the maximum if the slider still took input.
    click({200, 0});
    EXPECT_EQ(slider->value(), 3);
}

TEST_F(WidgetTest, ToggleGroupKeepsExactlyOneOnUnlessSwitchingOffIsAllowed) {
    View* panel = addView("Tabs", {0, 0}, {600, 100});
    auto* group = panel->addComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<View*> checks;
    for (int i = 0; i < 3; ++i) {
        // Centres at -200, 0 and 200; the clicks below use these positions.
        View* view = addView("Tab" + std::to_string(i), {-200.0f + 200 * i, 0}, {150, 80}, panel);
        checks.push_back(addView("Check", {0, 0}, {20, 20}, view));
        auto* toggle = view->addComponent<Toggle>();
        toggle->setCheckmark(checks.back());
        toggle->setGroup(group);
        toggles.push_back(toggle);
    }
    // Besides collecting the states, checks that every checkmark is shown exactly when its toggle
    // is on, so each call tests both.
    auto states = [&] {
        std::vector<bool> on;
        for (size_t i = 0; i < toggles.size(); ++i) {
            on.push_back(toggles[i]->isOn());
            EXPECT_EQ(checks[i]->activeSelf(), toggles[i]->isOn()) << i;
        }
        return on;
    };
    int changes = 0;
    toggles[0]->addListener([&](bool) { ++changes; });

    click({-200, 0});
    EXPECT_EQ(states(), (std::vector<bool>{true, false, false}));
    click({200, 0});
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(changes, 2);  // on, then off by the group
    click({200, 0});        // the one that is on stays on
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(group->activeToggle(), toggles[2]);

    group->setAllowSwitchOff(true);
    // The same click that changed nothing before now turns the toggle off and leaves the group
    // with none on.
    click({200, 0});
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false}));

    toggles[1]->setInteractable(false);
    // All are off at this point, so only the disabled toggle itself can be what ignores the click.
    click({0, 0});
    EXPECT_FALSE(toggles[1]->isOn());
}

class ScrollViewTest : public UiTest {
  protected:
    void SetUp() override {
        // Must come first: it creates the engine whose scene the views are added to.
        UiTest::SetUp();
        viewport = addView("List", {0, 0}, {200, 100});
        viewport->addComponent<Image>();  // the empty parts of the list take drags too
        content = addView("Content", {0, 0}, {200, 400}, viewport);
        scroll = viewport->addComponent<ScrollView>();
        scroll->setContent(content);
        step();  // start() puts the content at its top
    }

    View* viewport = nullptr;
    View* content = nullptr;
    ScrollView* scroll = nullptr;
};

TEST_F(ScrollViewTest, DragAndWheelMoveTheContentWithinItsExtent) {
    // The viewport's top is at 50 and the content is 400 high, so its centre rests at 50 - 200 =
    // -150. The allowed range is -150 to 150.
    EXPECT_FLOAT_EQ(content->localPosition().y, -150);  // top edges touch

    // The content follows the pointer one to one: dragging up by 100 lifts it from -150 to -50 and
    // reveals what lies further down.
    drag({0, 0}, {0, 100});
    EXPECT_FLOAT_EQ(content->localPosition().y, -50);
    drag({0, 0}, {0, 500});
    EXPECT_FLOAT_EQ(content->localPosition().y, 150);  // bottom edges touch
    drag({0, 0}, {30, 0});                             // not a horizontal list
    EXPECT_FLOAT_EQ(content->localPosition().x, 0);

    input().wheel({0, 0}, 1);  // towards the start
    step();
    // One notch moves the content by 60, from 150 down to 90.
    EXPECT_FLOAT_EQ(content->localPosition().y, 90);
    // Ten notches would be 600 units, so the content stops at its top position.
    input().wheel({0, 0}, 10);
    step();
    EXPECT_FLOAT_EQ(content->localPosition().y, -150);
    input().wheel({300, 0}, -1);  // outside the list: nothing
    step();
    EXPECT_FLOAT_EQ(content->localPosition().y, -150);
}

TEST_F(ScrollViewTest, ADragThatStartsOnAButtonScrollsAndDoesNotClick) {
    // Row at 150 inside content at -150 puts its centre at the world origin, within the viewport.
    View* row = addView("Row", {0, 150}, {200, 50}, content);
    auto* button = row->addComponent<Button>();
    int clicks = 0;
    button->addListener([&] { ++clicks; });
    // The row sits at the top of the list, inside the viewport.
    Vec2 onRow = row->worldPosition();
    drag(onRow, {0, 40});
    EXPECT_EQ(clicks, 0);
    // The list scrolled by the full 40 although the press landed on the button.
    EXPECT_FLOAT_EQ(content->localPosition().y, -110);
    // The position is read again because the row moved up with the content. This press has no
    // movement, so it counts as a click.
    click(row->worldPosition());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, ContentShorterThanTheViewportStaysAtTheTopAndGrowingContentIsReclamped) {
    content->setSize({200, 60});
    step();
    // With 60 units in a viewport of 100, the content's top touches at 50 - 30 = 20. There is
    // nothing to scroll, so the drag below leaves it there.
    EXPECT_FLOAT_EQ(content->localPosition().y, 20);
    drag({0, 0}, {0, 80});
    EXPECT_FLOAT_EQ(content->localPosition().y, 20);

    // A list laid out by a LayoutGroup grows with its rows.
    auto* layout = content->addComponent<LayoutGroup>();
    layout->setFitContent(true);
    // Without gaps the six rows of 50 add up to exactly 300.
    layout->setSpacing(0);
    for (int i = 0; i < 6; ++i)
        addView("Row" + std::to_string(i), {}, {200, 50}, content);
    step();
    EXPECT_FLOAT_EQ(content->size().y, 300);
    // Rows run from the top down: the first centre is at 150 - 25 = 125 and the last at -125.
    EXPECT_FLOAT_EQ(content->child(0)->localPosition().y, 125);
    EXPECT_FLOAT_EQ(content->child(5)->localPosition().y, -125);
    drag({0, 0}, {0, 1000});
    // The limit follows the new height: the bottom edges touch at -50 + 150 = 100.
    EXPECT_FLOAT_EQ(content->localPosition().y, 100);
}

class InputFieldTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        View* box = addView("Name", {0, 0}, {300, 50});
        box->addComponent<Image>();
        shown = addView("Text", {0, 0}, {280, 40}, box)->addComponent<Text>();
        placeholder = addView("Placeholder", {0, 0}, {280, 40}, box);
        field = box->addComponent<InputField>();
        field->setTextView(shown);
        field->setPlaceholder(placeholder);
        // Collects the text of each finished edit, so tests can check both its content and that it
        // was reported once.
        field->addEndEditListener([this](const std::string& text) { ended.push_back(text); });
    }
    void type(const std::string& text) {
        // The whole string arrives as a single text event, handled in the frame that follows.
        input().textInput(text);
        step();
    }
    void press(Key key) {
        input().keyDown(key);
        step();
    }

    Text* shown = nullptr;
    View* placeholder = nullptr;
    InputField* field = nullptr;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TypingNeedsFocusAndBackspaceRemovesWholeCharacters) {
    // No field has focus yet, so the text must go nowhere.
    type("ignored");
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(placeholder->activeSelf());

    click({0, 0});
    EXPECT_TRUE(field->isFocused());
    type("Xin chào ♠");
    EXPECT_EQ(shown->text(), "Xin chào ♠");
    EXPECT_FALSE(placeholder->activeSelf());
    for (int i = 0; i < 4; ++i)
        press(Key::Backspace);  // ♠, the space, o, à
    EXPECT_EQ(field->text(), "Xin ch");
    type("\n<b>");  // control characters are dropped, markup is shown as typed
    EXPECT_EQ(shown->text(), "Xin ch<b>");
    // Equal to the raw text, so the label is not reading <b> as a tag.
    EXPECT_EQ(shown->shownText(), "Xin ch<b>");

    // Ends the edit: focus is lost and the listener receives the final text.
    press(Key::Enter);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Xin ch<b>"}));
    type("more");
    EXPECT_EQ(field->text(), "Xin ch<b>");
    // Enter was the field's: behaviours polling keys do not see it.
    EXPECT_FALSE(input().wasPressed(Key::Enter));
}

TEST_F(InputFieldTest, CharacterLimitCountsCharactersNotBytes) {
    field->setCharacterLimit(4);
    click({0, 0});
    type("éé");
    // Only two more characters fit, so the input is cut at the limit rather than refused as a
    // whole. The four letters kept take eight bytes.
    type("ééé");
    EXPECT_EQ(field->text(), "éééé");
    press(Key::Backspace);
    type("a");
    EXPECT_EQ(field->text(), "éééa");
}

TEST_F(InputFieldTest, ACaretBlinksWhileFocusedAndAPressElsewhereEndsTheEdit) {
    click({0, 0});
    type("hi");
    int withCaret = 0;
    // Sixty frames are one second. The bounds only require the caret to be visible for roughly
    // half of it, without fixing the blink's phase.
    for (int frame = 0; frame < 60; ++frame) {
        step();
        withCaret += shown->caretVisible() ? 1 : 0;
    }
    EXPECT_GT(withCaret, 20);
    EXPECT_LT(withCaret, 40);

    // Well above the 50 high field, so this press lands outside it and finishes the edit as Enter
    // would.
    click({0, 300});
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(shown->caretVisible());
    EXPECT_EQ(ended, (std::vector<std::string>{"hi"}));
}

TEST_F(InputFieldTest, APasswordFieldShowsADotPerCharacterWhileItsTextStaysAsTyped) {
    field->setPassword(true);
    click({0, 0});
    struct Case {
        std::string typed;  // empty: a Backspace
        std::string text;
        std::string shown;
    };
    // The rows act on the same field in turn, so each expected text includes what the earlier rows
    // left.
    const Case cases[] = {
        {"pa", "pa", "••"},
        {"ß♠", "paß♠", "••••"},  // characters, not bytes
        {"", "paß", "•••"},
        {"<b>", "paß<b>", "••••••"},
    };
    for (const Case& c : cases) {
        if (c.typed.empty())
            press(Key::Backspace);
        else
            type(c.typed);
        EXPECT_EQ(field->text(), c.text) << c.typed;
        EXPECT_EQ(shown->shownText(), c.shown) << c.typed;
    }
    EXPECT_TRUE(shown->caretVisible());
    press(Key::Enter);
    // The listener gets the real text, not the dots.
    EXPECT_EQ(ended, (std::vector<std::string>{"paß<b>"}));

    field->setPassword(false);
    // Switching the mask off changes the shown text at once, with no frame in between.
    EXPECT_EQ(shown->shownText(), "paß<b>");
    field->setPassword(true);
    field->setText("");
    EXPECT_EQ(shown->shownText(), "");
    // Clearing the text from code brings the placeholder back, just as an untouched field shows
    // it.
    EXPECT_TRUE(placeholder->activeSelf());
}

}  // namespace
