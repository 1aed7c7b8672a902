/*
 * Builds payline shapes from row numbers in a small scene of its own and checks their points,
 * their visibility and their colours. The spacings written into that scene are the source of the
 * coordinates expected further down.
 */
#include <set>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/SceneManager.h"
#include "slots/machines/SlotLineShape.h"
#include "slots/machines/SlotPayLines.h"
#include "slots/machines/SlotSceneFixture.h"

namespace {

class SlotPayLinesTest : public SlotSceneTest {
  protected:
    void SetUp() override {
        SlotSceneTest::SetUp();
        // The scene file has to be written before the engine starts and loads it.
        resources.write("Scenes/Lines.json", R"({"views": [{"name": "Lines", "size": [840, 450],
            "components": [{"type": "SlotPayLines", "reelSpacing": 156, "rowSpacing": 130,
                            "edgeX": 407}]}]})");
        startEngine();
        engine->scenes().loadNow("Lines");
        step();
        payLines = find("Lines")->getComponent<SlotPayLines>();
    }
    static LineInfo line(int id, std::array<int, 5> rows) {
        return LineInfo{id, rows[0], rows[1], rows[2], rows[3], rows[4]};
    }

    SlotPayLines* payLines = nullptr;
};

TEST_F(SlotPayLinesTest, EachLineRunsFromItsNumberThroughItsRowOnEveryReelToItsNumber) {
    ASSERT_NE(payLines, nullptr);
    Line lines{{line(1, {2, 2, 2, 2, 2}), line(2, {1, 2, 3, 2, 1}), line(3, {3, 3, 0, 3, 3})}};
    std::vector<Ref<ISlotLine>> built = payLines->Build(lines);
    // A row outside the window cannot be drawn.
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(built[1]->id, 2);
    EXPECT_FALSE(built[1]->isShown());
    auto* shape = built[1]->panel->getComponent<SlotLineShape>();
    ASSERT_NE(shape, nullptr);
    // Five reels give five points, and one more at each edge joins the line to its numbers.
    ASSERT_EQ(shape->points.size(), 7u);
    std::vector<Vec2> cells(shape->points.begin() + 1, shape->points.end() - 1);
    // With the window's centre as origin, x is (reel - 2) * 156 for reels 0 to 4 and y is (2 -
    // row) * 130, so row 1 on the first reel gives (-312, 130).
    EXPECT_EQ(cells, (std::vector<Vec2>{{-312, 130}, {-156, 0}, {0, -130}, {156, 0}, {312, 130}}));
    EXPECT_FLOAT_EQ(shape->points.front().x, -407);
    EXPECT_FLOAT_EQ(shape->points.back().x, 407);
    // Line 2 leaves the top row, line 1 the middle one: its number stands higher.
    auto* first = built[0]->panel->getComponent<SlotLineShape>();
    EXPECT_GT(shape->points.front().y, first->points.front().y);

    // Building again replaces the lines drawn before.
    payLines->Build(lines);
    EXPECT_EQ(find("Lines")->childCount(), 2u);
}

TEST_F(SlotPayLinesTest, TwentyLinesGetTwentyDifferentColours) {
    std::set<std::tuple<int, int, int>> colours;
    for (int index = 0; index < SlotPayLines::kPaletteSize; ++index) {
        Color colour = SlotPayLines::LineColour(index);
        // The set drops repeated colours, so its size reaches 20 only if no two lines share one.
        colours.insert({colour.r, colour.g, colour.b});
    }
    EXPECT_EQ(colours.size(), 20u);
}

}  // namespace
