/*
 * Drives buttons with simulated pointer input and checks which of them get the click. Buttons made
 * by addButton record their names in clicks, so a test compares that list with the names it
 * expects, in order. What decides a hit is the front-to-back order, the active state of a view and
 * its parents, and whether the pointer was dragged between down and up.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFixture.h"

namespace {

class ButtonTest : public UiTest {
  protected:
    // A button whose clicks are written to clicks under its name.
    Button* addButton(const std::string& name, Vec2 position, Vec2 size, View* parent = nullptr) {
        View* view = addView(name, position, size, parent);
        auto* button = view->addComponent<Button>();
        // name is captured by copy, because the listener runs after this call has returned.
        button->addListener([this, name] { clicks.push_back(name); });
        return button;
    }

    // Grows over the whole test and is not emptied between clicks, so expected lists include the
    // earlier ones.
    std::vector<std::string> clicks;
};

TEST_F(ButtonTest, TheFrontMostButtonUnderThePointerGetsTheClick) {
    addButton("Back", {0, 0}, {200, 100});
    Button* front = addButton("Front", {50, 0}, {200, 100});
    View* panel = addView("Panel", {-300, 0}, {300, 300});
    addButton("Inner", {0, 0}, {100, 100}, panel);
    // A label on a button does not catch the pointer: the button under it does.
    addView("Label", {0, 0}, {80, 40}, &front->view());

    // Positions are centres: Back spans x from -100 to 100 and Front from -50 to 150. The label
    // covers 10 to 90, so the click at 25 also has to pass through it.
    click({120, 0});  // only the front one is there
    click({25, 0});   // both overlap: the later sibling is in front
    click({-80, 0});  // only the back one
    click({-300, 0});
    click({500, 300});  // nothing
    EXPECT_EQ(clicks, (std::vector<std::string>{"Front", "Front", "Back", "Inner"}));
}

TEST_F(ButtonTest, InactiveButtonsGetNothingAndLetTheOneBehindHaveIt) {
    addButton("Back", {0, 0}, {200, 100});
    Button* front = addButton("Front", {0, 0}, {200, 100});
    front->view().setActive(false);
    click({0, 0});
    Button* hidden = addButton("InHiddenPanel", {0, 200}, {100, 100},
                               addView("HiddenPanel", {0, 0}, {1280, 720}));
    // Only the parent is switched off. The button's own flag is untouched, yet it must drop out of
    // the hit test with its panel.
    hidden->view().parent()->setActive(false);
    click({0, 200});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Back"}));
}

TEST_F(ButtonTest, NonInteractableButtonGetsNoClickAndStillCoversWhatIsBehind) {
    addButton("Back", {0, 0}, {200, 100});
    Button* front = addButton("Front", {0, 0}, {200, 100});
    front->setInteractable(false);
    click({0, 0});
    EXPECT_TRUE(clicks.empty());
    // A tint other than plain white is what makes the disabled state visible.
    EXPECT_NE(front->view().getComponent<Image>()->stateTint(), (Color{255, 255, 255, 255}));

    front->setInteractable(true);
    click({0, 0});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Front"}));
}

TEST_F(ButtonTest, PressDarkensUntilReleaseAndADragIsNoClick) {
    Button* button = addButton("Ok", {0, 0}, {200, 100});
    auto* image = button->view().getComponent<Image>();
    ASSERT_NE(image, nullptr);  // added in the button style when the view had none
    EXPECT_GT(image->shape().radius, 0);

    // Down, move and up each get a step of their own, so press, drag and release are handled one
    // after the other.
    input().pointerDown({0, 0});
    step();
    EXPECT_TRUE(button->isPressed());
    Color pressed = image->stateTint();
    EXPECT_LT(pressed.r, 255);
    // x 60 is still inside the button, which reaches to 100, so it is the drag and not leaving the
    // button that cancels the click.
    input().pointerMove({60, 0});  // past the drag threshold
    step();
    input().pointerUp({60, 0});
    step();
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(image->stateTint(), (Color{255, 255, 255, 255}));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ButtonTest, AHandlerMayDestroyItsOwnButton) {
    Button* button = addButton("Close", {0, 0}, {200, 100});
    View* view = &button->view();
    // Destroys the view that owns the button from inside the button's own click. The click must
    // still be recorded, and the view must be gone from the scene afterwards.
    button->addListener([view] { view->destroy(); });
    click({0, 0});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Close"}));
    EXPECT_EQ(scene().find("Close"), nullptr);
}

}  // namespace
