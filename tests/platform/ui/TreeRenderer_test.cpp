/*
 * Checks what the view tree sends to the screen: the order of drawing, inherited alpha, clipping
 * and the reuse of rendered text. Each square carries its id in the red channel of its vertices,
 * so the tests can step the engine and read the ids back from the recorded draws. Ids must
 * therefore be unique within a test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SortingOverride.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"

namespace {

class TreeRendererTest : public UiTest {
  protected:
    // A square image whose red channel names it.
    View* addSquare(std::uint8_t id, Vec2 position, View* parent = nullptr) {
        // The name holds the id too, which lets a test find the view again by name.
        View* view = addView("Square" + std::to_string(id), position, {40, 40}, parent);
        view->addComponent<Image>()->setColor({id, 0, 0, 255});
        return view;
    }
    // The squares in the order they reached the screen.
    std::vector<int> drawOrder() const {
        // Neighbouring vertices with the same red count as one entry, so a square appears once
        // however many vertices it has. A square drawn at two separate moments would appear twice.
        std::vector<int> order;
        for (const auto& draw : graphics->draws) {
            for (const auto& vertex : draw.vertices) {
                if (order.empty() || order.back() != vertex.color.r)
                    order.push_back(vertex.color.r);
            }
        }
        return order;
    }
    // The alpha of the first vertex of square id.
    int alphaOf(std::uint8_t id) const {
        for (const auto& draw : graphics->draws) {
            for (const auto& vertex : draw.vertices) {
                if (vertex.color.r == id)
                    return vertex.color.a;
            }
        }
        // No vertex carried this id, so the square was not drawn; a real alpha cannot be negative.
        return -1;
    }
};

TEST_F(TreeRendererTest, DrawsInTreeOrderThenKeptObjectsThenSortingOverridesByLayerAndOrder) {
    View* first = addSquare(1, {-300, 0});
    addSquare(2, {0, 0}, first);  // children after their parent
    addSquare(3, {-200, 0})->addComponent<SortingOverride>("Popup", 999);
    View* overlay = addSquare(4, {-100, 0});
    overlay->addComponent<SortingOverride>("Overlay", 0);
    addSquare(5, {0, 10}, overlay);  // travels with its sorted parent
    addSquare(6, {0, 0})->addComponent<SortingOverride>("Popup", 1);
    addSquare(7, {100, 0})->addComponent<SortingOverride>("Custom", 50);
    addSquare(8, {200, 0});
    engine->keep(*addSquare(9, {300, 0}));
    step();
    // The layer decides before the order does: 7 has order 50 in Custom yet comes before 6 with
    // order 1 in Popup. Within Popup, 1 comes before 999. The kept square 9 follows the scene's
    // unsorted views.
    EXPECT_EQ(drawOrder(), (std::vector<int>{1, 2, 8, 9, 7, 6, 3, 4, 5}));

    // A disabled override puts the view back in its place.
    scene().find("Square6")->getComponent<SortingOverride>()->setEnabled(false);
    step();
    // Square 6 returns to its place between 2 and 8, where it was added.
    EXPECT_EQ(drawOrder(), (std::vector<int>{1, 2, 6, 8, 9, 7, 3, 4, 5}));
}

TEST_F(TreeRendererTest, InactiveViewsAreSkippedAndAlphaMultipliesDown) {
    View* group = addSquare(10, {0, 0});
    group->setAlpha(0.5f);
    View* child = addSquare(11, {0, 0}, group);
    child->setAlpha(0.5f);
    View* hidden = addSquare(12, {100, 0});
    // Active itself, but its parent is switched off, so it must not be drawn either.
    addSquare(13, {0, 0}, hidden);
    hidden->setActive(false);
    View* invisible = addSquare(14, {200, 0});
    invisible->setAlpha(0);
    step();
    EXPECT_EQ(drawOrder(), (std::vector<int>{10, 11}));
    // Half of 255 rounds to 128. The child has 0.5 x 0.5 = 0.25, and 63.75 rounds to 64.
    EXPECT_EQ(alphaOf(10), 128);
    EXPECT_EQ(alphaOf(11), 64);
}

TEST_F(TreeRendererTest, ScrollViewClipsItsContentToItsBox) {
    View* list = addSquare(20, {0, 0});
    list->setSize({200, 100});
    View* content = addSquare(21, {0, 0}, list);
    list->addComponent<ScrollView>()->setContent(content);
    addSquare(22, {300, 0});
    step();
    // Guards against a pass in which the content was never drawn and its checks never ran.
    bool sawContent = false;
    for (const auto& draw : graphics->draws) {
        for (const auto& vertex : draw.vertices) {
            if (vertex.color.r == 21) {
                sawContent = true;
                // Must stop the test on failure, since the clip is dereferenced next.
                ASSERT_TRUE(draw.clip);
                // Views are placed from the canvas centre, but the clip is given by its corner:
                // 640 - 100 and 360 - 50 for a 200 by 100 box at the origin.
                EXPECT_FLOAT_EQ(draw.clip->x, 540);
                EXPECT_FLOAT_EQ(draw.clip->y, 310);
                EXPECT_FLOAT_EQ(draw.clip->width, 200);
                EXPECT_FLOAT_EQ(draw.clip->height, 100);
            } else {
                // The list's own square is not clipped either, only what it scrolls.
                EXPECT_FALSE(draw.clip) << int(vertex.color.r);
            }
        }
    }
    EXPECT_TRUE(sawContent);
}

TEST_F(TreeRendererTest, TextIsRenderedOncePerPieceUntilItChanges) {
    auto* label = addView("Label", {0, 0}, {400, 60})->addComponent<Text>();
    label->setText("Hello <color=gold>world</color>");
    step();
    // The colour change splits the text into two pieces, "Hello " and "world", each rendered once.
    EXPECT_EQ(graphics->textsRendered, 2);
    int texturedDraws = 0;
    for (const auto& draw : graphics->draws)
        texturedDraws += draw.texture ? 1 : 0;
    EXPECT_EQ(texturedDraws, 2);
    // Five more frames draw the same pieces without rendering them again.
    step(5);
    EXPECT_EQ(graphics->textsRendered, 2);
    label->setText("Bye");
    step();
    // The count is a running total, so the new single piece adds one.
    EXPECT_EQ(graphics->textsRendered, 3);
}

}  // namespace
